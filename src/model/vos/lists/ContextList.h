#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// The tasks of one context. Its heading is the context's name.
class ContextList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    const Text& contextId() const { return contextId_; }
    void setContextId(Text v) { contextId_ = std::move(v); }
    const Text& contextName() const { return contextName_; }
    void setContextName(Text v) { contextName_ = std::move(v); }

    std::string title() const override;
    bool taskBelongs(const Task& task, TimePoint today) const override;
    // Processed, in the list's context.
    TaskPtr createTask() const override;

private:
    Text contextId_;
    Text contextName_;
};

} // namespace tivora::model
