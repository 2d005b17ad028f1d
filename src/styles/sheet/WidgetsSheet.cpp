#include "styles/sheet/WidgetsSheet.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Fonts.h"
#include "skins/PickerListSkin.h"
#include "styles/sheet/SheetPictures.h"
#include "widgets/FlowListSkin.h"
#include "widgets/callout/TooltipBitmapSkin.h"
#include "widgets/scroll/SparkScrollerSkin.h"

namespace tivora::styles {

namespace {

using platform::ui::BitmapData;
using platform::ui::ClassReference;
using platform::ui::StyleValue;

// The app's accent: the selection band, primary buttons, a switch that is on.
constexpr QRgb ACCENT = 0xFF2B6CB0;
// Borders and separators on light screens.
constexpr QRgb LINE = 0xFFD5DAE1;

StyleValue numbers(std::vector<int> values)
{
    return std::vector<StyleValue>(values.begin(), values.end());
}

// The right end of a full pill, `width` wide: the second half of a two-number counter,
// which closes the pair with the full pill's round right cap.
StyleValue rightEndOf(const StyleValue& full, const std::string& fullName, int width)
{
    return SheetPictures::derived(fullName + "#rightEnd" + std::to_string(width), full,
                                  [width](const BitmapData& pill) -> std::shared_ptr<BitmapData> {
                                      const int cut = std::min(width, pill.width());
                                      auto end = std::make_shared<BitmapData>(cut, pill.height(), true, 0);
                                      end->copyPixels(pill, QRect(pill.width() - cut, 0, cut, pill.height()),
                                                      QPoint(0, 0));
                                      return end;
                                  });
}

// The counters' badges: a full pill cut [left, middle, right] and a half pill in the
// family's colour. The numbers are white on every row, so a selected row keeps the
// coloured pills rather than the white ones; an error count, whose pills are the
// selection's own blue, takes the red ones there instead. The normal half is rounded
// on the left; the alert half, which always stands to its right, is the right end of
// the full pill, cut [1, the square rest, the cap].
enum class Half { Left, Right };

void counterRule(SheetWriter& s, const char* selector, const std::string& family, Half half,
                 const std::string& selectedFamily)
{
    auto tiled = [&s](const std::string& name) { return SheetPictures::phone("tiled", s.densityClass(), name); };
    const std::string fullInsets = s.d<std::string>("_11_21", "_16_32", "_21_42");
    const std::string halfInsets = s.d<std::string>("_11", "_18", "_21");
    const int halfWidth = s.d(22, 36, 42);
    const int cap = s.d(11, 16, 21);
    auto halfOf = [&](const std::string& pillFamily) {
        if (half == Half::Left)
            return tiled("pill_" + pillFamily + "_half_up" + halfInsets);
        const std::string full = "pill_" + pillFamily + "_up" + fullInsets;
        return rightEndOf(tiled(full), full, halfWidth);
    };
    s.rule(selector,
           {
               {"background", tiled("pill_" + family + "_up" + fullInsets)},
               {"selectedBackground", tiled("pill_" + selectedFamily + "_up" + fullInsets)},
               {"slices", s.d(numbers({11, 21, 11}), numbers({16, 32, 16}), numbers({21, 42, 21}))},
               {"halfBackground", halfOf(family)},
               {"halfSelectedBackground", halfOf(selectedFamily)},
               {"halfSlices", half == Half::Left ? s.d(numbers({11, 11}), numbers({18, 18}), numbers({21, 21}))
                                                 : numbers({1, halfWidth - cap - 1, cap})},
           });
}

// The switch's track when on: the dark track's shape in the accent blue, so on and off
// differ by more than the thumb's side.
StyleValue onTrackOf(const StyleValue& track, const std::string& trackName)
{
    return SheetPictures::derived(trackName + "#on", track, [](const BitmapData& dark) -> std::shared_ptr<BitmapData> {
        std::shared_ptr<BitmapData> on = dark.clone();
        for (int y = 0; y < on->height(); ++y)
            for (int x = 0; x < on->width(); ++x)
                on->setPixel32(x, y, (on->getPixel32(x, y) & 0xFF000000) | (ACCENT & 0x00FFFFFF));
        return on;
    });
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

// A colour of a translucent picture as it shows on white.
QRgb overWhite(QRgb color)
{
    const int alpha = qAlpha(color);
    auto channel = [alpha](int value) { return (value * alpha + 255 * (255 - alpha)) / 255; };
    return qRgb(channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)));
}

// The wheels' face, `height` high: white, framed by a line above and below, with the
// selection band (`band` high, in the middle) drawn in the dial picture's fill and
// rules. Made from the dial picture, so the face needs no picture of its own.
StyleValue wheelFaceOf(const StyleValue& dial, const std::string& dialName, int height, int band, int rule)
{
    return SheetPictures::derived(dialName + "#wheelFace" + std::to_string(height), dial,
                                  [height, band, rule](const BitmapData& source) -> std::shared_ptr<BitmapData> {
                                      const QRgb accent = source.getPixel32(source.width() / 2, 0);
                                      const QRgb fill =
                                          overWhite(source.getPixel32(source.width() / 2, source.height() / 2));
                                      const int width = source.width();
                                      auto face = std::make_shared<BitmapData>(width, height, false, 0xFFFFFFFF);
                                      face->fillRect(QRect(0, 0, width, rule), LINE);
                                      face->fillRect(QRect(0, height - rule, width, rule), LINE);
                                      const int top = (height - band) / 2;
                                      face->fillRect(QRect(0, top, width, band), fill);
                                      face->fillRect(QRect(0, top, width, rule), accent);
                                      face->fillRect(QRect(0, top + band - rule, width, rule), accent);
                                      return face;
                                  });
}

// A divider between two wheels: the separator line's colour, as thick as that line is
// high, `height` long.
StyleValue dividerOf(const StyleValue& separator, const std::string& separatorName, int height)
{
    return SheetPictures::derived(separatorName + "#divider" + std::to_string(height), separator,
                                  [height](const BitmapData& line) -> std::shared_ptr<BitmapData> {
                                      return std::make_shared<BitmapData>(line.height(), height, false,
                                                                          line.getPixel32(0, 0));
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

    // The duration wheels turn up and down only; the day strip runs sideways only.
    s.rule(".wheelScroller", {
                                 {"interactionMode", "touch"},
                                 {"verticalScrollPolicy", "auto"},
                                 {"horizontalScrollPolicy", "off"},
                             });
    s.rule(".dayStripScroller", {
                                    {"interactionMode", "touch"},
                                    {"horizontalScrollPolicy", "on"},
                                    {"verticalScrollPolicy", "off"},
                                });
    // Five rows of wheels on a white face whose middle row is the selection band; the
    // picker's top and bottom paddings are equal, so the face's band and the wheels'
    // meet.
    s.rule("Wheel", {
                        {"selectionHeight", s.d(40, 60, 80)},
                        {"paddingLeft", s.d(6, 9, 12)},
                        {"paddingRight", s.d(6, 9, 12)},
                        {"fontFamily", platform::ui::Fonts::SANS},
                        {"fontSize", s.d(16, 24, 32)},
                        {"fontWeight", "bold"},
                        {"color", StyleValue::rgb(0x1F2933)},
                    });
    const std::string dial =
        s.d<std::string>("picker_with_dial_10_20", "picker_with_dial_15_30", "picker_with_dial_20_40");
    const std::string dialPath = "phone/stretched/" + std::to_string(s.d(160, 240, 320)) + "/" + dial;
    const std::string separatorPath =
        "phone/stretched/" + std::to_string(s.d(160, 240, 320)) + "/list_view_separator_line";
    const int faceHeight = s.d(200, 300, 400);
    s.rule("WheelPicker",
           {
               {"scrollerStyle", "wheelScroller"},
               {"background", wheelFaceOf(SheetPictures::phone("stretched", s.densityClass(), dial), dialPath,
                                          faceHeight, s.d(40, 60, 80), s.d(1, 2, 2))},
               {"slices", numbers({1, -1, s.d(39, 59, 79), -1})},
               {"divider", dividerOf(SheetPictures::phone("stretched", s.densityClass(), "list_view_separator_line"),
                                     separatorPath, faceHeight)},
               {"minHeight", faceHeight},
               {"paddingLeft", s.d(12, 18, 24)},
               {"paddingTop", 0},
               {"paddingBottom", 0},
               {"gap", s.d(4, 6, 8)},
           });
    s.rule("TimePicker", {
                             {"buttonStyle", "timePickerButton"},
                             {"paddingLeft", s.d(10, 15, 20)},
                             {"paddingRight", s.d(10, 15, 20)},
                             {"paddingTop", s.d(10, 15, 20)},
                             {"paddingBottom", s.d(10, 15, 20)},
                             {"gap", s.d(10, 15, 20)},
                         });
    // The picker's "No Custom Time" and "Done": the gray button, pressed darker.
    s.rule(".timePickerButton",
           {
               {"background",
                SheetPictures::phone("tiled", s.densityClass(),
                                     s.d<std::string>("settings_gray_button_up_15_43", "settings_gray_button_up_22_66",
                                                      "settings_gray_button_up_30_86"))},
               {"slices", s.d(numbers({15, -1, 58, -1}), numbers({22, -1, 88, -1}), numbers({30, -1, 116, -1}))},
               {"minWidth", s.d(73, 110, 146)},
               {"minHeight", s.d(36, 54, 72)},
               {"color", StyleValue::rgb(0xFFFFFF)},
           });
    s.rule(".timePickerButton:down",
           {{"background",
             SheetPictures::phone("tiled", s.densityClass(),
                                  s.d<std::string>("settings_gray_button_down_15_43", "settings_gray_button_down_22_66",
                                                   "settings_gray_button_down_30_86"))}});
    // The Future days: cells of a fixed width; the room left of the first one, when
    // the strip is pulled past its start, shows the pull picture.
    s.rule(
        "HorizontalInfinityList",
        {
            // The phone is touched, never pointed at: no arrows.
            {"interactionMode", "touch"},
            {"rowWidth", s.d(80, 120, 160)},
            {"minHeight", s.d(48, 72, 96)},
            {"background", SheetPictures::phone("tiled", s.densityClass(),
                                                s.d<std::string>("future_pull_past_end_40", "future_pull_past_end_60",
                                                                 "future_pull_past_end_80"))},
            {"slices", s.d(numbers({40, -1, -1, -1}), numbers({60, -1, -1, -1}), numbers({80, -1, -1, -1}))},
        });

    // Counters, the due pill, the done box, the switch and the spinner.
    auto staticPicture = [&s](const char* name) { return SheetPictures::phone("static", s.densityClass(), name); };
    counterRule(s, ".counterNormal", "normal", Half::Left, "normal");
    counterRule(s, ".counterAlert", "overdue", Half::Right, "overdue");
    // The numbers of both badges are written in the normal style's text; a badge drawn
    // alone in the alert style (the Future strip's past day) takes the same text.
    for (const char* selector : {".counterNormal", ".counterAlert"})
        s.rule(selector, {
                             {"padding", s.d(8, 12, 16)},
                             {"paddingTop", s.d(1, 1, 2)},
                             {"fontFamily", platform::ui::Fonts::SANS},
                             {"fontSize", s.d(13, 20, 26)},
                             {"fontWeight", "bold"},
                             {"color", StyleValue::rgb(0xFFFFFF)},
                             {"useDropShadow", false},
                         });
    counterRule(s, ".counterError", "notification", Half::Right, "overdue");
    s.rule(".duePill",
           {
               {"background", SheetPictures::phone("tiled", s.densityClass(),
                                                   s.d<std::string>("pill_overdue_up_11_21", "pill_overdue_up_16_32",
                                                                    "pill_overdue_up_21_42"))},
               {"slices", s.d(numbers({11, -1, 32, -1}), numbers({16, -1, 48, -1}), numbers({21, -1, 63, -1}))},
               {"paddingLeft", s.d(8, 12, 16)},
               {"paddingRight", s.d(8, 12, 16)},
               {"fontFamily", platform::ui::Fonts::SANS},
               {"fontSize", s.d(12, 18, 24)},
               {"fontWeight", "bold"},
               {"color", StyleValue::rgb(0xFFFFFF)},
           });
    // Pressed, the box shows what a release will make of it; its touch area is larger
    // than the box.
    s.rule("DueCheckBox", {
                              {"icon", staticPicture("checkbox_up")},
                              {"paddingLeft", s.d(10, 15, 20)},
                              {"paddingRight", 0},
                              {"minWidth", s.d(44, 66, 88)},
                              {"minHeight", s.d(44, 66, 88)},
                          });
    s.rule("DueCheckBox:down", {{"icon", staticPicture("checkbox_selected")}});
    s.rule("DueCheckBox:downSelected", {{"icon", staticPicture("checkbox_up")}});
    s.rule("DueCheckBox:selected", {{"icon", staticPicture("checkbox_selected")}});
    s.rule("DueCheckBox:due", {{"icon", staticPicture("checkbox_overdue")}});
    s.rule(".switcher", {
                            {"background", staticPicture("slide_toggle_dark")},
                            {"backgroundRepeat", "none"},
                            {"thumb", staticPicture("slide_toggle_thumb")},
                            {"minWidth", s.d(52, 78, 104)},
                            {"minHeight", s.d(28, 42, 56)},
                            {"paddingLeft", 0},
                            {"paddingRight", 0},
                            {"paddingTop", 0},
                        });
    for (const char* on : {".switcher:selected", ".switcher:downSelected"})
        s.rule(on, {{"background",
                     onTrackOf(staticPicture("slide_toggle_dark"),
                               "phone/static/" + std::to_string(s.d(160, 240, 320)) + "/slide_toggle_dark")}});
    s.rule(".progressIndicator", {{"icon", staticPicture("settings_check_progress")}});

    // The pick lists' rows and the short list of the anchored panel.
    auto text = [&s](int at160, QRgb color, const char* weight) -> std::vector<std::pair<const char*, StyleValue>> {
        return {{"fontFamily", platform::ui::Fonts::SANS},
                {"fontSize", s.d(at160, at160 * 3 / 2, at160 * 2)},
                {"fontWeight", weight},
                {"color", StyleValue::rgb(color)}};
    };
    s.rule("PickerRenderer", {
                                 {"icon", staticPicture("picker_selected_item")},
                                 {"minHeight", s.d(50, 75, 100)},
                                 {"paddingLeft", s.d(12, 18, 24)},
                                 {"paddingRight", s.d(12, 18, 24)},
                                 {"gap", s.d(10, 15, 20)},
                             });
    for (const auto& [name, value] : text(16, 0x1F2933, "normal"))
        s.rule("PickerRenderer", {{name, value}});
    s.rule("FlowList", {{"skinClass", platform::ui::ClassReference::of<widgets::FlowListSkin>("FlowListSkin")}});
    s.rule(".picker", {
                          {"skinClass", platform::ui::ClassReference::of<skins::PickerListSkin>("PickerListSkin")},
                          {"rowHeight", s.d(50, 75, 100)},
                      });
    s.rule(
        "PopupContainer",
        {
            {"background", SheetPictures::phone("tiled", s.densityClass(),
                                                s.d<std::string>("popup_border_10_30_10_30", "popup_border_15_45_15_45",
                                                                 "popup_border_20_60_20_60"))},
            {"slices", s.d(numbers({10, 30, 30, 50}), numbers({15, 45, 45, 75}), numbers({20, 60, 60, 100}))},
            {"paddingLeft", s.d(4, 6, 8)},
            {"paddingRight", s.d(4, 6, 8)},
            {"paddingTop", s.d(4, 6, 8)},
            {"paddingBottom", s.d(4, 6, 8)},
            {"marginTop", s.d(10, 15, 20)},
            {"marginLeft", s.d(10, 15, 20)},
            {"marginRight", s.d(10, 15, 20)},
            {"marginBottom", s.d(4, 6, 8)},
            {"pointerTop", staticPicture("popup_pointer_bottom")},
            // The pointer overlaps the frame's line by a pixel.
            {"yTipAdjustment", -1},
        });

    // The slide-down strip of the messages that belong to no field.
    s.rule(".slidePopup", {
                              {"minHeight", s.d(40, 60, 80)},
                              {"background", SheetPictures::phone("tiled", s.densityClass(), "error_notification")},
                              {"icon", staticPicture("notification_alert")},
                              {"titleStyle", "slidePopupTitle"},
                              {"messageStyle", "slidePopupMessage"},
                              {"closeButtonStyle", "slidePopupClose"},
                              {"gap", s.d(8, 12, 16)},
                              {"paddingRight", 0},
                              {"marginBottom", 0},
                          });
    for (const auto& [name, value] : text(14, 0xFFFFFF, "bold"))
        s.rule(".slidePopupTitle", {{name, value}});
    for (const auto& [name, value] : text(14, 0xFFFFFF, "normal"))
        s.rule(".slidePopupMessage", {{name, value}});
    s.rule(".slidePopupClose", {
                                   {"icon", staticPicture("error_close")},
                                   {"paddingLeft", s.d(10, 15, 20)},
                                   {"paddingRight", s.d(10, 15, 20)},
                                   {"minHeight", s.d(40, 60, 80)},
                                   {"verticalAlign", "middle"},
                               });

    // An input's error callout: white words on the red error picture, its tip the
    // matching red pointer above or below the box (the side pointers beside it),
    // overlapping the box by one pixel so the two read as one shape.
    auto phone = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    s.rule(".errorCallout",
           {
               {"backgroundSkin", ClassReference::of<widgets::TooltipBitmapSkin>("TooltipBitmapSkin")},
               {"background",
                phone("stretched", s.d("settings_error_12_24", "settings_error_18_36", "settings_error_24_48"))},
               // Cut on all four sides: the box grows with its words in both directions.
               {"slices", s.d(numbers({12, 12, 36, 20}), numbers({18, 18, 54, 30}), numbers({24, 24, 72, 40}))},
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
