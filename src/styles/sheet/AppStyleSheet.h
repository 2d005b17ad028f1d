#pragma once

#include <string>
#include <vector>

#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The app's style sheet: one file of declarations for each of the UI subsystems,
// loaded in their order. A selector is declared in one file only.
class AppStyleSheet
{
public:
    struct File
    {
        std::string name;
        void (*declare)(SheetWriter&);
    };

    // The files in the order they load: the shell, foundation, widgets, task editing,
    // task lists, the main views.
    static const std::vector<File>& files();
    // Every file into `sheet`, at the density class.
    static void load(platform::ui::StyleSheet& sheet, int densityClass);
};

} // namespace tivora::styles
