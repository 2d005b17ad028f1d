/*
 * Turns one typed search into two events, the request for matching tasks and then the move to the
 * search section.
 */
#include "ui/views/taskList/search/SearchMainPresenter.h"

#include "events/NavigationEvent.h"
#include "events/TaskCollectionEvent.h"
#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

void SearchMainPresenter::search(const std::string& text)
{
    events::TaskCollectionEvent request(events::TaskCollectionEvent::SEARCH);
    request.searchString = text;
    dispatcher().dispatchEvent(request);
    events::NavigationEvent goTo(events::NavigationEvent::GO_TO, false, false, model::NavigationSection::SEARCH);
    goTo.section->setItemId(text);
    dispatcher().dispatchEvent(goTo);
    // Set before the announcement, so a listener that reads showInlineHelp() in response already
    // gets false.
    searched_ = true;
    announce(SEARCH_CHANGED);
}

} // namespace tivora::ui::views
