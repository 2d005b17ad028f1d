/*
 * Holds two expected lists as tables of literals: sheet pictures with their folder, density and
 * insets, and the names of style assets. The picture tables are written compactly, with one text
 * covering three densities; perDensity cuts that text up, numbersOf turns each piece into numbers,
 * and addPhone or addFlat appends the resulting rows. build joins the tables into one vector, and
 * ExpectedSheetImage::path turns a row back into a relative path. Both public lists are built on
 * the first request and handed out by reference from then on.
 */
#include "tools/ImageGenerator/ExpectedPictures.h"

#include <sstream>

namespace tivora::testing::images {

namespace {

// The position in this array ties a density to its part of an insets text: the first part belongs
// to 160, the second to 240, the third to 320. perDensity and addPhone count to 3 on their own, so
// a density added here has to be added there too, and to the texts.
constexpr int DENSITIES[] = {160, 240, 320};

// The insets of one name at 160, 240 and 320, as written "6_46 / 10_68 / 12_92"; "-"
// for a density without the picture, "" for one without insets.
struct PhoneName
{
    const char* name;
    // A blank part and "-" differ: " / - / -" keeps the picture at 160 without insets and drops it
    // at 240 and 320. A text without a slash stands for all three densities, which is why "" means
    // present everywhere with no insets.
    const char* insets;
};

// Reads the underscore-separated insets of one picture, so "10_2_10" becomes 10, 2, 10. Empty text
// gives an empty vector, which path() later writes as no suffix. The "-" marker must be sorted out
// before the call, since std::stoi throws on it.
std::vector<int> numbersOf(const std::string& text)
{
    std::vector<int> numbers;
    std::stringstream parts(text);
    std::string part;
    // Skipping empty pieces keeps a doubled or leading underscore from reaching std::stoi, which
    // throws when it finds no digits.
    while (std::getline(parts, part, '_'))
        if (!part.empty())
            numbers.push_back(std::stoi(part));
    return numbers;
}

// Splits an insets text at its slashes into trimmed parts, at least three of them, so that
// addPhone can index 0 to 2 without checking. For "6_46 / 10_68 / 12_92" the result is "6_46",
// "10_68", "12_92".
std::vector<std::string> perDensity(const char* insets)
{
    std::vector<std::string> values;
    std::stringstream parts(insets);
    std::string part;
    // std::getline yields no last part when the text ends right at a slash. A blank third part
    // therefore needs a space after the slash: "11 / 18 / " ends in a blank, while "11 / 18 /" has
    // two parts and gets 18 again from the padding below.
    while (std::getline(parts, part, '/')) {
        // The blanks around the slashes have to go, because addPhone compares a part with "-"
        // exactly. In " 10_68 " first is 1 and last is 5, so five characters are kept.
        size_t first = part.find_first_not_of(' ');
        size_t last = part.find_last_not_of(' ');
        // A part of blanks only has no first character to keep, and substr would throw on npos, so
        // it becomes empty text: a picture without insets.
        values.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    }
    // Repeats the last part for the densities not written. Empty text produced no part at all, so
    // it is filled with three empty ones.
    while (values.size() < 3)
        values.push_back(values.empty() ? "" : values.back());
    return values;
}

// Appends up to three rows per name, in the order 160, 240, 320, with the family fixed to "phone".
// The kind becomes the second folder of the path, so "static", "tiled" and "stretched" have to
// match the folder names exactly.
void addPhone(std::vector<ExpectedSheetImage>& all, const char* kind, std::initializer_list<PhoneName> names)
{
    for (const PhoneName& entry : names) {
        std::vector<std::string> insets = perDensity(entry.insets);
        // The "-" test comes before numbersOf, which cannot read that marker. A dropped density
        // leaves no row behind, so the list holds only pictures that are expected to exist.
        for (int i = 0; i < 3; ++i)
            if (insets[static_cast<size_t>(i)] != "-")
                all.push_back({"phone", kind, DENSITIES[i], entry.name, numbersOf(insets[static_cast<size_t>(i)])});
    }
}

// A name without a density folder, its insets after the last letter.
void addFlat(std::vector<ExpectedSheetImage>& all, const char* family, const char* kind,
             std::initializer_list<std::pair<const char*, const char*>> names)
{
    // The text here describes a single picture, so slashes have no meaning. std::stoi stops at the
    // first character that is not part of the number, so "11 / 18 / 21" would quietly give just
    // 11.
    for (const auto& [name, insets] : names)
        all.push_back({family, kind, std::nullopt, name, numbersOf(insets)});
}

// Collects the rows family by family: phone, common, desktop, then the pictures without folders. A
// name alone does not identify a row: settings_error is both
// phone/stretched/160/settings_error_12_24 and, at the top, settings_error_11_2_11. Only the whole
// path tells them apart.
std::vector<ExpectedSheetImage> build()
{
    std::vector<ExpectedSheetImage> all;
    addPhone(all, "static",
             {{"bulk_edit_radio_selected", ""},
              {"bulk_edit_radio_up", ""},
              {"checkbox_overdue", ""},
              {"checkbox_selected", ""},
              {"checkbox_up", ""},
              {"error_close", ""},
              {"flag_blue", ""},
              {"flag_blue_selected", ""},
              {"flag_blue_up", ""},
              {"flag_green", ""},
              {"flag_green_selected", ""},
              {"flag_green_up", ""},
              {"flag_none_selected", ""},
              {"flag_none_up", ""},
              {"flag_yellow", ""},
              {"flag_yellow_selected", ""},
              {"flag_yellow_up", ""},
              {"icon_menu_contexts", ""},
              {"icon_menu_tag", ""},
              {"icon_popup_archives", ""},
              {"icon_popup_backburner", ""},
              {"icon_popup_next", ""},
              {"icon_popup_today", ""},
              {"icon_popup_trash", ""},
              {"list_edit_down", ""},
              {"list_edit_up", ""},
              {"notification_add", ""},
              {"notification_alert", ""},
              {"notification_completed", ""},
              {"notification_deleted", ""},
              {"notification_modified", ""},
              {"picker_selected_item", ""},
              {"popup_pointer_bottom", ""},
              {"popup_pointer_left", ""},
              {"popup_pointer_right", ""},
              {"popup_pointer_top", ""},
              {"settings_check_progress", ""},
              {"settings_error_pointer_bottom", ""},
              {"settings_error_pointer_top", ""},
              {"settings_field_error_exclamation", ""},
              {"settings_warning_radio_selected", ""},
              {"settings_warning_radio_up", ""},
              {"slide_toggle_dark", ""},
              {"slide_toggle_thumb", ""},
              {"task_insert_down", ""},
              {"task_insert_up", ""},
              {"task_notes", ""},
              {"task_recurring", ""},
              {"task_recurring_instance", ""}});
    // Insets shared by several rows below, so that a change to one of these texts moves the
    // expected paths of the whole group. The half pills have one number per density, the full ones
    // two: pill_normal_up at 240 ends in _16_32, pill_normal_half_up in _18.
    const char* normalPill = "11_21 / 16_32 / 21_42";
    const char* halfPill = "11 / 18 / 21";
    const char* toggle = "10_40 / 18_57 / 20_80";
    // Spelling counts, as the name goes into the path unchanged. toggle_last_selected covers 160
    // and 240 while toggle_last_slected covers 320, so the two rows together give one picture per
    // density.
    addPhone(all, "tiled",
             {{"dark_background", " / - / -"},
              {"dark_inset_seperator", ""},
              {"dark_menu_seperator", ""},
              {"error_notification", ""},
              {"future_bar_selected", "6_46 / 10_68 / 12_92"},
              {"future_bar_up", "1_40 / 1_60 / 2_80"},
              {"future_pull_past_end", "40 / 60 / 80"},
              {"perf_texture", ""},
              {"pill_normal_half_selected", halfPill},
              {"pill_normal_half_up", halfPill},
              {"pill_normal_selected", normalPill},
              {"pill_normal_up", normalPill},
              {"pill_notification_half_selected", halfPill},
              {"pill_notification_half_up", halfPill},
              {"pill_notification_selected", normalPill},
              {"pill_notification_up", normalPill},
              {"pill_overdue_half_selected", halfPill},
              {"pill_overdue_half_up", halfPill},
              {"pill_overdue_selected", normalPill},
              {"pill_overdue_up", normalPill},
              {"popup_border", "10_30_10_30 / 15_45_15_45 / 20_60_20_60"},
              {"settings_gray_button_down", "15_43 / 22_66 / 30_86"},
              {"settings_gray_button_up", "15_43 / 22_66 / 30_86"},
              {"settings_panels_with_shadow", "19_69_19_52 / 28_105_28_79 / 38_104_38_138"},
              {"tag_selected", "10_40 / 12_63 / 20_80"},
              {"tag_up", "10_40 / 12_63 / 20_80"},
              {"textfield", "10_40 / 15_60 / 20_80"},
              {"toggle_first_selected", toggle},
              {"toggle_first_up", toggle},
              {"toggle_last_selected", "10_40 / 18_57 / -"},
              {"toggle_last_slected", "- / - / 20_80"},
              {"toggle_last_up", toggle},
              {"toggle_middle_selected", toggle},
              {"toggle_middle_up", toggle}});
    // Insets may be missing at one density only: settings_input_field gives
    // phone/stretched/160/settings_input_field without a suffix, but
    // phone/stretched/240/settings_input_field_13_34.
    addPhone(all, "stretched",
             {{"inset", "10_41_10_27 / 16_60_16_41 / 20_80_20_56"},
              {"light_gray_bar", ""},
              {"list_view_separator_line", ""},
              {"picker_bg", "10_20_110_112 / 12_33_170_174 / 20_40_218_222"},
              {"picker_with_dial", "10_20 / 15_30 / 20_40"},
              {"popup_bg_light", "10_20_54_69 / 15_30_81_104 / 20_40_108_138"},
              {"search_input_field", "15_30 / 22_46 / 30_60"},
              {"settings_error", "12_24 / 18_36 / 24_48"},
              {"settings_field_error", "12_24 / 18_36 / 24_48"},
              {"settings_input_field", " / 13_34 / 20_42"},
              {"settings_warning", "10_20 / 15_30 / 20_40"},
              {"textarea", "10_20_10_20 / 16_29_16_29 / 20_40_20_40"}});

    // Common static names: the starred ones also in the 240 and 320 folders.
    for (const auto& [name, starred] :
         std::initializer_list<std::pair<const char*, bool>>{{"icon_bulk_edit_reorder_up", false},
                                                             {"icon_filter_date_selected", false},
                                                             {"icon_filter_date_up", false},
                                                             {"icon_menu_archives", true},
                                                             {"icon_menu_backburner", true},
                                                             {"icon_menu_future", true},
                                                             {"icon_menu_inbox", true},
                                                             {"icon_menu_next", true},
                                                             {"icon_menu_notifications", true},
                                                             {"icon_menu_projects", true},
                                                             {"icon_menu_search", true},
                                                             {"icon_menu_today", true},
                                                             {"icon_menu_trash", true},
                                                             {"icon_menu_waiting", true},
                                                             {"notes", true},
                                                             {"reorder_insert_after", false},
                                                             {"reorder_insert_after_over", false},
                                                             {"repeat_task", true}}) {
        // The row without a density is added for starred names as well. "notes" thus gives
        // common/static/notes, common/static/240/notes and common/static/320/notes, and there is
        // no folder for 160.
        all.push_back({"common", "static", std::nullopt, name, {}});
        if (starred)
            for (int density : {240, 320})
                all.push_back({"common", "static", density, name, {}});
    }
    addFlat(all, "common", "tiled", {{"action_bar_bottom_background", ""}, {"future_bar_selected", "5_25"}});
    // Three pill names times four states make twelve rows, for example
    // common/tiled/pill_overdue_half_up_11. The insets depend on the state alone.
    for (const char* pill : {"normal", "notification", "overdue"})
        for (const auto& [state, insets] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"half_selected", "11"}, {"half_up", "11"}, {"selected", "11_21"}, {"up", "11_21"}})
            all.push_back(
                {"common", "tiled", std::nullopt, std::string("pill_") + pill + "_" + state, numbersOf(insets)});
    addFlat(all, "common", "stretched",
            {{"bg_lists", ""},
             {"filter_selected_background", "12_22"},
             {"glass_large", "10_2_10"},
             {"popup_background_light", "10_20_60_152"}});
    addFlat(all, "desktop", "static", {{"repeat_icon_editmode", ""}});
    addFlat(all, "desktop", "tiled", {{"menu_selected", ""}, {"repeating_tasks_banner", ""}});
    addFlat(all, "desktop", "stretched", {{"filed_under_tag", "15_25"}});

