/*
 * Fills the style sheet with the look of the shared controls: app-wide defaults, scrollers, lists,
 * button bars, text inputs, buttons, the calendar's text and the success notice. declare() is the
 * entry point that AppStyleSheet calls, and it passes the same writer on to inputs() and
 * buttons(). The writer carries the density class: s.d() picks one of three values by it, and
 * SheetPictures::phone() receives it along with a picture's name. Small helpers wrap colours, cut
 * lists and skin classes as style values before they go into a rule.
 */
#include "styles/sheet/FoundationSheet.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/skins/ButtonBarDefaultSkin.h"
#include "platform/ui/skins/HighlightSkin.h"
#include "platform/ui/skins/ListDefaultSkin.h"
#include "platform/ui/skins/TextControlSkin.h"
#include "skins/FocusSkin.h"
#include "skins/IconButtonBarSkin.h"
#include "skins/InputErrorSkin.h"
#include "skins/ScrollerSkin.h"
#include "skins/TextInputSkin.h"
#include "styles/sheet/SheetPictures.h"

namespace tivora::styles {

namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

// Goes through rgb(), as StyleFields does for an unsigned field, so colours from the sheet and
// from style objects have one form.
StyleValue color(QRgb rgb)
{
    return StyleValue::rgb(rgb);
}

// Gives the same array form as StyleFields::valueOf for a list of ints, so slices look alike to a
// reader whether they come from the sheet or from a style object.
StyleValue cut(std::vector<int> slices)
{
    return std::vector<StyleValue>(slices.begin(), slices.end());
}

// The name is passed beside the type because the template cannot spell it out itself; when a skin
// class is renamed, both have to change.
template <typename T> StyleValue skin(const char* name)
{
    return ClassReference::of<T>(name);
}

// The palette: ink, quiet ink, lines, fills and the one accent.
constexpr QRgb INK = 0x1F2933;
constexpr QRgb QUIET_INK = 0x52606D;
constexpr QRgb PROMPT = 0x9AA5B1;
// Borders of lists and button bars. Text controls have FIELD_LINE and list rows the lighter
// ROW_LINE, so the three can be changed apart.
constexpr QRgb LINE = 0xD5DAE1;
constexpr QRgb FIELD_LINE = 0xC4CCD4;
constexpr QRgb ROW_LINE = 0xE4E8EC;
// Both a fill and a text colour: the background of lists and text controls, and also the text on
// gray buttons, chosen toggles, selected bar segments and the success notice. A darker value would
// change all of these together.
constexpr QRgb PAPER = 0xFFFFFF;
constexpr QRgb CHROME = 0xEEF1F4;
constexpr QRgb PRESSED = 0xE3E8ED;
constexpr QRgb SELECTED_ROW = 0xDCEBFA;
// Fills the selected segment of a button bar. Selected toggle buttons take their fill from a
// picture, so a change here does not reach them.
constexpr QRgb ACCENT = 0x2B6CB0;
constexpr QRgb FOCUS = 0x70B2EE;
// The month calendar's title and day names.
constexpr QRgb CALENDAR_TITLE = 0x333333;
constexpr QRgb CALENDAR_DAY_NAME = 0x777777;

} // namespace

