#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// The tasks of one tag. Its heading is the tag's name.
class TagList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    const Text& tagId() const { return tagId_; }
    void setTagId(Text v) { tagId_ = std::move(v); }
    const Text& tagName() const { return tagName_; }
    void setTagName(Text v) { tagName_ = std::move(v); }

    std::string title() const override;
    // The tag id is looked for as text in the task's comma-separated ids, as the tag list
    // query does, so that a loaded list and later updates agree.
    bool taskBelongs(const Task& task, TimePoint today) const override;
    // Processed, carrying the list's tag only.
    TaskPtr createTask() const override;

private:
    Text tagId_;
    Text tagName_;
};

} // namespace tivora::model
