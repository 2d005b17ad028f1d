/*
 * Declares the looks of the main menu, the activity list, the settings and about screens, the
 * sharing form and the account panel. One pass over the sheet writer sets them all, with sizes
 * chosen by its density class and pictures taken through SheetPictures or, for icons found by
 * selector, as direct picture references. Container rules name the styles of their parts as plain
 * strings such as "sharingPanelTitle", and the matching rules carry the same name with a leading
 * dot, so the two spellings have to change together.
 */
#include "styles/sheet/ViewsSheet.h"

#include <QRgb>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/styles/ClassReference.h"
#include "skins/ContainerBitmapSkin.h"
#include "styles/sheet/SheetPictures.h"

namespace tivora::styles {

namespace {

using platform::ui::StyleValue;

// The colours are written as red, green and blue bytes: 0x1F2933 is red 31, green 41, blue 51. The
// top byte, where QRgb keeps alpha, is left at zero.
constexpr QRgb INK = 0x1F2933;
constexpr QRgb QUIET_INK = 0x52606D;
// Set only as the "readColor" of the activity rows, where it is paler than the INK of their normal
// text.
constexpr QRgb READ_INK = 0x9AA5B1;
constexpr QRgb ERROR_INK = 0xA41D23;
constexpr QRgb PAPER = 0xFFFFFF;
// The dimmer partner of PAPER, for secondary texts on the dark grounds: version, credits, footer
// and progress.
constexpr QRgb SOFT_PAPER = 0xC4CCD4;
// Used for the prompt of the account inputs, darker than the PAPER of the typed text so the two
// can be told apart.
constexpr QRgb DARK_PROMPT = 0x8A939D;

// Makes a single list value out of plain integers.
StyleValue numbers(std::vector<int> values)
{
    // The range constructor turns each int into a StyleValue of its own, keeping the order and the
    // -1 entries: {10, -1, 50, -1} becomes a list of four.
    return std::vector<StyleValue>(values.begin(), values.end());
}

// Goes through rgb so that the value is made as a colour and not from a bare integer.
StyleValue color(QRgb rgb)
{
    return StyleValue::rgb(rgb);
}

} // namespace

// The main menu: white rows of icon, bold name and counters over a hairline; the
// settings button left of the title, the add button right of it. The activity rows:
// the entry's icon, its title with the date at the right, a quieter line below.
void ViewsSheet::declare(SheetWriter& s)
{
    // The plain auto return type drops the reference, so callers get a copy of the shared value.
    // The writer is captured by reference, which holds because the lambda is used only inside this
    // call.
    auto phone = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    // Found by selector, as the data side names them.
    auto asset = [&s](const char* name) -> StyleValue {
        // The first arg fills %1 with the density and the second fills %2 with the name, so their
        // order matters: at 240, "notification_alert" gives "phone/static/240/notification_alert".
        return platform::ui::ClassReference::picture(QString("phone/static/%1/%2").arg(s.d(160, 240, 320)).arg(name));
    };
    // This path has no density part, so all density classes use the same picture, and both menus
    // below set this one value.
    const StyleValue paper = SheetPictures::picture("common/stretched/bg_lists");

    // The project, context and tag sub-menus look like the main menu.
    for (const char* menu : {"Menu", "GroupingMenu"})
        s.rule(menu,
               {
                   {"skinClass", platform::ui::ClassReference::of<skins::ContainerBitmapSkin>("ContainerBitmapSkin")},
                   {"background", paper},
               });
    // The white comes from the list: the row rule below sets backgrounds only for its selected
    // states.
    s.rule(".menuList", {{"borderThickness", 0}, {"backgroundColor", color(PAPER)}});
    // Both row classes get identical values, so an edit here changes them together. The first
    // selected row has a key of its own but shares the picture of the others.
    for (const char* row : {"MenuRenderer", "MobileMenuRenderer"})
        s.rule(row, {
                        {"minHeight", s.d(52, 78, 104)},
                        {"paddingLeft", s.d(12, 18, 24)},
                        {"paddingRight", s.d(12, 18, 24)},
                        {"horizontalGap", s.d(12, 18, 24)},
                        {"separator", phone("stretched", "list_view_separator_line")},
                        {"backgroundSelected", SheetPictures::picture("desktop/tiled/menu_selected")},
                        {"backgroundSelectedFirst", SheetPictures::picture("desktop/tiled/menu_selected")},
                        {"useDropShadow", false},
                        {"fontFamily", platform::ui::Fonts::SANS},
                        {"fontSize", s.d(16, 24, 32)},
                        {"fontWeight", "bold"},
                        {"color", color(INK)},
                    });

    // The same ground as the menu list, in a rule of its own so that either can change alone.
    s.rule(".notificationsList", {{"borderThickness", 0}, {"backgroundColor", color(PAPER)}});
    // The three sizes are written out because no single factor gives them: the font's 15 becomes
    // 22 at 240, below 22.5, while the top padding's 11 becomes 17, above 16.5. The "h4" value
    // names the rule for the quieter line that follows.
    s.rule("NotificationRenderer", {
                                       {"minHeight", s.d(56, 84, 112)},
                                       {"paddingLeft", s.d(12, 18, 24)},
                                       {"paddingRight", s.d(12, 18, 24)},
                                       {"paddingTop", s.d(11, 17, 22)},
                                       {"gap", s.d(12, 18, 24)},
                                       {"separator", phone("stretched", "list_view_separator_line")},
                                       {"fontFamily", platform::ui::Fonts::SANS},
                                       {"fontSize", s.d(15, 22, 30)},
                                       {"fontWeight", "bold"},
                                       {"color", color(INK)},
                                       {"errorColor", color(ERROR_INK)},
                                       {"readColor", color(READ_INK)},
                                       {"h4", "notificationDetail"},
                                   });
    // Sets no weight, unlike the bold row above, and is smaller than the title: 12 against 15 at
    // 160, 24 against 30 at 320.
    s.rule(".notificationDetail", {
                                      {"fontFamily", platform::ui::Fonts::SANS},
                                      {"fontSize", s.d(12, 18, 24)},
                                      {"color", color(QUIET_INK)},
                                  });
    // The selector endings and the picture names differ in several of these five rules: Complete
    // takes "notification_completed", Trash "notification_deleted" and Edit
    // "notification_modified". Neither name can be worked out from the other.
    s.rule(".notificationIconAlert", {{"asset", asset("notification_alert")}});
    s.rule(".notificationIconAdd", {{"asset", asset("notification_add")}});
    s.rule(".notificationIconComplete", {{"asset", asset("notification_completed")}});
    s.rule(".notificationIconTrash", {{"asset", asset("notification_deleted")}});
    s.rule(".notificationIconEdit", {{"asset", asset("notification_modified")}});

    // The settings: light text on the dark panels' slate.
    s.rule("PreferencesMain", {{"background", SheetPictures::picture("phone/tiled/160/dark_background")}});
    // The gap grows with the density class, while the background picture above is the 160 one at
    // every density.
    s.rule("PreferencesMenu", {{"spacerHeight", s.d(10, 15, 20)}});
    // Light text is needed here because INK would be hard to read on the dark background.
    s.rule(".preferencesEntryAbout", {
                                         {"fontFamily", platform::ui::Fonts::SANS},
                                         {"fontSize", s.d(13, 19, 26)},
                                         {"color", color(SOFT_PAPER)},
                                     });
    // The sides and the top share one inset, 16, 24 or 32. No bottom inset is set here.
    s.rule(".aboutContent", {
                                {"paddingLeft", s.d(16, 24, 32)},
                                {"paddingRight", s.d(16, 24, 32)},
                                {"paddingTop", s.d(16, 24, 32)},
                            });
    // The largest text of these rules, twice the size of the settings' about entry: 26 against 13
    // at 160, 52 against 26 at 320.
    s.rule(".aboutName", {
                             {"fontFamily", platform::ui::Fonts::SANS},
                             {"fontSize", s.d(26, 39, 52)},
                             {"fontWeight", "bold"},
                             {"color", color(PAPER)},
                         });
    // As large as the headings below, but set apart by the softer colour and by having no bold
    // weight. Its bottom padding separates the name and version from what follows.
    s.rule(".aboutVersion", {
                                {"fontFamily", platform::ui::Fonts::SANS},
                                {"fontSize", s.d(14, 21, 28)},
                                {"color", color(SOFT_PAPER)},
                                {"paddingBottom", s.d(12, 18, 24)},
                            });
    // The space above is larger than the space below, 10 against 4 at 160 and 20 against 8 at 320,
    // so a heading reads as part of the text under it.
    s.rule(".aboutHeading", {
                                {"fontFamily", platform::ui::Fonts::SANS},
                                {"fontSize", s.d(14, 21, 28)},
                                {"fontWeight", "bold"},
                                {"color", color(PAPER)},
                                {"paddingTop", s.d(10, 15, 20)},
                                {"paddingBottom", s.d(4, 6, 8)},
                            });
    // One step smaller than the heading, 12 against 14 at 160, and in the softer colour.
    s.rule(".aboutCredit", {
                               {"fontFamily", platform::ui::Fonts::SANS},
                               {"fontSize", s.d(12, 18, 24)},
                               {"color", color(SOFT_PAPER)},
                           });
    // The sharing form on the settings' slate: a bold light heading beside the blue
    // "Save", the inputs below in the app's text field.
    s.rule(".sharingPanel", {
                                {"background", SheetPictures::picture("phone/tiled/160/dark_background")},
                                {"titleStyle", "sharingPanelTitle"},
                                {"buttonStyle", "blueButton"},
                                {"inputStyle", "sharingPanelInput"},
                                {"paddingLeft", s.d(12, 18, 24)},
                                {"paddingRight", s.d(12, 18, 24)},
                                {"paddingTop", s.d(14, 21, 28)},
                                {"paddingBottom", s.d(14, 21, 28)},
                                {"gap", s.d(12, 18, 24)},
                            });
    // Reached through the panel's "titleStyle", which holds this name without the dot.
    s.rule(".sharingPanelTitle", {
                                     {"fontFamily", platform::ui::Fonts::SANS},
                                     {"fontSize", s.d(13, 19, 26)},
                                     {"fontWeight", "bold"},
                                     {"color", color(PAPER)},
                                 });
    // Dark ink, unlike the white text of the account inputs further down. Only the text is set
    // here, with no background or slices.
    s.rule(".sharingPanelInput", {
                                     {"fontFamily", platform::ui::Fonts::SANS},
                                     {"fontSize", s.d(16, 24, 32)},
                                     {"color", color(INK)},
                                 });

    // The account panel: light words on the settings' raised panels, one for the
    // sign-in form and one for each block, with dark inputs and blue buttons. The
    // panels' pictures keep a shadow margin inside their edge, which the insets include.
    s.rule(".tivoraSync",
           {
               {"background", phone("tiled", s.d("settings_panels_with_shadow_19_69_19_52",
                                                 "settings_panels_with_shadow_28_105_28_79",
                                                 "settings_panels_with_shadow_38_104_38_138"))},
               // Round corners only: the edges and the middle repeat, so a short block
               // keeps its corners whole.
               {"slices", s.d(numbers({19, 19, 29, 112}), numbers({28, 28, 43, 171}), numbers({38, 38, 58, 224}))},
               {"paddingLeft", s.d(12, 18, 24)},
               {"paddingRight", s.d(12, 18, 24)},
               {"paddingTop", s.d(12, 18, 24)},
               {"paddingBottom", s.d(14, 21, 28)},
               {"gap", s.d(8, 12, 16)},
               {"titleStyle", "tivoraSyncTitle"},
               {"buttonStyle", "blueButton"},
               {"inputStyle", "tivoraSyncInput"},
               {"switcherStyle", "switcher"},
               {"footerStyle", "tivoraSyncFooter"},
               {"progressLabelStyle", "tivoraSyncProgress"},
               {"fontFamily", platform::ui::Fonts::SANS},
               {"fontSize", s.d(14, 21, 28)},
               {"color", color(PAPER)},
           });
    // The same values as the sharing form's title, in a separate rule: a change meant for both
    // headings has to be made twice.
    s.rule(".tivoraSyncTitle", {
                                   {"fontFamily", platform::ui::Fonts::SANS},
                                   {"fontSize", s.d(13, 19, 26)},
                                   {"fontWeight", "bold"},
                                   {"color", color(PAPER)},
                               });
    // Footer and progress label hold equal values but are named by different keys of the panel,
    // "footerStyle" and "progressLabelStyle", so each can be changed without the other.
    s.rule(".tivoraSyncFooter", {
                                    {"fontFamily", platform::ui::Fonts::SANS},
                                    {"fontSize", s.d(12, 18, 24)},
                                    {"color", color(SOFT_PAPER)},
                                });
    s.rule(".tivoraSyncProgress", {
                                      {"fontFamily", platform::ui::Fonts::SANS},
                                      {"fontSize", s.d(12, 18, 24)},
                                      {"color", color(SOFT_PAPER)},
                                  });
    // The background and the slices are picked by the same density class and have to stay in step:
    // at 240, "phone/stretched/240/settings_input_field_13_34" goes with {13, -1, 47, -1}. The
    // picture names differ between densities, so replacing one picture means checking its own
    // slice list as well.
    s.rule(".tivoraSyncInput",
           {
               {"background", phone("stretched", s.d("settings_input_field", "settings_input_field_13_34",
                                                     "settings_input_field_20_42"))},
               {"slices", s.d(numbers({10, -1, 50, -1}), numbers({13, -1, 47, -1}), numbers({20, -1, 62, -1}))},
               {"color", color(PAPER)},
               {"promptColor", color(DARK_PROMPT)},
           });
}

} // namespace tivora::styles
