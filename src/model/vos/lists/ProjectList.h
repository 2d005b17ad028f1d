#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// The tasks of one project. Its heading is the project's name.
class ProjectList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    const Text& projectId() const { return projectId_; }
    void setProjectId(Text v) { projectId_ = std::move(v); }
    const Text& projectName() const { return projectName_; }
    void setProjectName(Text v) { projectName_ = std::move(v); }

    std::string title() const override;
    bool taskBelongs(const Task& task, TimePoint today) const override;
    // Processed, in the list's project.
    TaskPtr createTask() const override;

private:
    Text projectId_;
    Text projectName_;
};

} // namespace tivora::model
