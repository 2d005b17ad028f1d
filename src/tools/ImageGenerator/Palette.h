#pragma once

#include <QColor>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::tools {

// The one palette the pictures are drawn from (assets/images/palette.tsv): named colours,
// opaque. A recipe may give a colour a translucency ("sky@20", 20 % opaque).
class Palette
{
public:
    struct Colour
    {
        std::string name;
        QRgb rgb;
    };

    // The palette of `text`; on a line it cannot read, none and the reason in `error`.
    static std::optional<Palette> parse(std::string_view text, std::string& error);
    static std::optional<Palette> read(const std::filesystem::path& file, std::string& error);

    const std::vector<Colour>& colours() const { return colours_; }
    std::optional<QRgb> find(std::string_view name) const;
    // A colour of a recipe: a name, with "@" and an opacity from 0 to 100 after it.
    std::optional<QColor> colourOf(std::string_view written) const;

private:
    std::vector<Colour> colours_;
};

} // namespace tivora::tools
