#include "styles/sheet/TaskListSheet.h"

#include <string>
#include <vector>

#include "platform/ui/Fonts.h"
#include "styles/sheet/SheetPictures.h"

namespace tivora::styles {

namespace {

using platform::ui::StyleValue;

StyleValue numbers(std::vector<int> values)
{
    return std::vector<StyleValue>(values.begin(), values.end());
}

} // namespace

void TaskListSheet::declare(SheetWriter& s)
{
    auto tiled = [&s](const std::string& name) { return SheetPictures::phone("tiled", s.densityClass(), name); };

    // The Future strip's day cell, as high as the strip's bars: the label centred over
    // its count badge; the chosen day on the accent bar.
    s.rule(
        "FutureRenderer",
        {
            {"background", tiled(s.d<std::string>("future_bar_up_1_40", "future_bar_up_1_60", "future_bar_up_2_80"))},
            {"slices", s.d(numbers({1, -1, 41, -1}), numbers({1, -1, 61, -1}), numbers({2, -1, 82, -1}))},
            {"horizontalAlign", "center"},
            {"paddingLeft", s.d(8, 12, 16)},
            {"paddingRight", s.d(8, 12, 16)},
            {"paddingTop", s.d(5, 8, 10)},
            {"paddingBottom", s.d(3, 5, 6)},
            {"gap", s.d(2, 3, 4)},
            {"minWidth", s.d(72, 108, 144)},
            {"minHeight", s.d(48, 72, 96)},
            {"drawHitArea", true},
            {"fontFamily", platform::ui::Fonts::SANS},
            {"fontSize", s.d(12, 18, 24)},
            {"fontWeight", "bold"},
            {"color", StyleValue::rgb(0x4A5361)},
        });
    s.rule("FutureRenderer:selected",
           {
               {"background", tiled(s.d<std::string>("future_bar_selected_6_46", "future_bar_selected_10_68",
                                                     "future_bar_selected_12_92"))},
               {"slices", s.d(numbers({6, -1, 52, -1}), numbers({10, -1, 78, -1}), numbers({12, -1, 104, -1}))},
               {"color", StyleValue::rgb(0xFFFFFF)},
           });

    // The task lists of the list screens: white under their rows, no frame.
    s.rule(".taskList", {{"borderThickness", 0}, {"backgroundColor", StyleValue::rgb(0xFFFFFF)}});

    rows(s);
}

// The task rows: the title in ink, quieter once done, over a hairline; the inbox
// source and the detail texts in the smaller grey "taskRowDetail" text.
void TaskListSheet::rows(SheetWriter& s)
{
    auto picture = [&s](const char* kind, const char* name) {
        return SheetPictures::phone(kind, s.densityClass(), name);
    };
    s.rule("TaskSimpleRenderer", {
                                     {"paddingLeft", s.d(4, 6, 8)},
                                     {"paddingRight", s.d(8, 12, 16)},
                                     {"paddingTop", s.d(4, 6, 8)},
                                     {"gap", s.d(6, 9, 12)},
                                     {"minHeight", s.d(44, 66, 88)},
                                     {"fontFamily", platform::ui::Fonts::SANS},
                                     {"fontSize", s.d(15, 22, 30)},
                                     {"fontWeight", "bold"},
                                     {"color", StyleValue::rgb(0x1F2933)},
                                     {"selectedColor", StyleValue::rgb(0x9AA5B1)},
                                     {"separator", picture("stretched", "list_view_separator_line")},
                                     {"notesIcon", picture("static", "task_notes")},
                                     {"listRollOver", false},
                                     {"overColor", StyleValue::rgb(0xEEF1F4)},
                                     {"interactionMode", "touch"},
                                     {"h4", "taskRowDetail"},
                                 });
    // The inbox rows name their source in the detail text.
    for (const char* inbox : {"TaskInboxRenderer", "MobileTaskInboxRenderer"})
        s.rule(inbox, {{"h4", "taskRowDetail"}});
    // The detail rows: the overdue pill, the repeating icons; the narrow rows are two
    // lines high.
    for (const char* detail : {"TaskRenderer", "TaskRendererNarrow", "TaskTrashRendererNarrow"})
        s.rule(detail, {
                           {"h4", "taskRowDetail"},
                           {"duePill", "duePill"},
                           {"recurringIcon", picture("static", "task_recurring")},
                           {"instanceRecurringIcon", picture("static", "task_recurring_instance")},
                       });
    for (const char* narrow : {"TaskRendererNarrow", "TaskTrashRendererNarrow"})
        s.rule(narrow, {
                           {"minHeight", s.d(56, 84, 112)},
                           {"paddingTop", s.d(6, 9, 12)},
                           {"verticalGap", s.d(2, 3, 4)},
                       });
    // The flags of the codes 1, 2 and 3.
    s.rule(".flagTypeA", {{"asset", picture("static", "flag_blue")}});
    s.rule(".flagTypeB", {{"asset", picture("static", "flag_green")}});
    s.rule(".flagTypeC", {{"asset", picture("static", "flag_yellow")}});
    s.rule(".taskRowDetail", {
                                 {"fontFamily", platform::ui::Fonts::SANS},
                                 {"fontSize", s.d(12, 18, 24)},
                                 {"fontWeight", "normal"},
                                 {"color", StyleValue::rgb(0x777E89)},
                             });
    // The insert button takes the row's full height; its mark sits in the middle.
    s.rule(".insertButtonTaskRenderer", {
                                            {"icon", picture("static", "task_insert_up")},
                                            {"minWidth", s.d(44, 66, 88)},
                                            {"minHeight", s.d(44, 66, 88)},
                                            {"paddingLeft", s.d(6, 9, 12)},
                                            {"paddingRight", s.d(6, 9, 12)},
                                            {"verticalAlign", "middle"},
                                        });
    s.rule(".insertButtonTaskRenderer:down", {{"icon", picture("static", "task_insert_down")}});
}

} // namespace tivora::styles