// The app's sheet-styled buttons, each state from the phone pictures: the gray button
// with white text, pressed darker; a segment of a row of toggles, filled with the
// accent when selected; the check box's ring, checked when selected. Disabled, their
// text is muted.
void FoundationSheet::buttons(SheetWriter& s)
{
    // Adds the density class, so that the calls below give only the kind of picture and its name.
    auto phone = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    // The common text look. The Button and ToggleButton rules below set no font, while the
    // CheckBox rule turns bold and centred into normal and left.
    s.rule("SimpleButton", {
                               {"fontFamily", platform::ui::Fonts::SANS},
                               {"fontSize", s.d(16, 24, 32)},
                               {"fontWeight", "bold"},
                               {"color", color(INK)},
                               {"paddingLeft", s.d(12, 18, 24)},
                               {"paddingRight", s.d(12, 18, 24)},
                               {"verticalAlign", "middle"},
                               {"textAlign", "center"},
                           });
    s.rule("SimpleButton:enabled", {{"color", color(PROMPT)}});

    // Sizes are part of these names, so the name itself is chosen by density.
    const StyleValue grayUp = phone("tiled", s.d("settings_gray_button_up_15_43", "settings_gray_button_up_22_66",
                                                 "settings_gray_button_up_30_86"));
    // Carries the same numbers as the up picture at each density. That lets the pressed rules
    // below replace the background alone and leave the slices as they are.
    const StyleValue grayDown = phone("tiled", s.d("settings_gray_button_down_15_43", "settings_gray_button_down_22_66",
                                                   "settings_gray_button_down_30_86"));
    // The cuts follow the numbers in the picture names: 15_43 gives 15 and 15 + 43 = 58, 22_66
    // gives 22 and 88, 30_86 gives 30 and 116. The minimum width adds the first number once more:
    // 58 + 15 = 73, 88 + 22 = 110, 116 + 30 = 146. A picture of another size changes its name, the
    // cuts and the width together.
    s.rule("Button", {
                         {"background", grayUp},
                         {"slices", s.d(cut({15, -1, 58, -1}), cut({22, -1, 88, -1}), cut({30, -1, 116, -1}))},
                         {"minWidth", s.d(73, 110, 146)},
                         {"minHeight", s.d(36, 54, 72)},
                         {"color", color(PAPER)},
                     });
    // downSelected is a state name of its own, so it is listed beside down and selected.
    for (const char* pressed : {"Button:down", "Button:selected", "Button:downSelected"})
        s.rule(pressed, {{"background", grayDown}});
    s.rule("Button:enabled", {{"color", color(PROMPT)}});

    const StyleValue toggleUp =
        phone("tiled", s.d("toggle_middle_up_10_40", "toggle_middle_up_18_57", "toggle_middle_up_20_80"));
    // Has the same numbers as the up picture, so the slices set for ToggleButton fit both.
    const StyleValue toggleSelected = phone(
        "tiled", s.d("toggle_middle_selected_10_40", "toggle_middle_selected_18_57", "toggle_middle_selected_20_80"));
    // Cut by the same sum as the gray button: 10_40 gives 10 and 50, 18_57 gives 18 and 75, 20_80
    // gives 20 and 100.
    s.rule("ToggleButton", {
                               {"background", toggleUp},
                               {"slices", s.d(cut({10, -1, 50, -1}), cut({18, -1, 75, -1}), cut({20, -1, 100, -1}))},
                               {"minHeight", s.d(36, 54, 72)},
                               {"color", color(INK)},
                           });
    // The text turns white together with the picture; with the background alone, dark ink would
    // stay on the accent fill.
    for (const char* chosen : {"ToggleButton:down", "ToggleButton:selected", "ToggleButton:downSelected"})
        s.rule(chosen, {{"background", toggleSelected}, {"color", color(PAPER)}});

    // The icon's name holds no size, so it is the same at each density and only the density class
    // that phone() adds differs. The minimum width and height are equal, which keeps a square area
    // even without a label.
    s.rule("CheckBox", {
                           {"icon", phone("static", "checkbox_up")},
                           {"gap", s.d(8, 12, 16)},
                           {"paddingLeft", s.d(10, 15, 20)},
                           {"minWidth", s.d(44, 66, 88)},
                           {"minHeight", s.d(44, 66, 88)},
                           {"fontWeight", "normal"},
                           {"textAlign", "left"},
                       });
    // There is no rule for plain down, so pressing an unchecked box does not bring in the checked
    // icon.
    for (const char* checked : {"CheckBox:selected", "CheckBox:downSelected"})
        s.rule(checked, {{"icon", phone("static", "checkbox_selected")}});
}

