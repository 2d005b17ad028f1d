/*
 * Names the app's pictures as static fields that the style classes point to. A style's constructor
 * gives the 160, 240 and 320 fields of a family to byDensity and keeps the pointer it gets back.
 * When that style field is later read by name, StyleFields passes the picture to styleValueOf for
 * the value to return. Static members keep one address for the whole run, so the kept pointers
 * need no owner. A new picture needs its declaration here, its definition and its place in all(),
 * which follows the order of declaration.
 */
#pragma once

#include <vector>

#include "platform/ui/styles/StyleValue.h"
#include "ui/model/ImageClassRef.h"

namespace tivora::styles {

// The pictures of the raw components' style objects, one field a picture: the family,
// an underscore and the density ("blackButton_background_240"). Most families exist at
// 160, 240 and 320; three only at 320, and the top bar has a second 320 picture. A style
// object holds a pointer to one of these fields, never a picture: each component makes
// its own instance, a Bitmap that shares the one decoded image of the picture.
class StyleAssets
{
public:
    // Calendar day cells.
    static const ui::ImageClassRef calendar_background_160;
    // PerDensity takes the fields of a family by position: 160, 240, 320. A swapped pair still
    // compiles and gives one density the picture of another.
    static const ui::ImageClassRef calendar_background_240;
    static const ui::ImageClassRef calendar_background_320;
    // The plain, the selected and the due cell each have a Down picture of their own. The
    // highlighted cell has none, so a style finds no matching field for it when it is pressed.
    static const ui::ImageClassRef calendar_backgroundDown_160;
    static const ui::ImageClassRef calendar_backgroundDown_240;
    static const ui::ImageClassRef calendar_backgroundDown_320;
    static const ui::ImageClassRef calendar_backgroundSelected_160;
    static const ui::ImageClassRef calendar_backgroundSelected_240;
    static const ui::ImageClassRef calendar_backgroundSelected_320;
    static const ui::ImageClassRef calendar_backgroundDownSelected_160;
    static const ui::ImageClassRef calendar_backgroundDownSelected_240;
    static const ui::ImageClassRef calendar_backgroundDownSelected_320;
    // No field joins Due with Selected: a style for a day that is both has to choose one of the
    // two families.
    static const ui::ImageClassRef calendar_backgroundDue_160;
    static const ui::ImageClassRef calendar_backgroundDue_240;
    static const ui::ImageClassRef calendar_backgroundDue_320;
    static const ui::ImageClassRef calendar_backgroundDownDue_160;
    static const ui::ImageClassRef calendar_backgroundDownDue_240;
    static const ui::ImageClassRef calendar_backgroundDownDue_320;
    static const ui::ImageClassRef calendar_backgroundHighlighted_160;
    static const ui::ImageClassRef calendar_backgroundHighlighted_240;
    static const ui::ImageClassRef calendar_backgroundHighlighted_320;
    // The month calendar.
    static const ui::ImageClassRef calendarHeader_background_160;
    static const ui::ImageClassRef calendarHeader_background_240;
    static const ui::ImageClassRef calendarHeader_background_320;
    // The v and h separators are separate families, so each needs its own choice by density.
    static const ui::ImageClassRef calendarDate_vSeparator_160;
    static const ui::ImageClassRef calendarDate_vSeparator_240;
    static const ui::ImageClassRef calendarDate_vSeparator_320;
    static const ui::ImageClassRef calendarDate_hSeparator_160;
    static const ui::ImageClassRef calendarDate_hSeparator_240;
    static const ui::ImageClassRef calendarDate_hSeparator_320;
    // The calendar's arrows.
    static const ui::ImageClassRef calendarPrevious_iconUp_160;
    // An arrow has an Up and a Down icon but no background family here, and the previous and next
    // arrows have fields of their own.
    static const ui::ImageClassRef calendarPrevious_iconUp_240;
    static const ui::ImageClassRef calendarPrevious_iconUp_320;
    static const ui::ImageClassRef calendarPrevious_iconDown_160;
    static const ui::ImageClassRef calendarPrevious_iconDown_240;
    static const ui::ImageClassRef calendarPrevious_iconDown_320;
    static const ui::ImageClassRef calendarNext_iconUp_160;
    static const ui::ImageClassRef calendarNext_iconUp_240;
    static const ui::ImageClassRef calendarNext_iconUp_320;
    static const ui::ImageClassRef calendarNext_iconDown_160;
    static const ui::ImageClassRef calendarNext_iconDown_240;
    static const ui::ImageClassRef calendarNext_iconDown_320;
    // Picture buttons.
    static const ui::ImageClassRef blackButton_background_160;
    static const ui::ImageClassRef blackButton_background_240;
    static const ui::ImageClassRef blackButton_background_320;
    // The plain and the Down picture are chosen separately, so a style has to take both at one
    // density: blackButton_background_240 goes with blackButton_backgroundDown_240.
    static const ui::ImageClassRef blackButton_backgroundDown_160;
    static const ui::ImageClassRef blackButton_backgroundDown_240;
    static const ui::ImageClassRef blackButton_backgroundDown_320;
    // At 320 only, though the edit, list and settings bars name the key "blackButton2" at every
    // density. A style built on this family therefore needs other fields for 160 and 240.
    static const ui::ImageClassRef blackButton2_background_320;
    static const ui::ImageClassRef blackButton2_backgroundDown_320;
    // The registry also has a "lightGrayButton" entry, but no family of that name is declared
    // here.
    static const ui::ImageClassRef grayButton_background_160;
    static const ui::ImageClassRef grayButton_background_240;
    static const ui::ImageClassRef grayButton_background_320;
    static const ui::ImageClassRef grayButton_backgroundDown_160;
    static const ui::ImageClassRef grayButton_backgroundDown_240;
    static const ui::ImageClassRef grayButton_backgroundDown_320;
    // At 320 only, like blackButton2, but without a Down field beside it: a pressed look has to
    // come from another family.
    static const ui::ImageClassRef grayButton2_background_320;
    static const ui::ImageClassRef blueButton_background_160;
    static const ui::ImageClassRef blueButton_background_240;
    static const ui::ImageClassRef blueButton_background_320;
    static const ui::ImageClassRef blueButton_backgroundDown_160;
    static const ui::ImageClassRef blueButton_backgroundDown_240;
    static const ui::ImageClassRef blueButton_backgroundDown_320;
    // The search and preference buttons say backgroundUp where the black, gray and blue ones say
    // plain background. The Down fields are spelled alike in all five.
    static const ui::ImageClassRef searchButton_backgroundUp_160;
    static const ui::ImageClassRef searchButton_backgroundUp_240;
    static const ui::ImageClassRef searchButton_backgroundUp_320;
    static const ui::ImageClassRef searchButton_backgroundDown_160;
    static const ui::ImageClassRef searchButton_backgroundDown_240;
    static const ui::ImageClassRef searchButton_backgroundDown_320;
    static const ui::ImageClassRef preferenceButton_backgroundUp_160;
    static const ui::ImageClassRef preferenceButton_backgroundUp_240;
    static const ui::ImageClassRef preferenceButton_backgroundUp_320;
    static const ui::ImageClassRef preferenceButton_backgroundDown_160;
    static const ui::ImageClassRef preferenceButton_backgroundDown_240;
    static const ui::ImageClassRef preferenceButton_backgroundDown_320;
    // Button icons.
    static const ui::ImageClassRef preferenceButton_icon_160;
    // The preference, edit and add icons have one picture a density, with no Up and Down pair, so
    // a pressed button has no second icon to change to here.
    static const ui::ImageClassRef preferenceButton_icon_240;
    static const ui::ImageClassRef preferenceButton_icon_320;
    static const ui::ImageClassRef editButton_icon_160;
    static const ui::ImageClassRef editButton_icon_240;
    static const ui::ImageClassRef editButton_icon_320;
    static const ui::ImageClassRef addButton_icon_160;
    static const ui::ImageClassRef addButton_icon_240;
    static const ui::ImageClassRef addButton_icon_320;
    // Bars.
    static const ui::ImageClassRef topBar_background_160;
    // TopBarStyles chooses among the three plain top bar pictures first. A bar that then calls
    // setTallBarAt320 keeps the choice at 160 and 240 and trades the 320 one for the _b10 picture.
    static const ui::ImageClassRef topBar_background_240;
    static const ui::ImageClassRef topBar_background_320;
    // Goes with a minimum height of 110, where the plain 320 picture goes with 90. setTallBarAt320
    // sets the picture, the height and the top padding together, so a change of this picture's
    // height belongs there too.
    static const ui::ImageClassRef topBar_background_320_b10;
    // TopBarPreferenceStyles points here at 160 and 240, and to topBar_background_320_b10 at 320.
    static const ui::ImageClassRef topBarPreference_background_160;
    static const ui::ImageClassRef topBarPreference_background_240;
    static const ui::ImageClassRef topBarPreference_background_320;
    static const ui::ImageClassRef bulkEdit_background_160;
    static const ui::ImageClassRef bulkEdit_background_240;
    static const ui::ImageClassRef bulkEdit_background_320;
    // The slider.
    static const ui::ImageClassRef slider_background_160;
    static const ui::ImageClassRef slider_background_240;
    static const ui::ImageClassRef slider_background_320;
    // The thumb has one picture a density, with no Down field beside it.
    static const ui::ImageClassRef slider_thumb_160;
    static const ui::ImageClassRef slider_thumb_240;
    static const ui::ImageClassRef slider_thumb_320;
    // Settings rows.
    static const ui::ImageClassRef preferencePanel_background_160;
    static const ui::ImageClassRef preferencePanel_background_240;
    static const ui::ImageClassRef preferencePanel_background_320;
    static const ui::ImageClassRef drillDownArrow_background_160;
    static const ui::ImageClassRef drillDownArrow_background_240;
    static const ui::ImageClassRef drillDownArrow_background_320;
    static const ui::ImageClassRef preference_background_160;
    static const ui::ImageClassRef preference_background_240;
    static const ui::ImageClassRef preference_background_320;
    // Bulk edit icons.
    static const ui::ImageClassRef moveBulkButton_iconUp_160;
    // The bulk icons come in Up and Down pairs, unlike the single icons of the preference, edit
    // and add buttons, so a style makes two density choices for each icon.
    static const ui::ImageClassRef moveBulkButton_iconUp_240;
    static const ui::ImageClassRef moveBulkButton_iconUp_320;
    static const ui::ImageClassRef moveBulkButton_iconDown_160;
    static const ui::ImageClassRef moveBulkButton_iconDown_240;
    static const ui::ImageClassRef moveBulkButton_iconDown_320;
    static const ui::ImageClassRef trashBulkButton_iconUp_160;
    static const ui::ImageClassRef trashBulkButton_iconUp_240;
    static const ui::ImageClassRef trashBulkButton_iconUp_320;
    static const ui::ImageClassRef trashBulkButton_iconDown_160;
    static const ui::ImageClassRef trashBulkButton_iconDown_240;
    static const ui::ImageClassRef trashBulkButton_iconDown_320;
    static const ui::ImageClassRef arrowBulkButton_iconUp_160;
    static const ui::ImageClassRef arrowBulkButton_iconUp_240;
    static const ui::ImageClassRef arrowBulkButton_iconUp_320;
    static const ui::ImageClassRef arrowBulkButton_iconDown_160;
    static const ui::ImageClassRef arrowBulkButton_iconDown_240;
    static const ui::ImageClassRef arrowBulkButton_iconDown_320;
    static const ui::ImageClassRef assignBulkButton_iconUp_160;
    static const ui::ImageClassRef assignBulkButton_iconUp_240;
    static const ui::ImageClassRef assignBulkButton_iconUp_320;
    static const ui::ImageClassRef assignBulkButton_iconDown_160;
    static const ui::ImageClassRef assignBulkButton_iconDown_240;
    // The last field in the order of declaration, and so the last entry of all(). A family added
    // below it goes to the end of that list too.
    static const ui::ImageClassRef assignBulkButton_iconDown_320;

    // Every field above, in this order.
    static const std::vector<const ui::ImageClassRef*>& all();
    // What a style reads for a picture: a class whose instance is a Bitmap of it. One
    // value a picture for the life of the app, so that reading it makes nothing.
    static const platform::ui::StyleValue& styleValueOf(const ui::ImageClassRef& picture);
};

} // namespace tivora::styles
