#include "styles/sheet/TaskEditSheet.h"

#include <QRgb>
#include <string>
#include <vector>

#include "styles/sheet/SheetPictures.h"

namespace tivora::styles {

namespace {

using platform::ui::StyleValue;

// The editor's screens stand on the dark ground the edit rows' light captions are
// drawn for; the gray buttons carry white ink.
constexpr QRgb SCREEN = 0x2B2B2B;
constexpr QRgb BUTTON_INK = 0xFFFFFF;

StyleValue cut(std::vector<int> slices)
{
    return std::vector<StyleValue>(slices.begin(), slices.end());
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
}

} // namespace tivora::styles
