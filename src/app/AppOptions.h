#pragma once

#include <QSize>
#include <filesystem>
#include <optional>
#include <string>

namespace tivora::app {

// What the command line asks of the app.
struct AppOptions
{
    std::optional<std::filesystem::path> storage;
    // Serve the data side's start-up without a window and report the menu counters.
    bool counters = false;
    int density = 160;
    // The phone size of the density when not given.
    std::optional<QSize> size;
    bool help = false;
};

// The options, or the message that says what is wrong with them.
struct ParsedOptions
{
    std::optional<AppOptions> options;
    std::string error;
};

ParsedOptions parseOptions(int argc, char** argv);
std::string usageText();

} // namespace tivora::app
