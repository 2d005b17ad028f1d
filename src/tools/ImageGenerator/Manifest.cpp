/*
 * Parses the tab-separated manifest into entries, checking each field before an entry is built,
 * and derives from an entry its scale and output file. Small readers turn one field each into a
 * value or a refusal, and `parse` turns a refusal into a message with the line number. One bad
 * line rejects the whole manifest, so the painter never works from a partial list.
 */
#include "tools/ImageGenerator/Manifest.h"

#include <set>
#include <utility>

#include "tools/ImageGenerator/TextLines.h"

namespace tivora::tools {

namespace {

// Both lookups, by value and by name, walk this table, so a new set needs its row here to be
// readable.
constexpr std::pair<PictureSet, std::string_view> SET_NAMES[] = {
    {PictureSet::Phone, "phone"}, {PictureSet::Common, "common"}, {PictureSet::Desktop, "desktop"},
    {PictureSet::Top, "top"},     {PictureSet::Style, "style"},   {PictureSet::Splash, "splash"},
};
// In pixels. At four bytes a pixel, the largest picture takes 4096 x 4096 x 4 bytes, which is 64
// MiB.
constexpr int LARGEST_SIDE = 4096;

// A field that may be "-": whether it could be read, and its value when it is not "-".
template <typename T> struct OptionalField
{
    // Keeps "-" apart from an unreadable text: both leave `value` empty, but only "-" is valid.
    bool valid = false;
    std::optional<T> value;
};

OptionalField<int> densityOf(std::string_view text)
{
    if (text == "-")
        return {true, std::nullopt};
    std::optional<int> density = wholeNumber(text);
    // An empty optional equals no number, so a text that is not a number fails here without a
    // check of its own.
    bool known = density == 160 || density == 240 || density == 320;
    return {known, known ? density : std::nullopt};
}

// "24x16" gives a QSize of 24 by 16; "24", "24x16x2" and "0x16" give none.
std::optional<QSize> sizeOf(std::string_view text)
{
    std::vector<std::string_view> sides = splitOn(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    std::optional<int> width = wholeNumber(sides[0]);
    std::optional<int> height = wholeNumber(sides[1]);
    if (!width || !height || *width < 1 || *height < 1 || *width > LARGEST_SIDE || *height > LARGEST_SIDE)
        return std::nullopt;
    return QSize(*width, *height);
}

// The order is left, top, right, bottom. Values under -1 are refused, but nothing here compares
// the cut with the picture's size.
OptionalField<std::array<int, 4>> cutOf(std::string_view text)
{
    if (text == "-")
        return {true, std::nullopt};
    std::vector<std::string_view> values = splitOn(text, ',');
    if (values.size() != 4)
        return {};
    std::array<int, 4> cut{};
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int> value = wholeNumber(values[i]);
        if (!value || *value < -1)
            return {};
        cut[i] = *value;
    }
    return {true, cut};
}

// Lower-case words, digits and underscores, with "/" between the folders of a path.
bool isPlainName(std::string_view name, bool folders)
{
    // Refusing slashes at either end or in a row leaves no empty folder name in the path. Dots are
    // not allowed below, so "..", too, cannot lead out of the output folder.
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string_view::npos)
        return false;
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       (folders && c == '/');
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

std::string_view nameOf(PictureSet set)
{
    for (const auto& [value, name] : SET_NAMES)
        if (value == set)
            return name;
    return {};
}

std::optional<PictureSet> pictureSetNamed(std::string_view name)
{
    for (const auto& [value, text] : SET_NAMES)
        if (text == name)
            return value;
    return std::nullopt;
}

// Decides two rules in `parse`: only sheet images may have folders in their name, and only they
// may go without a density.
bool isSheetImage(PictureSet set)
{
    return set != PictureSet::Style && set != PictureSet::Splash;
}

double ManifestEntry::scale() const
{
    // Dividing by 160.0 and not by 160 keeps the fraction: 240 gives 1.5, where whole numbers
    // would give 1.
    return density ? *density / 160.0 : 1.0;
}

std::string ManifestEntry::fileName() const
{
    // The four sheet sets share "images/", so the set does not show in the path: a phone picture
    // "phone/static/240/checkbox_up" becomes "images/phone/static/240/checkbox_up.png".
    const char* folder = set == PictureSet::Style ? "assets/" : set == PictureSet::Splash ? "splash/" : "images/";
    return folder + name + ".png";
}

std::optional<Manifest> Manifest::parse(std::string_view text, std::string& error)
{
    Manifest manifest;
    std::set<std::string> files;
    for (const TextLine& line : contentLines(text)) {
        // Returns an empty optional that converts to the result type, so each check below can
        // report and leave in one statement.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(line.number) + ": " + why;
            return std::nullopt;
        };
        std::vector<std::string_view> fields = splitOn(line.text, '\t');
        if (fields.size() != 6)
            return fail("expected 6 fields separated by tabs (set, name, density, size, cut, recipe), found " +
                        std::to_string(fields.size()));
        std::optional<PictureSet> set = pictureSetNamed(fields[0]);
        if (!set)
            return fail("unknown set \"" + std::string(fields[0]) + "\"");
        if (!isPlainName(fields[1], isSheetImage(*set)))
            return fail("the name \"" + std::string(fields[1]) + "\" is not a plain picture name");
        OptionalField<int> density = densityOf(fields[2]);
        if (!density.valid)
            return fail("the density must be 160, 240, 320 or \"-\", not \"" + std::string(fields[2]) + "\"");
        if (!isSheetImage(*set) && !density.value)
            return fail("a picture of the " + std::string(fields[0]) + " set needs a density");
        std::optional<QSize> size = sizeOf(fields[3]);
        if (!size)
            return fail("the size must be WxH, 1 to 4096 a side, not \"" + std::string(fields[3]) + "\"");
        OptionalField<std::array<int, 4>> cut = cutOf(fields[4]);
        if (!cut.valid)
            return fail("the cut must be four whole numbers L,T,R,B of -1 or more, or \"-\"");
        if (trimmed(fields[5]).empty())
            return fail("no recipe");
        ManifestEntry entry{*set,      std::string(fields[1]),          density.value, *size,
                            cut.value, std::string(trimmed(fields[5])), line.number};
        // Compares files, not names: "a" in the phone set and "a" in the common set would both be
        // written to "images/a.png", the second over the first.
        if (!files.insert(entry.fileName()).second)
            return fail("the picture " + entry.fileName() + " is named twice");
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}

std::optional<Manifest> Manifest::read(const std::filesystem::path& file, std::string& error)
{
    return readAndParse(file, error, [](std::string_view text, std::string& why) { return parse(text, why); });
}

// At most one entry can match, since the same set and name would give the same file, which `parse`
// refuses. The pointer leads into this manifest and must not outlive it.
const ManifestEntry* Manifest::find(PictureSet set, std::string_view name) const
{
    for (const ManifestEntry& entry : entries_)
        if (entry.set == set && entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace tivora::tools
