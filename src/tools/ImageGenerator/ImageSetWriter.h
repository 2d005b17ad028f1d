#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tivora::tools {

// The sources of the app's pictures, all under one folder (assets/images): the manifest,
// the palette and the glyphs.
struct ImageSetSources
{
    std::filesystem::path manifest;
    std::filesystem::path palette;
    std::filesystem::path glyphs;

    static ImageSetSources in(const std::filesystem::path& folder);
};

// The name of the resource file the writer adds beside the pictures; the resources it
// lists lie under ":/pictures/".
inline constexpr const char* IMAGE_SET_RESOURCES = "tivora_pictures.qrc";

struct ImageSetOutcome
{
    int written = 0;
    // Empty when every picture and the resource file were written.
    std::string error;
};

// Draws every picture of the manifest into `output` (images/..., assets/..., splash/...)
// and writes the resource file that lists them. Stops at the first picture it cannot
// draw or write, naming its manifest line.
ImageSetOutcome writeImageSet(const ImageSetSources& sources, const std::filesystem::path& output);

} // namespace tivora::tools
