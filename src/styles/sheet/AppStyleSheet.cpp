/*
 * Builds the app's style sheet by running the declare function of each subsystem's file, in a
 * fixed order, against one sheet.
 */
#include "styles/sheet/AppStyleSheet.h"

#include "styles/sheet/FoundationSheet.h"
#include "styles/sheet/ShellSheet.h"
#include "styles/sheet/TaskEditSheet.h"
#include "styles/sheet/TaskListSheet.h"
#include "styles/sheet/ViewsSheet.h"
#include "styles/sheet/WidgetsSheet.h"

namespace tivora::styles {

const std::vector<AppStyleSheet::File>& AppStyleSheet::files()
{
    static const std::vector<File> all = {
        {"ShellSheet", &ShellSheet::declare},       {"FoundationSheet", &FoundationSheet::declare},
        {"WidgetsSheet", &WidgetsSheet::declare},   {"TaskEditSheet", &TaskEditSheet::declare},
        {"TaskListSheet", &TaskListSheet::declare}, {"ViewsSheet", &ViewsSheet::declare},
    };
    return all;
}

void AppStyleSheet::load(platform::ui::StyleSheet& sheet, int densityClass)
{
    // One writer serves all the files, so they share the sheet and the density class. It is used
    // only during this call; the sheet belongs to the caller.
    SheetWriter writer(sheet, densityClass);
    for (const File& file : files())
        file.declare(writer);
}

} // namespace tivora::styles
