#include "shell/NavigationManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/constants/NavigationSection.h"

namespace tivora::shell {

namespace {

using NS = model::NavigationSection;

// A row of the main menu: the section it opens, its text, the style selector of its
// icon, and the key its counters are answered under (the sections the grouping rows
// count are not the sub-menus they open).
struct MainRow
{
    const char* id;
    const char* label;
    const char* icon;
    const char* counterKey;
};

constexpr MainRow MAIN_ROWS[] = {
    {NS::INBOX, "INBOX", "iconMenuInbox", NS::INBOX},
    {NS::TODAY, "TODAY", "iconMenuToday", NS::TODAY},
    {NS::NEXT, "NEXT", "iconMenuNext", NS::NEXT},
    {NS::FUTURE, "FUTURE", "iconMenuFuture", NS::FUTURE},
    {NS::WAITING, "WAITING", "iconMenuWaiting", NS::WAITING},
    {NS::MENU_PROJECTS, "PROJECTS", "iconMenuProjects", NS::PROJECTS},
    {NS::MENU_CONTEXTS, "CONTEXTS", "iconMenuContexts", NS::CONTEXTS},
    {NS::MENU_TAGS, "TAGS", "iconMenuTags", NS::TAGS},
    {NS::NOTIFICATIONS, "NOTIFICATIONS", "iconMenuNotifications", NS::NOTIFICATIONS},
    {NS::ARCHIVES, "ARCHIVES", "iconMenuArchives", NS::ARCHIVES},
    {NS::BACKBURNER, "BACKBURNER", "iconMenuBackBurner", NS::BACKBURNER},
    {NS::TRASH, "TRASH", "iconMenuTrash", NS::TRASH},
    {NS::SEARCH, "SEARCH", "iconMenuSearch", NS::SEARCH},
};

} // namespace

NavigationManager::NavigationManager(platform::events::EventDispatcher& dispatcher, CSSEmbeddedAsset& assets)
    : NavigationBaseManager(dispatcher)
{
    setup(assets);
}

void NavigationManager::setup(CSSEmbeddedAsset& assets)
{
    std::vector<Row> rows;
    for (const auto& main : MAIN_ROWS) {
        std::optional<std::string> type;
        if (std::string_view(main.id) == NS::NOTIFICATIONS)
            type = ui::MenuItem::NOTIFICATIONS;
        auto row = std::make_shared<ui::MenuItem>(main.id, main.label, assets.getAsset(main.icon), type);
        registerRow(main.counterKey, row);
        rows.push_back(std::move(row));
    }
    menuItems()->setSource(std::move(rows));
}

} // namespace tivora::shell