    // These pictures lie outside any family, kind or density folder, so their path is just the
    // name and its insets, as in bg_popup_solid_10_20_10. The number of insets varies from none to
    // five and is kept as written.
    std::vector<std::pair<const char*, const char*>> top = {
        {"bg_popup_pointer_solid_bottom", ""},
        {"bg_popup_pointer_solid_left", ""},
        {"bg_popup_pointer_solid_right", ""},
        {"bg_popup_pointer_solid_top", ""},
        {"bg_popup_solid", "10_20_10"},
        {"bg_tag_active", "10_10_10"},
        {"bg_tag_normal", "10_10_10"},
        {"button_bulkedit", "7_10_7"},
        {"button_bulkedit_down", "7_10_7"},
        {"button_cancel_down", "10_30_10"},
        {"button_cancel_up", "10_30_10"},
        {"button_generic", "15_10_15"},
        {"button_picker_delete_active", "10_30_10"},
        {"button_picker_delete_inactive", "10_30_10"},
        {"button_yellow_active", "10_2_10"},
        {"button_yellow_inactive", "10_2_10"},
        {"checkbox_normal_checked", ""},
        {"checkbox_red_unchecked", ""},
        {"contact_assignment_bg", "12_4_12"},
        {"future_bar_normal", "1_20_1"},
        {"future_pull_past_end", "50_12"},
        {"generic_active", "16_40_16"},
        {"help_tooltip", "12_12_36_12_12"},
        {"help_tooltip_right", "12_12_36_12_12"},
        {"icon_bulk_assign", ""},
        {"icon_bulk_edit_active", ""},
        {"icon_bulk_edit_checked", ""},
        {"icon_bulk_edit_inactive", ""},
        {"icon_bulk_edit_unchecked", ""},
        {"icon_bulk_move", ""},
        {"icon_bulk_restore", ""},
        {"icon_bulk_trash", ""},
        {"icon_detail_assign", ""},
        {"icon_detail_edit", ""},
        {"icon_detail_move", ""},
        {"icon_filter_assigned", ""},
        {"icon_filter_assigned_active", ""},
        {"icon_filter_context", ""},
        {"icon_filter_context_active", ""},
        {"icon_filter_energy", ""},
        {"icon_filter_energy_active", ""},
        {"icon_filter_flags", ""},
        {"icon_filter_flags_active", ""},
        {"icon_filter_tag", ""},
        {"icon_filter_tag_active", ""},
        {"icon_filter_time", ""},
        {"icon_filter_time_active", ""},
        {"icon_flag_popup_blue", ""},
        {"icon_flag_popup_green", ""},
        {"icon_flag_popup_none", ""},
        {"icon_flag_popup_yellow", ""},
        {"icon_glass_context", ""},
        {"icon_glass_tags", ""},
        {"icon_picker_checkmark", ""},
        {"icon_search_button", ""},
        {"light_picker_button_active", "10_30_10"},
        {"light_picker_button_inactive", "10_30_10"},
        {"paper_stack", ""},
        {"search_button", "15_4_15"},
        {"search_button_active", "15_4_15"},
        {"searchbar", "24_57"},
        {"searchfield", "15_4_15"},
        {"settings_background", ""},
        {"settings_error", "11_2_11"},
        {"settings_error_pointer_left", ""},
        {"settings_error_pointer_right", ""},
    };
    // The help icons share a prefix and have no insets, so only the section differs:
    // icon_help_inbox and so on. They come before the rows of top in the finished list.
    for (const char* section : {"archives", "backburner", "future", "inbox", "next", "notifications", "projects",
                                "search", "today", "trash", "waiting"})
        all.push_back({"", "", std::nullopt, std::string("icon_help_") + section, {}});
    for (const auto& [name, insets] : top)
        all.push_back({"", "", std::nullopt, name, numbersOf(insets)});
    return all;
}

} // namespace

