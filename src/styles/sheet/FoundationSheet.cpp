#include "styles/sheet/FoundationSheet.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/skins/ButtonBarDefaultSkin.h"
#include "platform/ui/skins/HighlightSkin.h"
#include "platform/ui/skins/ListDefaultSkin.h"
#include "platform/ui/skins/ScrollerDefaultSkin.h"
#include "platform/ui/skins/TextControlSkin.h"

namespace tivora::styles {

namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

StyleValue color(QRgb rgb)
{
    return StyleValue::rgb(rgb);
}

template <typename T> StyleValue skin(const char* name)
{
    return ClassReference::of<T>(name);
}

// The palette: ink, quiet ink, lines, fills and the one accent.
constexpr QRgb INK = 0x1F2933;
constexpr QRgb QUIET_INK = 0x52606D;
constexpr QRgb PROMPT = 0x9AA5B1;
constexpr QRgb LINE = 0xD5DAE1;
constexpr QRgb FIELD_LINE = 0xC4CCD4;
constexpr QRgb ROW_LINE = 0xE4E8EC;
constexpr QRgb PAPER = 0xFFFFFF;
constexpr QRgb CHROME = 0xEEF1F4;
constexpr QRgb PRESSED = 0xE3E8ED;
constexpr QRgb SELECTED_ROW = 0xDCEBFA;
constexpr QRgb ACCENT = 0x2B6CB0;
constexpr QRgb FOCUS = 0x70B2EE;

} // namespace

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

    // Lists and pages scroll by touch, with a thin bar while they move.
    s.rule("Scroller", {
                           {"skinClass", skin<platform::ui::ScrollerDefaultSkin>("ScrollerDefaultSkin")},
                           {"interactionMode", "touch"},
                       });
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

    s.rule("ButtonBar", {
                            {"skinClass", skin<platform::ui::ButtonBarDefaultSkin>("ButtonBarDefaultSkin")},
                            {"barColor", color(CHROME)},
                            {"borderColor", color(LINE)},
                            {"cornerRadius", s.d(8, 12, 16)},
                            {"gap", 0},
                        });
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
    s.rule("TextArea", {{"lines", 3}});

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
                                {"color", color(PAPER)},
                            });
}

} // namespace tivora::styles
