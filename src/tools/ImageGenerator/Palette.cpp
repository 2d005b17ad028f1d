/*
 * Reads named colours from tab-separated lines and resolves the way a recipe writes a colour, a
 * name with or without an opacity. Parsing refuses the whole text at the first bad or repeated
 * line, so a loaded palette has at least one colour and unique names.
 */
#include "tools/ImageGenerator/Palette.h"

#include <charconv>
#include <cmath>

#include "tools/ImageGenerator/TextLines.h"

namespace tivora::tools {

namespace {

std::optional<QRgb> hexColour(std::string_view text)
{
    // Exactly six digits must follow a lower-case "0x"; shorter forms and an added alpha are
    // refused.
    if (text.size() != 8 || !text.starts_with("0x"))
        return std::nullopt;
    unsigned value = 0;
    // `from_chars` does not accept the "0x" prefix in base 16, so reading starts after it. It also
    // stops quietly at a foreign character, hence the check of `stop`: "0x12G456" would otherwise
    // pass as 0x12.
    auto [stop, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    // 0x3366CC gives red 51, green 102 and blue 204; `qRgb` makes it opaque.
    return qRgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>(value & 0xFF));
}

} // namespace

std::optional<Palette> Palette::parse(std::string_view text, std::string& error)
{
    Palette palette;
    for (const TextLine& line : contentLines(text)) {
        std::vector<std::string_view> fields = splitOn(line.text, '\t');
        // Fields after the second are ignored, so a line may carry a remark behind another tab.
        std::optional<QRgb> rgb = fields.size() >= 2 ? hexColour(trimmed(fields[1])) : std::nullopt;
        std::string name(fields.empty() ? std::string_view() : trimmed(fields[0]));
        if (name.empty() || !rgb) {
            error = "line " + std::to_string(line.number) + ": expected a name, a tab and a colour 0xRRGGBB";
            return std::nullopt;
        }
        if (palette.find(name)) {
            error = "line " + std::to_string(line.number) + ": the colour " + name + " is named twice";
            return std::nullopt;
        }
        palette.colours_.push_back({name, *rgb});
    }
    if (palette.colours_.empty()) {
        error = "the palette has no colour";
        return std::nullopt;
    }
    return palette;
}

std::optional<Palette> Palette::read(const std::filesystem::path& file, std::string& error)
{
    return readAndParse(file, error, [](std::string_view text, std::string& why) { return parse(text, why); });
}

std::optional<QRgb> Palette::find(std::string_view name) const
{
    for (const Colour& colour : colours_)
        if (colour.name == name)
            return colour.rgb;
    return std::nullopt;
}

std::optional<QColor> Palette::colourOf(std::string_view written) const
{
    size_t at = written.find('@');
    // Without "@", `at` is `npos` and the whole text is the name.
    std::optional<QRgb> rgb = find(written.substr(0, at));
    if (!rgb)
        return std::nullopt;
    QColor colour = QColor::fromRgb(*rgb);
    if (at != std::string_view::npos) {
        std::optional<int> opacity = wholeNumber(written.substr(at + 1));
        if (!opacity || *opacity < 0 || *opacity > 100)
            return std::nullopt;
        // Brings percent to the 0 to 255 of Qt's alpha: "sky@20" gives 51, and 100 gives 255.
        colour.setAlpha(static_cast<int>(std::lround(*opacity * 2.55)));
    }
    return colour;
}

} // namespace tivora::tools
