/*
 * Turns the command line into options or an error message, and supplies the usage text.
 * parseOptions walks the arguments once from left to right and returns at the first fault, so a
 * caller gets either complete options or one message, not both.
 */
#include "app/AppOptions.h"

#include <string_view>

#include "platform/ui/Density.h"

namespace tivora::app {

ParsedOptions parseOptions(int argc, char** argv)
{
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--help") {
            // Help does not end the parse: "--help --bogus" still gives the unknown argument
            // error.
            options.help = true;
            continue;
        }
        if (option == "--counters") {
            options.counters = true;
            continue;
        }
        if (option != "--storage" && option != "--density" && option != "--size")
            return {std::nullopt, "unknown argument " + std::string(option)};
        if (i + 1 >= argc)
            return {std::nullopt, std::string(option) + " needs a value"};
        // Takes the next argument whatever it looks like and steps over it: "--storage --help"
        // sets the storage to "--help" and leaves help off. A repeated option keeps its last
        // value.
        std::string_view value = argv[++i];
        if (option == "--storage") {
            options.storage = std::filesystem::path(value);
        } else if (option == "--density") {
            auto density = platform::ui::parseDensity(value);
            if (!density)
                return {std::nullopt, "the density must be a whole number from 100 to 640, not " + std::string(value)};
            options.density = *density;
        } else {
            auto size = platform::ui::parseSize(value);
            if (!size)
                return {std::nullopt, "the size must be WxH with 100 to 4096 pixels a side, not " + std::string(value)};
            options.size = size;
        }
    }
    return {options, {}};
}

std::string usageText()
{
    // The default density and the limits are written out again here, so they must change together
    // with AppOptions and the messages above.
    return "Usage: tivora [--storage DIR] [--density DPI] [--size WxH] [--counters]\n"
           "  --storage DIR  keep the app's data under DIR instead of the user's data folder\n"
           "  --density DPI  the screen density of the phone window, 100 to 640 (default 160)\n"
           "  --size WxH     the window's size in pixels, 100 to 4096 a side (default: 320x480 at\n"
           "                 160 DPI, 480x800 at 240, 640x960 at 320)\n"
           "  --counters     start without a window, report the menu counters and end\n";
}

} // namespace tivora::app
