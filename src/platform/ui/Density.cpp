/*
 * One table turns a DPI into a density class and a class into a phone window; one strict number
 * reader serves both option parsers.
 */
#include "platform/ui/Density.h"

#include <array>
#include <charconv>

namespace tivora::platform::ui {

namespace {
struct DensityClass
{
    int dpi;
    int upTo; // the last DPI that falls into the class
    QSize phone;
};

// Rows must ascend, since densityClassOf takes the first whose upTo is not below the DPI: 200
// gives 160, 201 gives 240.
constexpr std::array<DensityClass, 6> CLASSES = {{
    {120, 140, QSize(240, 400)},
    {160, 200, QSize(320, 480)},
    {240, 280, QSize(480, 800)},
    {320, 400, QSize(640, 960)},
    {480, 560, QSize(960, 1440)},
    {640, 1 << 30, QSize(1280, 1920)},
}};
} // namespace

int densityClassOf(int dpi)
{
    for (const DensityClass& c : CLASSES)
        if (dpi <= c.upTo)
            return c.dpi;
    return CLASSES.back().dpi;
}

QSize phoneSizeOf(int densityClass)
{
    for (const DensityClass& c : CLASSES)
        if (c.dpi == densityClass)
            return c.phone;
    // A value that is no class, such as 200, gets the 160 row.
    return CLASSES[1].phone;
}

namespace {
std::optional<int> wholeNumber(std::string_view text, int least, int most)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so the end check is what refuses "240dpi"; empty or
    // overflowing text sets the error.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int> parseDensity(std::string_view text)
{
    return wholeNumber(text, 100, 640);
}

std::optional<QSize> parseSize(std::string_view text)
{
    // Only the first x splits: "480x800x2" leaves "800x2" as height, which wholeNumber refuses.
    auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    auto width = wholeNumber(text.substr(0, cross), 100, 4096);
    auto height = wholeNumber(text.substr(cross + 1), 100, 4096);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

} // namespace tivora::platform::ui
