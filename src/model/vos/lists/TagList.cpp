#include "model/vos/lists/TagList.h"

namespace tivora::model {

namespace {
// Whether the comma-separated `tags` hold `id` as a whole entry: tag "1" is not in "11".
bool holdsTag(std::string_view tags, std::string_view id)
{
    while (true) {
        std::size_t comma = tags.find(',');
        if (tags.substr(0, comma) == id)
            return true;
        if (comma == std::string_view::npos)
            return false;
        tags.remove_prefix(comma + 1);
    }
}
} // namespace

std::string TagList::title() const
{
    return tagName_.value_or("");
}

bool TagList::taskBelongs(const Task& task, TimePoint) const
{
    return task.tags() && tagId_ && holdsTag(*task.tags(), *tagId_) && !task.isArchived() && !task.isDeleted();
}

TagList::TaskPtr TagList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    task->setTags(tagId_);
    return task;
}

} // namespace tivora::model
