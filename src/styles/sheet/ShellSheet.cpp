/*
 * Ties a selector to one icon for each row of the main menu, as the value "asset". Two helpers
 * build the picture path from the writer's density class, one for each picture family, and declare
 * picks the helper row by row.
 */
#include "styles/sheet/ShellSheet.h"

#include <string>

#include "platform/ui/styles/ClassReference.h"

namespace tivora::styles {

namespace {

// A picture of the common family: one without a density folder for 160, its own at 240
// and 320.
platform::ui::StyleValue common(const SheetWriter& s, const std::string& name)
{
    // For "icon_menu_inbox" this gives "common/static/icon_menu_inbox" at 160 and
    // "common/static/320/icon_menu_inbox" at 320.
    return platform::ui::ClassReference::picture(
        QString::fromStdString(s.d<std::string>("common/static/", "common/static/240/", "common/static/320/") + name));
}

// A picture of the phone family, which has one in every density folder.
platform::ui::StyleValue phone(const SheetWriter& s, const std::string& name)
{
    return platform::ui::ClassReference::picture(
        QString::fromStdString(s.d<std::string>("phone/static/160/", "phone/static/240/", "phone/static/320/") + name));
}

} // namespace

void ShellSheet::declare(SheetWriter& s)
{
    s.rule(".iconMenuInbox", {{"asset", common(s, "icon_menu_inbox")}});
    s.rule(".iconMenuToday", {{"asset", common(s, "icon_menu_today")}});
    s.rule(".iconMenuNext", {{"asset", common(s, "icon_menu_next")}});
    s.rule(".iconMenuFuture", {{"asset", common(s, "icon_menu_future")}});
    s.rule(".iconMenuWaiting", {{"asset", common(s, "icon_menu_waiting")}});
    s.rule(".iconMenuProjects", {{"asset", common(s, "icon_menu_projects")}});
    // Contexts and tags are the two rows drawn from the phone family; the path needs its density
    // folder even at 160.
    s.rule(".iconMenuContexts", {{"asset", phone(s, "icon_menu_contexts")}});
    s.rule(".iconMenuTags", {{"asset", phone(s, "icon_menu_tag")}});
    s.rule(".iconMenuNotifications", {{"asset", common(s, "icon_menu_notifications")}});
    s.rule(".iconMenuArchives", {{"asset", common(s, "icon_menu_archives")}});
    // Picture names do not follow from the selectors (BackBurner and "backburner", Tags and
    // "tag"), so both are written out.
    s.rule(".iconMenuBackBurner", {{"asset", common(s, "icon_menu_backburner")}});
    s.rule(".iconMenuTrash", {{"asset", common(s, "icon_menu_trash")}});
    s.rule(".iconMenuSearch", {{"asset", common(s, "icon_menu_search")}});
}

} // namespace tivora::styles