// Joins the folders that are set, the name and the insets into a relative path without a file
// extension. A phone row for pill_normal_up at 160 gives phone/tiled/160/pill_normal_up_11_21.
std::string ExpectedSheetImage::path() const
{
    std::string path;
    // A missing density turns into empty text, so one test skips it together with an empty family
    // or kind, and no stray slash appears in the path.
    for (const std::string& folder : {family, kind, density ? std::to_string(*density) : std::string()})
        if (!folder.empty())
            path += folder + "/";
    path += name;
    for (int inset : insets)
        path += "_" + std::to_string(inset);
    return path;
}

// The list is built once, on the first call, and the reference stays valid until the statics are
// destroyed at exit. Callers share the one constant vector.
const std::vector<ExpectedSheetImage>& expectedSheetImages()
{
    static const std::vector<ExpectedSheetImage> ALL = build();
    return ALL;
}

// Names here are flat, with the density as a suffix instead of a folder, as in slider_thumb_240.
// Like the picture list, this one is filled on the first call and then kept.
const std::vector<std::string>& expectedStyleAssets()
{
    static const std::vector<std::string> ALL = [] {
        // The families that exist at every density, by the style objects that name them.
        const char* families[] = {"calendar_background",
                                  "calendar_backgroundDown",
                                  "calendar_backgroundSelected",
                                  "calendar_backgroundDownSelected",
                                  "calendar_backgroundDue",
                                  "calendar_backgroundDownDue",
                                  "calendar_backgroundHighlighted",
                                  "calendarHeader_background",
                                  "calendarDate_vSeparator",
                                  "calendarDate_hSeparator",
                                  "calendarPrevious_iconUp",
                                  "calendarPrevious_iconDown",
                                  "calendarNext_iconUp",
                                  "calendarNext_iconDown",
                                  "blackButton_background",
                                  "blackButton_backgroundDown",
                                  "grayButton_background",
                                  "grayButton_backgroundDown",
                                  "blueButton_background",
                                  "blueButton_backgroundDown",
                                  "searchButton_backgroundUp",
                                  "searchButton_backgroundDown",
                                  "preferenceButton_backgroundUp",
                                  "preferenceButton_backgroundDown",
                                  "preferenceButton_icon",
                                  "editButton_icon",
                                  "addButton_icon",
                                  "topBar_background",
                                  "topBarPreference_background",
                                  "bulkEdit_background",
                                  "slider_background",
                                  "slider_thumb",
                                  "preferencePanel_background",
                                  "drillDownArrow_background",
                                  "preference_background",
                                  "moveBulkButton_iconUp",
                                  "moveBulkButton_iconDown",
                                  "trashBulkButton_iconUp",
                                  "trashBulkButton_iconDown",
                                  "arrowBulkButton_iconUp",
                                  "arrowBulkButton_iconDown",
                                  "assignBulkButton_iconUp",
                                  "assignBulkButton_iconDown"};
        std::vector<std::string> names;
        // A family in the array above must exist at all three densities, because each is combined
        // with every entry of DENSITIES. One that exists at a single density belongs in the
        // separate list below.
        for (const char* family : families)
            for (int density : DENSITIES)
                names.push_back(std::string(family) + "_" + std::to_string(density));
        // These three exist at 320 only, so they are not run through DENSITIES; a row for 160 or
        // 240 would expect a picture that is not there.
        for (const char* family : {"blackButton2_background", "blackButton2_backgroundDown", "grayButton2_background"})
            names.push_back(std::string(family) + "_320");
        // An additional name beside topBar_background_320, which the loop over the families has
        // already added. Its ending does not fit the pattern of family and density, so it is
        // written out whole.
        names.push_back("topBar_background_320_b10");
        return names;
    }();
    return ALL;
}

} // namespace tivora::testing::images