// One-line inputs wear the text field picture, with the error marker over it and the
// glow around them while they hold the focus; the quick-add bar's input wears the
// search field picture, beside the bar's own raw button.
void FoundationSheet::inputs(SheetWriter& s)
{
    auto phone = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    // Replaces the skin and the focus skin that the TextControl rule gives; the paddings are set
    // there and not here. The field and its error marker have separate slices because their
    // pictures are cut differently: 10_40 gives 10 and 50, while 12_24 gives 12 and 36. The focus
    // thickness is 2 at each density, where the global rule has 2, 3 and 4.
    s.rule(
        "TextInput",
        {
            {"skinClass", skin<skins::TextInputSkin>("TextInputSkin")},
            {"background", phone("tiled", s.d("textfield_10_40", "textfield_15_60", "textfield_20_80"))},
            {"slices", s.d(cut({10, -1, 50, -1}), cut({15, -1, 75, -1}), cut({20, -1, 100, -1}))},
            {"errorSkin", skin<skins::InputErrorSkin>("InputErrorSkin")},
            {"backgroundErrorSkin", phone("stretched", s.d("settings_field_error_12_24", "settings_field_error_18_36",
                                                           "settings_field_error_24_48"))},
            {"backgroundErrorSlices", s.d(cut({12, -1, 36, -1}), cut({18, -1, 54, -1}), cut({24, -1, 72, -1}))},
            {"iconErrorSkin", phone("static", "settings_field_error_exclamation")},
            {"popupErrorSkin", "errorCallout"},
            {"focusSkin", skin<skins::FocusSkin>("FocusSkin")},
            {"focusColor", color(FOCUS)},
            {"focusThickness", 2},
            {"focusAlpha", 0.55},
            {"focusBlendMode", "normal"},
        });
    // The last two values are names resolved in different places: "inputTopBarButton" is a key of
    // the style registry, filled by StyleManagerPhone_b10, and "quickAddInput" is the selector
    // declared next, without its dot. Renaming either means changing both ends.
    s.rule("InputTopBar", {
                              {"background", phone("stretched", "light_gray_bar")},
                              {"minHeight", s.d(46, 69, 92)},
                              {"paddingLeft", s.d(8, 12, 16)},
                              {"paddingRight", s.d(8, 12, 16)},
                              {"paddingTop", s.d(7, 10, 14)},
                              {"paddingBottom", s.d(7, 10, 14)},
                              {"gap", s.d(6, 9, 12)},
                              {"rightButtonStyle", "inputTopBarButton"},
                              {"inputStyle", "quickAddInput"},
                          });
    // Brings its own picture, so it needs its own slices too: 15_30 gives 15 and 45, 22_46 gives
    // 22 and 68, 30_60 gives 30 and 90. The cuts of the TextInput rule would not fit it.
    s.rule(".quickAddInput",
           {
               {"background", phone("stretched", s.d("search_input_field_15_30", "search_input_field_22_46",
                                                     "search_input_field_30_60"))},
               {"slices", s.d(cut({15, -1, 45, -1}), cut({22, -1, 68, -1}), cut({30, -1, 90, -1}))},
               {"paddingLeft", s.d(14, 21, 28)},
               {"paddingRight", s.d(14, 21, 28)},
               {"paddingTop", s.d(7, 10, 14)},
               {"paddingBottom", s.d(7, 10, 14)},
           });
}

