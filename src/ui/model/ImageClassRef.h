#pragma once

#include <string>
#include <utility>

namespace tivora::ui {

// An embedded picture of the app, known by its asset name ("icon_menu_inbox"): the data
// side names it, the UI makes the picture of the screen's density from the name. Two
// references name the same picture when their names are equal.
class ImageClassRef
{
public:
    explicit ImageClassRef(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& assetName() const { return assetName_; }

    bool operator==(const ImageClassRef&) const = default;

private:
    std::string assetName_;
};

} // namespace tivora::ui
