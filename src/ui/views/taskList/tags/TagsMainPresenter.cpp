/*
 * Ties the shared multi-list presenter to the tags and tag-tasks sections, with "tagId" as its
 * item key.
 */
#include "ui/views/taskList/tags/TagsMainPresenter.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/lists/TagList.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;

TagsMainPresenter::TagsMainPresenter(platform::events::EventDispatcher& dispatcher)
    : MultiListPresenter(dispatcher, "tagId", {NS::TAGS, NS::TAG_TASKS})
{}

std::optional<std::string> TagsMainPresenter::itemIdOf(const model::TaskList& list) const
{
    // A list of any other type has no tag id and gives nullopt.
    const auto* own = dynamic_cast<const model::TagList*>(&list);
    return own ? own->tagId() : std::nullopt;
}

} // namespace tivora::ui::views