// Called through the table in AppStyleSheet::files(). The selectors written here and in the two
// helpers must not be declared in another sheet file.
void FoundationSheet::declare(SheetWriter& s)
{
    s.rule("global", {
                         {"fontFamily", platform::ui::Fonts::SANS},
                         {"fontSize", s.d(14, 21, 28)},
                         {"color", color(INK)},
                         {"focusColor", color(FOCUS)},
                         {"focusThickness", s.d(2, 3, 4)},
                         {"focusAlpha", 0.55},
                     });

    // Lists and pages scroll by touch, with a thin bar while they move; a focused
    // scroller glows around its whole rectangle.
    s.rule("Scroller", {
                           {"skinClass", skin<skins::ScrollerSkin>("ScrollerSkin")},
                           {"interactionMode", "touch"},
                       });
    // The three values are written out, not computed: 3 at one and a half times is 4.5 and stands
    // as 5, while the list's border of 1 would be 1.5 and stands as 1. A new size needs all three
    // chosen by hand.
    s.rule("ScrollBar", {
                            {"thumbColor", color(QUIET_INK)},
                            {"thumbAlpha", 0.6},
                            {"thumbThickness", s.d(3, 5, 6)},
                            {"thumbMargin", s.d(2, 3, 4)},
                        });

    s.rule("List", {
                       {"skinClass", skin<platform::ui::ListDefaultSkin>("ListDefaultSkin")},
                       {"backgroundColor", color(PAPER)},
                       {"borderColor", color(LINE)},
                       {"borderThickness", s.d(1, 1, 2)},
                   });
    // Text and row colours are apart from the List rule: the list paints its own background and
    // border, the row its fill, states and separator.
    s.rule("LabelItemRenderer", {
                                    {"paddingLeft", s.d(12, 18, 24)},
                                    {"paddingRight", s.d(12, 18, 24)},
                                    {"paddingTop", s.d(8, 12, 16)},
                                    {"paddingBottom", s.d(8, 12, 16)},
                                    {"minHeight", s.d(44, 66, 88)},
                                    {"backgroundColor", color(PAPER)},
                                    {"selectedColor", color(SELECTED_ROW)},
                                    {"pressedColor", color(PRESSED)},
                                    {"separatorColor", color(ROW_LINE)},
                                    {"separatorThickness", s.d(1, 1, 2)},
                                });

    // No gap, so the segments touch and read as one bar.
    s.rule("ButtonBar", {
                            {"skinClass", skin<platform::ui::ButtonBarDefaultSkin>("ButtonBarDefaultSkin")},
                            {"barColor", color(CHROME)},
                            {"borderColor", color(LINE)},
                            {"cornerRadius", s.d(8, 12, 16)},
                            {"gap", 0},
                        });
    // The fill and separator are set to null explicitly, which is a value and not the same as
    // leaving them out; only pressed and selected segments name a colour. The corner radius
    // repeats the bar's 8, 12, 16, so the two change together.
    s.rule("ButtonBarItem", {
                                {"fontSize", s.d(13, 20, 26)},
                                {"fontWeight", "bold"},
                                {"color", color(QUIET_INK)},
                                {"selectedTextColor", color(PAPER)},
                                {"selectedColor", color(ACCENT)},
                                {"pressedColor", color(PRESSED)},
                                {"backgroundColor", StyleValue::null()},
                                {"separatorColor", StyleValue::null()},
                                {"cornerRadius", s.d(8, 12, 16)},
                                {"selectionInset", s.d(2, 3, 4)},
                                {"paddingLeft", s.d(8, 12, 16)},
                                {"paddingRight", s.d(8, 12, 16)},
                                {"minHeight", s.d(36, 54, 72)},
                            });

    // Single-line inputs and text areas alike.
    s.rule("TextControl", {
                              {"skinClass", skin<platform::ui::TextControlSkin>("TextControlSkin")},
                              {"focusSkin", skin<platform::ui::HighlightSkin>("HighlightSkin")},
                              {"paddingLeft", s.d(10, 15, 20)},
                              {"paddingRight", s.d(10, 15, 20)},
                              {"paddingTop", s.d(8, 12, 16)},
                              {"paddingBottom", s.d(8, 12, 16)},
                              {"backgroundColor", color(PAPER)},
                              {"borderColor", color(FIELD_LINE)},
                              {"borderThickness", s.d(1, 1, 2)},
                              {"cornerRadius", s.d(6, 9, 12)},
                              {"promptColor", color(PROMPT)},
                          });
    // Only the line count is particular to text areas; their frame, paddings and colours come from
    // the TextControl rule.
    s.rule("TextArea", {{"lines", 3}});
    // Follows the TextControl rule, whose skins the TextInput rule in here replaces for one-line
    // inputs.
    inputs(s);

    buttons(s);
    // A row of icon toggles, the icons from the items.
    s.rule("IconButtonBar", {{"skinClass", skin<skins::IconButtonBarSkin>("IconButtonBarSkin")}});

    // The month calendar's title and the names of the days above its grid, which the
    // calendar names by these selectors.
    s.rule(".calendarMonthStyle", {
                                      {"fontFamily", platform::ui::Fonts::SANS},
                                      {"fontWeight", "bold"},
                                      {"fontSize", s.d(18, 27, 36)},
                                      {"color", color(CALENDAR_TITLE)},
                                  });
    // Names no weight, unlike the bold month title, so the day names do not ask for bold here.
    s.rule(".calendarDayStyle", {
                                    {"fontFamily", platform::ui::Fonts::SANS},
                                    {"fontSize", s.d(12, 18, 24)},
                                    {"color", color(CALENDAR_DAY_NAME)},
                                });

    // The confirmation of a change: white bold text on the notice's translucent black
    // panel, whose opacity is the notice's own.
    s.rule("SuccessNotice", {
                                {"paddingLeft", s.d(10, 15, 20)},
                                {"paddingRight", s.d(10, 15, 20)},
                                {"paddingTop", s.d(6, 9, 12)},
                                {"paddingBottom", s.d(6, 9, 12)},
                                {"fontFamily", platform::ui::Fonts::SANS},
                                {"fontSize", s.d(16, 24, 32)},
                                {"fontWeight", "bold"},
                                // Wrapped lines of bold text need air between them.
                                {"leading", s.d(3, 4, 6)},
                                {"color", color(PAPER)},
                            });
}

} // namespace tivora::styles
