/*
 * Looks up the size or slices that a picture must have, from a fixed table keyed by family, the
 * asset name up to its last underscore. The number after that underscore is the density and picks
 * an entry of the family's list, which is ordered 160, 240, 320. One name that does not follow
 * this pattern is answered before the table is read. A family or density without an entry gives no
 * rule.
 */
#include "tools/ImageGenerator/StyleAssetRules.h"

#include <map>
#include <vector>

namespace tivora::testing::images {

namespace {

using Kind = StyleAssetRule::Kind;

// The widest thumb any slider can hold: its width follows the layout, its height the
// track.
constexpr int ANY_WIDTH = 4096;

// The least picture holds just the two caps: three(5, 10, 31) gives slices {5, -1, 10, -1} and a
// size of 15 by 31.
StyleAssetRule three(int left, int right, int minHeight)
{
    return {Kind::ThreeSlice, {left, -1, right, -1}, QSize(left + right, minHeight)};
}

// The slices stay zero, as these kinds have no caps. Callers of Kind::Height pass a width of 0,
// since only the height counts there.
StyleAssetRule sized(Kind kind, int width, int height)
{
    return {kind, {}, QSize(width, height)};
}

const std::map<std::string, std::vector<StyleAssetRule>>& rules()
{
    // Built on the first call and kept for the rest of the run, so later lookups only read it.
    static const std::map<std::string, std::vector<StyleAssetRule>> RULES = [] {
        std::map<std::string, std::vector<StyleAssetRule>> r;
        // Each family's values at 160, 240 and 320 (GrayButtonStyles2 has one set for all).
        // The black and gray buttons share their cuts and heights; the gray pressed
        // picture at 240 and 320 is the black one's.
        std::vector<StyleAssetRule> button = {three(5, 10, 31), three(7, 16, 46), three(10, 20, 60)};
        for (const char* family : {"blackButton_background", "blackButton_backgroundDown", "grayButton_background",
                                   "grayButton_backgroundDown"})
            r[family] = button;
        // The values do not change with density, but the list still needs three entries because
        // the lookup indexes it by density.
        for (const char* family : {"blackButton2_background", "blackButton2_backgroundDown", "grayButton2_background"})
            r[family] = {three(13, 14, 86), three(13, 14, 86), three(13, 14, 86)};
        // The assignment runs from right to left, so both states get equal copies of one list.
        r["searchButton_backgroundUp"] =
            r["searchButton_backgroundDown"] = {three(5, 10, 32), three(7, 16, 48), three(10, 20, 64)};
        r["preferenceButton_backgroundUp"] =
            r["preferenceButton_backgroundDown"] = {three(15, 43, 33), three(22, 66, 49), three(30, 86, 66)};
        r["blueButton_background"] =
            r["blueButton_backgroundDown"] = {three(10, 40, 44), three(16, 60, 66), three(20, 82, 88)};
        r["slider_background"] = {three(11, 60, 54), three(17, 91, 81), three(22, 120, 108)};
        // Slices are in the order left, top, right, bottom, and the size stays unset: at 160 the
        // picture must be wider than 69 and taller than 52.
        r["preferencePanel_background"] = {{Kind::NineSlice, {19, 19, 69, 52}, {}},
                                           {Kind::NineSlice, {28, 27, 105, 79}, {}},
                                           {Kind::NineSlice, {38, 38, 104, 138}, {}}};
        for (const char* family : {"calendar_background", "calendar_backgroundDown", "calendar_backgroundSelected",
                                   "calendar_backgroundDownSelected", "calendar_backgroundDue",
                                   "calendar_backgroundDownDue", "calendar_backgroundHighlighted"})
            r[family] = {sized(Kind::ExactSize, 45, 44), sized(Kind::ExactSize, 66, 66),
                         sized(Kind::ExactSize, 90, 90)};
        for (const char* family :
             {"calendarPrevious_iconUp", "calendarPrevious_iconDown", "calendarNext_iconUp", "calendarNext_iconDown"})
            r[family] = {sized(Kind::ExactSize, 40, 40), sized(Kind::ExactSize, 60, 60),
                         sized(Kind::ExactSize, 80, 80)};
        // Every density is written out because the values are not exact multiples: 26 by 23 at 160
        // becomes 53 by 46 at 320, not 52 by 46.
        r["moveBulkButton_iconUp"] = r["moveBulkButton_iconDown"] = {
            sized(Kind::ExactSize, 26, 23), sized(Kind::ExactSize, 39, 34), sized(Kind::ExactSize, 53, 46)};
        for (const char* family : {"trashBulkButton_iconUp", "trashBulkButton_iconDown", "arrowBulkButton_iconUp",
                                   "arrowBulkButton_iconDown"})
            r[family] = {sized(Kind::ExactSize, 20, 24), sized(Kind::ExactSize, 28, 35),
                         sized(Kind::ExactSize, 34, 48)};
        // Repeated over the whole bar, so exactly as high as it; the settings bar's 320
        // picture is named by no style object.
        r["topBar_background"] = {sized(Kind::Height, 0, 45), sized(Kind::Height, 0, 68), sized(Kind::Height, 0, 90)};
        // With only two entries, a lookup at 320 falls past the end and gives no rule.
        r["topBarPreference_background"] = {sized(Kind::Height, 0, 45), sized(Kind::Height, 0, 68)};
        r["bulkEdit_background"] = {sized(Kind::Height, 0, 49), sized(Kind::Height, 0, 73), sized(Kind::Height, 0, 98)};
        r["calendarHeader_background"] = {sized(Kind::Height, 0, 53), sized(Kind::Height, 0, 80),
                                          sized(Kind::Height, 0, 106)};
        // The top bars' icon buttons place their icon at the paddings of a button of the
        // least size; the slider's thumb runs at its top padding inside the track.
        for (const char* family : {"preferenceButton_icon", "editButton_icon", "addButton_icon"})
            r[family] = {sized(Kind::FitsWithin, 40 - 10 - 10, 31 - 2 * 4),
                         sized(Kind::FitsWithin, 60 - 15 - 15, 46 - 2 * 6),
                         sized(Kind::FitsWithin, 86 - 24 - 28, 86 - 2 * 18)};
        // The heights are those of slider_background less the padding above and below: 50, 75 and
        // 100. Keep the two families in step.
        r["slider_thumb"] = {sized(Kind::FitsWithin, ANY_WIDTH, 54 - 2 * 2),
                             sized(Kind::FitsWithin, ANY_WIDTH, 81 - 2 * 3),
                             sized(Kind::FitsWithin, ANY_WIDTH, 108 - 2 * 4)};
        return r;
    }();
    return RULES;
}

} // namespace

std::optional<StyleAssetRule> styleAssetRule(const std::string& assetName)
{
    // This must come before the split: the last underscore would leave "b10" as the density, which
    // reads as 0 and gives no rule.
    if (assetName == "topBar_background_320_b10")
        return sized(Kind::Height, 0, 110);
    size_t underscore = assetName.rfind('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    std::string family = assetName.substr(0, underscore);
    // Text that does not start with a number reads as 0, which is treated like any other unknown
    // density.
    int density = std::atoi(assetName.c_str() + underscore + 1);
    // Index 3 stands for an unknown density. It is past the end of every list, so the size check
    // below turns it away together with densities a family lacks.
    size_t index = density == 160 ? 0 : density == 240 ? 1 : density == 320 ? 2 : 3;
    auto found = rules().find(family);
    if (found == rules().end() || index >= found->second.size())
        return std::nullopt;
    return found->second[index];
}

} // namespace tivora::testing::images
