#include "styles/sheet/TaskEditSheet.h"

#include <QRgb>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/Fonts.h"
#include "skins/PickerListSkin.h"
#include "styles/sheet/SheetPictures.h"

namespace tivora::styles {

namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

// The editor's screens stand on the dark ground the edit rows' light captions are
// drawn for; the gray buttons carry white ink.
constexpr QRgb SCREEN = 0x2B2B2B;
constexpr QRgb BUTTON_INK = 0xFFFFFF;

StyleValue cut(std::vector<int> slices)
{
    return std::vector<StyleValue>(slices.begin(), slices.end());
}

// The grey arrow of the style set's drill-down menu rows, which the sheet's own images
// do not hold; one value a density.
const StyleValue& drillDownArrow(int densityClass)
{
    static std::map<int, StyleValue> values;
    const int density = densityClass == 240 || densityClass == 320 ? densityClass : 160;
    auto known = values.find(density);
    if (known != values.end())
        return known->second;
    const std::string name = "drillDownArrow_background_" + std::to_string(density);
    ClassReference reference = ClassReference::factory(name, [name]() -> std::unique_ptr<platform::ui::DisplayObject> {
        namespace pictures = platform::ui::EmbeddedPictures;
        std::shared_ptr<platform::ui::BitmapData> pixels = pictures::bitmapOf(pictures::styleAsset(name));
        return pixels ? std::make_unique<platform::ui::Bitmap>(std::move(pixels)) : nullptr;
    });
    return values.emplace(density, StyleValue(std::move(reference))).first->second;
}

// The project, context and tag pickers: white screens, full-width rows with a line
// under each and a grey arrow to the item's own screen, and the tags as rounded pills
// that turn blue while on.
void declarePickers(SheetWriter& s)
{
    auto phone = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    s.rule("PickerScreen", {
                               {"backgroundColor", StyleValue::rgb(0xFFFFFF)},
                               {"contentPadding", s.d(12, 18, 24)},
                               {"contentGap", s.d(20, 30, 40)},
                           });
    s.rule(".pickerScreenList", {{"skinClass", ClassReference::of<skins::PickerListSkin>("PickerListSkin")}});
    s.rule(".pickerScreenRow", {
                                   {"drillDownStyle", "pickerDrillDown"},
                                   {"separatorSize", s.d(1, 1, 2)},
                               });
    s.rule(".pickerDrillDown", {
                                   {"icon", drillDownArrow(s.densityClass())},
                                   {"paddingLeft", s.d(16, 24, 32)},
                                   {"paddingRight", s.d(16, 24, 32)},
                               });
    s.rule(".tagToggle", {
                             {"background", phone("tiled", s.d("tag_up_10_40", "tag_up_12_63", "tag_up_20_80"))},
                             {"slices", s.d(cut({10, -1, 50, -1}), cut({12, -1, 75, -1}), cut({20, -1, 100, -1}))},
                             {"minHeight", s.d(26, 39, 52)},
                             {"paddingLeft", s.d(14, 21, 28)},
                             {"paddingRight", s.d(14, 21, 28)},
                             {"fontFamily", platform::ui::Fonts::SANS},
                             {"fontSize", s.d(14, 21, 28)},
                             {"fontWeight", "normal"},
                             {"color", StyleValue::rgb(0x1F2933)},
                         });
    const StyleValue on = phone("tiled", s.d("tag_selected_10_40", "tag_selected_12_63", "tag_selected_20_80"));
    for (const char* chosen : {".tagToggle:down", ".tagToggle:selected", ".tagToggle:downSelected"})
        s.rule(chosen, {{"background", on}, {"color", StyleValue::rgb(0xFFFFFF)}});
}

} // namespace

// The editor's screens, and the clear and today buttons under the date screens'
// calendars, gray buttons as wide as their half of the row.
void TaskEditSheet::declare(SheetWriter& s)
{
    s.rule(".editScreen", {{"backgroundColor", StyleValue::rgb(SCREEN)}});
    auto gray = [&s](const char* state) {
        return SheetPictures::phone("tiled", s.densityClass(),
                                    std::string("settings_gray_button_") + state + s.d("_15_43", "_22_66", "_30_86"));
    };
    s.rule(".dateButton", {
                              {"background", gray("up")},
                              {"slices", s.d(cut({15, -1, 58, -1}), cut({22, -1, 88, -1}), cut({30, -1, 116, -1}))},
                              {"minHeight", s.d(36, 54, 72)},
                              {"color", StyleValue::rgb(BUTTON_INK)},
                          });
    s.rule(".dateButton:down", {{"background", gray("down")}});
    declarePickers(s);
}

} // namespace tivora::styles
