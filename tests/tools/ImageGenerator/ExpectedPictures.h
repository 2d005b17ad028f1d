#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tivora::testing::images {

// One picture the style sheet's images folder must hold, as the app's requirements
// name it: family ("phone", "common", "desktop", or "" directly in the folder), kind
// ("static", "tiled", "stretched", or "" without a family), density folder, name and
// the insets its file name ends in.
struct ExpectedSheetImage
{
    std::string family;
    std::string kind;
    std::optional<int> density;
    std::string name;
    std::vector<int> insets;

    // The path under the images folder, without ".png".
    std::string path() const;
};

// The 408 pictures of the style sheet.
const std::vector<ExpectedSheetImage>& expectedSheetImages();
// The 133 asset names of the style objects' pictures: a family, "_", the density.
const std::vector<std::string>& expectedStyleAssets();

} // namespace tivora::testing::images
