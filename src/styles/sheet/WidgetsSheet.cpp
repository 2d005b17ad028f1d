#include "styles/sheet/WidgetsSheet.h"

#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Fonts.h"
#include "styles/sheet/SheetPictures.h"
#include "widgets/callout/TooltipBitmapSkin.h"
#include "widgets/scroll/SparkScrollerSkin.h"

namespace tivora::styles {

namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

StyleValue cut(std::vector<int> slices)
{
    return std::vector<StyleValue>(slices.begin(), slices.end());
}

// A picture of the sheet cut scale-9 whatever size it is given: the class of a
// background whose owner only sizes it.
StyleValue tiled(const StyleValue& picture, std::vector<int> slices, const char* name)
{
    const ClassReference* source = picture.classReference();
    return ClassReference::factory(name, [source = *source, slices]() -> std::unique_ptr<platform::ui::DisplayObject> {
        std::unique_ptr<platform::ui::DisplayObject> made = source.create();
        auto* bitmap = dynamic_cast<platform::ui::Bitmap*>(made.get());
        if (!bitmap)
            return made;
        return std::make_unique<core::TileBitmap>(bitmap->bitmapData(), slices);
    });
}

} // namespace

void WidgetsSheet::declare(SheetWriter& s)
{
    // The wheels and the day strip scroll by touch along the axes their content
    // needs; the wheels' and the strip's own style names may narrow that.
    s.rule("SparkScroller",
           {
               {"skinClass", platform::ui::ClassReference::of<widgets::SparkScrollerSkin>("SparkScrollerSkin")},
               {"interactionMode", "touch"},
               {"horizontalScrollPolicy", "auto"},
               {"verticalScrollPolicy", "auto"},
           });

    // An input's error callout: white words on the red error picture, its tip the
    // matching red pointer above or below the box (the side pointers beside it),
    // overlapping the box by one pixel so the two read as one shape.
    auto phone = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    s.rule(".errorCallout", {
                                {"backgroundSkin", ClassReference::of<widgets::TooltipBitmapSkin>("TooltipBitmapSkin")},
                                {"background", phone("stretched", s.d("settings_error_12_24", "settings_error_18_36",
                                                                      "settings_error_24_48"))},
                                // Cut on all four sides: the box grows with its words in both directions.
                                {"slices", s.d(cut({12, 12, 36, 20}), cut({18, 18, 54, 30}), cut({24, 24, 72, 40}))},
                                {"tipBottomBackgroundImage", phone("static", "settings_error_pointer_top")},
                                {"tipTopBackgroundImage", phone("static", "settings_error_pointer_bottom")},
                                {"tipRightBackgroundImage", phone("static", "popup_pointer_left")},
                                {"tipLeftBackgroundImage", phone("static", "popup_pointer_right")},
                                {"tipOffset", -1},
                                {"paddingLeft", s.d(8, 12, 16)},
                                {"paddingRight", s.d(8, 12, 16)},
                                {"paddingTop", s.d(6, 9, 12)},
                                {"paddingBottom", s.d(6, 9, 12)},
                                {"shadowDistance", s.d(2, 3, 4)},
                                {"shadowBlur", s.d(6, 9, 12)},
                                {"shadowAlpha", 0.35},
                                {"fontFamily", platform::ui::Fonts::SANS},
                                {"fontSize", s.d(14, 21, 28)},
                                {"color", StyleValue::rgb(0xFFFFFF)},
                                {"titleStyle", "errorCalloutTitle"},
                                {"linkStyle", "errorCalloutLink"},
                            });
    s.rule(".errorCalloutTitle", {{"fontWeight", "bold"}});
    s.rule(".errorCalloutLink", {{"textDecoration", "underline"}});

    // The question after a sign-in under another account: dark words on the amber
    // warning picture, round check marks for the two choices.
    s.rule("WarningPanel",
           {
               {"background", tiled(phone("stretched", s.d("settings_warning_10_20", "settings_warning_15_30",
                                                           "settings_warning_20_40")),
                                    s.d(std::vector<int>{10, 10, 30, 22}, std::vector<int>{15, 15, 45, 33},
                                        std::vector<int>{20, 20, 60, 44}),
                                    "WarningPanelBackground")},
               {"titleStyle", "warningPanelTitle"},
               {"checkboxStyle", "warningPanelChoice"},
               {"buttonStyle", "blueButton"},
               {"paddingLeft", s.d(12, 18, 24)},
               {"paddingTop", s.d(12, 18, 24)},
               {"paddingRight", s.d(12, 18, 24)},
               {"paddingBottom", s.d(12, 18, 24)},
               {"gap", s.d(10, 15, 20)},
               {"fontFamily", platform::ui::Fonts::SANS},
               {"fontSize", s.d(14, 21, 28)},
               {"color", StyleValue::rgb(0x1F2933)},
           });
    s.rule(".warningPanelTitle", {{"fontWeight", "bold"}, {"fontSize", s.d(16, 24, 32)}});
    s.rule(".warningPanelChoice", {{"icon", phone("static", "settings_warning_radio_up")},
                                   {"minWidth", s.d(36, 54, 72)},
                                   {"minHeight", s.d(36, 54, 72)},
                                   {"paddingLeft", 0},
                                   {"paddingRight", 0}});
    for (const char* chosen : {".warningPanelChoice:selected", ".warningPanelChoice:downSelected"})
        s.rule(chosen, {{"icon", phone("static", "settings_warning_radio_selected")}});
}

} // namespace tivora::styles
