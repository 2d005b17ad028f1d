/*
 * Defines the style pictures as named references, lists them all, and turns one into a style value
 * when asked. Style objects hold pointers to these definitions, chosen by density, so a picture is
 * identified by its address and not by its name. styleValueOf reads the asset name from the
 * reference, wraps it in a class reference whose factory builds a Bitmap, and keeps the value in a
 * map under that address. A new picture needs its declaration, a definition here and an entry in
 * all(); styleValueOf needs no change, since it works from whatever reference it is given.
 */
#include "styles/StyleAssets.h"

#include <map>
#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/EmbeddedPictures.h"

namespace tivora::styles {

// In these definitions the string repeats the member's name, and the string is what the asset
// lookup depends on. The compiler can't check it: a misspelt one still builds, and the mistake
// shows only when the picture is looked up. Renaming a member alone leaves the lookup as it was,
// while changing the string asks for another asset. The number at the end is the density class,
// matching the at160, at240 and at320 slots of PerDensity.
const ui::ImageClassRef StyleAssets::calendar_background_160{"calendar_background_160"};
const ui::ImageClassRef StyleAssets::calendar_background_240{"calendar_background_240"};
const ui::ImageClassRef StyleAssets::calendar_background_320{"calendar_background_320"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDown_160{"calendar_backgroundDown_160"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDown_240{"calendar_backgroundDown_240"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDown_320{"calendar_backgroundDown_320"};
const ui::ImageClassRef StyleAssets::calendar_backgroundSelected_160{"calendar_backgroundSelected_160"};
const ui::ImageClassRef StyleAssets::calendar_backgroundSelected_240{"calendar_backgroundSelected_240"};
const ui::ImageClassRef StyleAssets::calendar_backgroundSelected_320{"calendar_backgroundSelected_320"};
// In the combined names Down comes before Selected or Due, so the partner of
// calendar_backgroundSelected_240 is calendar_backgroundDownSelected_240.
const ui::ImageClassRef StyleAssets::calendar_backgroundDownSelected_160{"calendar_backgroundDownSelected_160"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDownSelected_240{"calendar_backgroundDownSelected_240"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDownSelected_320{"calendar_backgroundDownSelected_320"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDue_160{"calendar_backgroundDue_160"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDue_240{"calendar_backgroundDue_240"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDue_320{"calendar_backgroundDue_320"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDownDue_160{"calendar_backgroundDownDue_160"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDownDue_240{"calendar_backgroundDownDue_240"};
const ui::ImageClassRef StyleAssets::calendar_backgroundDownDue_320{"calendar_backgroundDownDue_320"};
// Unlike the plain, selected and due backgrounds, the highlighted one has no Down partner, so code
// that pairs each background with a Down picture needs a separate case for it.
const ui::ImageClassRef StyleAssets::calendar_backgroundHighlighted_160{"calendar_backgroundHighlighted_160"};
const ui::ImageClassRef StyleAssets::calendar_backgroundHighlighted_240{"calendar_backgroundHighlighted_240"};
const ui::ImageClassRef StyleAssets::calendar_backgroundHighlighted_320{"calendar_backgroundHighlighted_320"};
const ui::ImageClassRef StyleAssets::calendarHeader_background_160{"calendarHeader_background_160"};
const ui::ImageClassRef StyleAssets::calendarHeader_background_240{"calendarHeader_background_240"};
const ui::ImageClassRef StyleAssets::calendarHeader_background_320{"calendarHeader_background_320"};
const ui::ImageClassRef StyleAssets::calendarDate_vSeparator_160{"calendarDate_vSeparator_160"};
const ui::ImageClassRef StyleAssets::calendarDate_vSeparator_240{"calendarDate_vSeparator_240"};
const ui::ImageClassRef StyleAssets::calendarDate_vSeparator_320{"calendarDate_vSeparator_320"};
const ui::ImageClassRef StyleAssets::calendarDate_hSeparator_160{"calendarDate_hSeparator_160"};
const ui::ImageClassRef StyleAssets::calendarDate_hSeparator_240{"calendarDate_hSeparator_240"};
const ui::ImageClassRef StyleAssets::calendarDate_hSeparator_320{"calendarDate_hSeparator_320"};
// The iconUp and iconDown sets have one picture for each density, the shape that a pair of
// PerDensity tables takes. The slots of such a table are filled by position, so the order 160,
// 240, 320 must be kept: all the pictures have the same type, and a swapped pair would compile and
// show the wrong size.
const ui::ImageClassRef StyleAssets::calendarPrevious_iconUp_160{"calendarPrevious_iconUp_160"};
const ui::ImageClassRef StyleAssets::calendarPrevious_iconUp_240{"calendarPrevious_iconUp_240"};
const ui::ImageClassRef StyleAssets::calendarPrevious_iconUp_320{"calendarPrevious_iconUp_320"};
const ui::ImageClassRef StyleAssets::calendarPrevious_iconDown_160{"calendarPrevious_iconDown_160"};
const ui::ImageClassRef StyleAssets::calendarPrevious_iconDown_240{"calendarPrevious_iconDown_240"};
const ui::ImageClassRef StyleAssets::calendarPrevious_iconDown_320{"calendarPrevious_iconDown_320"};
const ui::ImageClassRef StyleAssets::calendarNext_iconUp_160{"calendarNext_iconUp_160"};
const ui::ImageClassRef StyleAssets::calendarNext_iconUp_240{"calendarNext_iconUp_240"};
const ui::ImageClassRef StyleAssets::calendarNext_iconUp_320{"calendarNext_iconUp_320"};
const ui::ImageClassRef StyleAssets::calendarNext_iconDown_160{"calendarNext_iconDown_160"};
const ui::ImageClassRef StyleAssets::calendarNext_iconDown_240{"calendarNext_iconDown_240"};
const ui::ImageClassRef StyleAssets::calendarNext_iconDown_320{"calendarNext_iconDown_320"};
const ui::ImageClassRef StyleAssets::blackButton_background_160{"blackButton_background_160"};
const ui::ImageClassRef StyleAssets::blackButton_background_240{"blackButton_background_240"};
const ui::ImageClassRef StyleAssets::blackButton_background_320{"blackButton_background_320"};
const ui::ImageClassRef StyleAssets::blackButton_backgroundDown_160{"blackButton_backgroundDown_160"};
const ui::ImageClassRef StyleAssets::blackButton_backgroundDown_240{"blackButton_backgroundDown_240"};
const ui::ImageClassRef StyleAssets::blackButton_backgroundDown_320{"blackButton_backgroundDown_320"};
// These two exist for 320 alone. A PerDensity table that uses them must name other pictures for
// 160 and 240, because a pointer slot left out at the end of the braces becomes null, and a slot
// left out at the front would shift the 320 picture into the 160 place.
const ui::ImageClassRef StyleAssets::blackButton2_background_320{"blackButton2_background_320"};
const ui::ImageClassRef StyleAssets::blackButton2_backgroundDown_320{"blackButton2_backgroundDown_320"};
const ui::ImageClassRef StyleAssets::grayButton_background_160{"grayButton_background_160"};
const ui::ImageClassRef StyleAssets::grayButton_background_240{"grayButton_background_240"};
const ui::ImageClassRef StyleAssets::grayButton_background_320{"grayButton_background_320"};
const ui::ImageClassRef StyleAssets::grayButton_backgroundDown_160{"grayButton_backgroundDown_160"};
const ui::ImageClassRef StyleAssets::grayButton_backgroundDown_240{"grayButton_backgroundDown_240"};
const ui::ImageClassRef StyleAssets::grayButton_backgroundDown_320{"grayButton_backgroundDown_320"};
// Also for 320 alone, and without a Down partner, so a style that uses it has to take its pressed
// picture from another set or keep this one.
const ui::ImageClassRef StyleAssets::grayButton2_background_320{"grayButton2_background_320"};
const ui::ImageClassRef StyleAssets::blueButton_background_160{"blueButton_background_160"};
const ui::ImageClassRef StyleAssets::blueButton_background_240{"blueButton_background_240"};
const ui::ImageClassRef StyleAssets::blueButton_background_320{"blueButton_background_320"};
const ui::ImageClassRef StyleAssets::blueButton_backgroundDown_160{"blueButton_backgroundDown_160"};
const ui::ImageClassRef StyleAssets::blueButton_backgroundDown_240{"blueButton_backgroundDown_240"};
const ui::ImageClassRef StyleAssets::blueButton_backgroundDown_320{"blueButton_backgroundDown_320"};
// InputTopBarButtonStyles takes these six for its UP and DOWN tables, so they dress the submit
// button of the quick-add bar. On a density class other than 240 and 320 that button starts with
// searchButton_backgroundUp_160.
const ui::ImageClassRef StyleAssets::searchButton_backgroundUp_160{"searchButton_backgroundUp_160"};
const ui::ImageClassRef StyleAssets::searchButton_backgroundUp_240{"searchButton_backgroundUp_240"};
const ui::ImageClassRef StyleAssets::searchButton_backgroundUp_320{"searchButton_backgroundUp_320"};
const ui::ImageClassRef StyleAssets::searchButton_backgroundDown_160{"searchButton_backgroundDown_160"};
const ui::ImageClassRef StyleAssets::searchButton_backgroundDown_240{"searchButton_backgroundDown_240"};
const ui::ImageClassRef StyleAssets::searchButton_backgroundDown_320{"searchButton_backgroundDown_320"};
// LightGrayButtonStyles uses these backgrounds. PreferenceButtonStyles sets only the icon from the
// set below and leaves its background to its base class, so a change to these six pictures shows
// on the light gray button.
const ui::ImageClassRef StyleAssets::preferenceButton_backgroundUp_160{"preferenceButton_backgroundUp_160"};
const ui::ImageClassRef StyleAssets::preferenceButton_backgroundUp_240{"preferenceButton_backgroundUp_240"};
const ui::ImageClassRef StyleAssets::preferenceButton_backgroundUp_320{"preferenceButton_backgroundUp_320"};
const ui::ImageClassRef StyleAssets::preferenceButton_backgroundDown_160{"preferenceButton_backgroundDown_160"};
const ui::ImageClassRef StyleAssets::preferenceButton_backgroundDown_240{"preferenceButton_backgroundDown_240"};
const ui::ImageClassRef StyleAssets::preferenceButton_backgroundDown_320{"preferenceButton_backgroundDown_320"};
// PreferenceButtonStyles picks one of these in its constructor and has no state hook of its own,
// which is why there are no Up and Down versions.
const ui::ImageClassRef StyleAssets::preferenceButton_icon_160{"preferenceButton_icon_160"};
const ui::ImageClassRef StyleAssets::preferenceButton_icon_240{"preferenceButton_icon_240"};
const ui::ImageClassRef StyleAssets::preferenceButton_icon_320{"preferenceButton_icon_320"};
const ui::ImageClassRef StyleAssets::editButton_icon_160{"editButton_icon_160"};
const ui::ImageClassRef StyleAssets::editButton_icon_240{"editButton_icon_240"};
const ui::ImageClassRef StyleAssets::editButton_icon_320{"editButton_icon_320"};
const ui::ImageClassRef StyleAssets::addButton_icon_160{"addButton_icon_160"};
const ui::ImageClassRef StyleAssets::addButton_icon_240{"addButton_icon_240"};
const ui::ImageClassRef StyleAssets::addButton_icon_320{"addButton_icon_320"};
const ui::ImageClassRef StyleAssets::topBar_background_160{"topBar_background_160"};
const ui::ImageClassRef StyleAssets::topBar_background_240{"topBar_background_240"};
const ui::ImageClassRef StyleAssets::topBar_background_320{"topBar_background_320"};
// A second picture for 320, with its suffix after the density. PerDensity has one slot for 320, so
// a table can hold either this or topBar_background_320, and the choice has to be made where the
// table is written. Code that reads the density from the end of a name would not find it here.
const ui::ImageClassRef StyleAssets::topBar_background_320_b10{"topBar_background_320_b10"};
const ui::ImageClassRef StyleAssets::topBarPreference_background_160{"topBarPreference_background_160"};
const ui::ImageClassRef StyleAssets::topBarPreference_background_240{"topBarPreference_background_240"};
const ui::ImageClassRef StyleAssets::topBarPreference_background_320{"topBarPreference_background_320"};
const ui::ImageClassRef StyleAssets::bulkEdit_background_160{"bulkEdit_background_160"};
const ui::ImageClassRef StyleAssets::bulkEdit_background_240{"bulkEdit_background_240"};
const ui::ImageClassRef StyleAssets::bulkEdit_background_320{"bulkEdit_background_320"};
// SliderStyles takes one track and one thumb from these two sets when it is constructed. It puts
// the track in the inherited background field and the thumb in its own field, which its table of
// fields makes available as "thumb".
const ui::ImageClassRef StyleAssets::slider_background_160{"slider_background_160"};
const ui::ImageClassRef StyleAssets::slider_background_240{"slider_background_240"};
const ui::ImageClassRef StyleAssets::slider_background_320{"slider_background_320"};
const ui::ImageClassRef StyleAssets::slider_thumb_160{"slider_thumb_160"};
const ui::ImageClassRef StyleAssets::slider_thumb_240{"slider_thumb_240"};
const ui::ImageClassRef StyleAssets::slider_thumb_320{"slider_thumb_320"};
const ui::ImageClassRef StyleAssets::preferencePanel_background_160{"preferencePanel_background_160"};
const ui::ImageClassRef StyleAssets::preferencePanel_background_240{"preferencePanel_background_240"};
const ui::ImageClassRef StyleAssets::preferencePanel_background_320{"preferencePanel_background_320"};
const ui::ImageClassRef StyleAssets::drillDownArrow_background_160{"drillDownArrow_background_160"};
const ui::ImageClassRef StyleAssets::drillDownArrow_background_240{"drillDownArrow_background_240"};
const ui::ImageClassRef StyleAssets::drillDownArrow_background_320{"drillDownArrow_background_320"};
// preference_background, preferencePanel_background, preferenceButton_backgroundUp and
// topBarPreference_background are separate pictures with similar names. They share one type, so
// the compiler accepts any of them in place of another; check the full name when editing a table.
const ui::ImageClassRef StyleAssets::preference_background_160{"preference_background_160"};
const ui::ImageClassRef StyleAssets::preference_background_240{"preference_background_240"};
const ui::ImageClassRef StyleAssets::preference_background_320{"preference_background_320"};
// The four bulk button sets from here on come as iconUp and iconDown for each density, which fits
// the two tables that IconButtonStyles::showPressedIcon takes. Given the moveBulkButton tables,
// the state "down" at 320 would select moveBulkButton_iconDown_320, and any other state
// moveBulkButton_iconUp_320.
const ui::ImageClassRef StyleAssets::moveBulkButton_iconUp_160{"moveBulkButton_iconUp_160"};
const ui::ImageClassRef StyleAssets::moveBulkButton_iconUp_240{"moveBulkButton_iconUp_240"};
const ui::ImageClassRef StyleAssets::moveBulkButton_iconUp_320{"moveBulkButton_iconUp_320"};
const ui::ImageClassRef StyleAssets::moveBulkButton_iconDown_160{"moveBulkButton_iconDown_160"};
const ui::ImageClassRef StyleAssets::moveBulkButton_iconDown_240{"moveBulkButton_iconDown_240"};
const ui::ImageClassRef StyleAssets::moveBulkButton_iconDown_320{"moveBulkButton_iconDown_320"};
const ui::ImageClassRef StyleAssets::trashBulkButton_iconUp_160{"trashBulkButton_iconUp_160"};
const ui::ImageClassRef StyleAssets::trashBulkButton_iconUp_240{"trashBulkButton_iconUp_240"};
const ui::ImageClassRef StyleAssets::trashBulkButton_iconUp_320{"trashBulkButton_iconUp_320"};
const ui::ImageClassRef StyleAssets::trashBulkButton_iconDown_160{"trashBulkButton_iconDown_160"};
const ui::ImageClassRef StyleAssets::trashBulkButton_iconDown_240{"trashBulkButton_iconDown_240"};
const ui::ImageClassRef StyleAssets::trashBulkButton_iconDown_320{"trashBulkButton_iconDown_320"};
const ui::ImageClassRef StyleAssets::arrowBulkButton_iconUp_160{"arrowBulkButton_iconUp_160"};
const ui::ImageClassRef StyleAssets::arrowBulkButton_iconUp_240{"arrowBulkButton_iconUp_240"};
const ui::ImageClassRef StyleAssets::arrowBulkButton_iconUp_320{"arrowBulkButton_iconUp_320"};
const ui::ImageClassRef StyleAssets::arrowBulkButton_iconDown_160{"arrowBulkButton_iconDown_160"};
const ui::ImageClassRef StyleAssets::arrowBulkButton_iconDown_240{"arrowBulkButton_iconDown_240"};
const ui::ImageClassRef StyleAssets::arrowBulkButton_iconDown_320{"arrowBulkButton_iconDown_320"};
const ui::ImageClassRef StyleAssets::assignBulkButton_iconUp_160{"assignBulkButton_iconUp_160"};
const ui::ImageClassRef StyleAssets::assignBulkButton_iconUp_240{"assignBulkButton_iconUp_240"};
const ui::ImageClassRef StyleAssets::assignBulkButton_iconUp_320{"assignBulkButton_iconUp_320"};
const ui::ImageClassRef StyleAssets::assignBulkButton_iconDown_160{"assignBulkButton_iconDown_160"};
const ui::ImageClassRef StyleAssets::assignBulkButton_iconDown_240{"assignBulkButton_iconDown_240"};
const ui::ImageClassRef StyleAssets::assignBulkButton_iconDown_320{"assignBulkButton_iconDown_320"};

// Returns one shared list by reference, so repeated calls copy nothing. The pointers lead to
// static members and stay valid while the program runs; they are also the keys that styleValueOf
// uses, so passing it a dereferenced entry reaches the same stored value as a style object's own
// pointer does.
const std::vector<const ui::ImageClassRef*>& StyleAssets::all()
{
    // Filled once, at the first call. It holds every definition above, in the same order, which
    // makes the two lists easy to compare. Nothing ties them together in the code: a picture
    // defined but not entered here still works through its own pointer, yet is missing for whoever
    // walks this list.
    static const std::vector<const ui::ImageClassRef*> fields{
        &calendar_background_160,
        &calendar_background_240,
        &calendar_background_320,
        &calendar_backgroundDown_160,
        &calendar_backgroundDown_240,
        &calendar_backgroundDown_320,
        &calendar_backgroundSelected_160,
        &calendar_backgroundSelected_240,
        &calendar_backgroundSelected_320,
        &calendar_backgroundDownSelected_160,
        &calendar_backgroundDownSelected_240,
        &calendar_backgroundDownSelected_320,
        &calendar_backgroundDue_160,
        &calendar_backgroundDue_240,
        &calendar_backgroundDue_320,
        &calendar_backgroundDownDue_160,
        &calendar_backgroundDownDue_240,
        &calendar_backgroundDownDue_320,
        &calendar_backgroundHighlighted_160,
        &calendar_backgroundHighlighted_240,
        &calendar_backgroundHighlighted_320,
        &calendarHeader_background_160,
        &calendarHeader_background_240,
        &calendarHeader_background_320,
        &calendarDate_vSeparator_160,
        &calendarDate_vSeparator_240,
        &calendarDate_vSeparator_320,
        &calendarDate_hSeparator_160,
        &calendarDate_hSeparator_240,
        &calendarDate_hSeparator_320,
        &calendarPrevious_iconUp_160,
        &calendarPrevious_iconUp_240,
        &calendarPrevious_iconUp_320,
        &calendarPrevious_iconDown_160,
        &calendarPrevious_iconDown_240,
        &calendarPrevious_iconDown_320,
        &calendarNext_iconUp_160,
        &calendarNext_iconUp_240,
        &calendarNext_iconUp_320,
        &calendarNext_iconDown_160,
        &calendarNext_iconDown_240,
        &calendarNext_iconDown_320,
        &blackButton_background_160,
        &blackButton_background_240,
        &blackButton_background_320,
        &blackButton_backgroundDown_160,
        &blackButton_backgroundDown_240,
        &blackButton_backgroundDown_320,
        &blackButton2_background_320,
        &blackButton2_backgroundDown_320,
        &grayButton_background_160,
        &grayButton_background_240,
        &grayButton_background_320,
        &grayButton_backgroundDown_160,
        &grayButton_backgroundDown_240,
        &grayButton_backgroundDown_320,
        &grayButton2_background_320,
        &blueButton_background_160,
        &blueButton_background_240,
        &blueButton_background_320,
        &blueButton_backgroundDown_160,
        &blueButton_backgroundDown_240,
        &blueButton_backgroundDown_320,
        &searchButton_backgroundUp_160,
        &searchButton_backgroundUp_240,
        &searchButton_backgroundUp_320,
        &searchButton_backgroundDown_160,
        &searchButton_backgroundDown_240,
        &searchButton_backgroundDown_320,
        &preferenceButton_backgroundUp_160,
        &preferenceButton_backgroundUp_240,
        &preferenceButton_backgroundUp_320,
        &preferenceButton_backgroundDown_160,
        &preferenceButton_backgroundDown_240,
        &preferenceButton_backgroundDown_320,
        &preferenceButton_icon_160,
        &preferenceButton_icon_240,
        &preferenceButton_icon_320,
        &editButton_icon_160,
        &editButton_icon_240,
        &editButton_icon_320,
        &addButton_icon_160,
        &addButton_icon_240,
        &addButton_icon_320,
        &topBar_background_160,
        &topBar_background_240,
        &topBar_background_320,
        &topBar_background_320_b10,
        &topBarPreference_background_160,
        &topBarPreference_background_240,
        &topBarPreference_background_320,
        &bulkEdit_background_160,
        &bulkEdit_background_240,
        &bulkEdit_background_320,
        &slider_background_160,
        &slider_background_240,
        &slider_background_320,
        &slider_thumb_160,
        &slider_thumb_240,
        &slider_thumb_320,
        &preferencePanel_background_160,
        &preferencePanel_background_240,
        &preferencePanel_background_320,
        &drillDownArrow_background_160,
        &drillDownArrow_background_240,
        &drillDownArrow_background_320,
        &preference_background_160,
        &preference_background_240,
        &preference_background_320,
        &moveBulkButton_iconUp_160,
        &moveBulkButton_iconUp_240,
        &moveBulkButton_iconUp_320,
        &moveBulkButton_iconDown_160,
        &moveBulkButton_iconDown_240,
        &moveBulkButton_iconDown_320,
        &trashBulkButton_iconUp_160,
        &trashBulkButton_iconUp_240,
        &trashBulkButton_iconUp_320,
        &trashBulkButton_iconDown_160,
        &trashBulkButton_iconDown_240,
        &trashBulkButton_iconDown_320,
        &arrowBulkButton_iconUp_160,
        &arrowBulkButton_iconUp_240,
        &arrowBulkButton_iconUp_320,
        &arrowBulkButton_iconDown_160,
        &arrowBulkButton_iconDown_240,
        &arrowBulkButton_iconDown_320,
        &assignBulkButton_iconUp_160,
        &assignBulkButton_iconUp_240,
        &assignBulkButton_iconUp_320,
        &assignBulkButton_iconDown_160,
        &assignBulkButton_iconDown_240,
        &assignBulkButton_iconDown_320,
    };
    return fields;
}

// Gives the picture's style value, making it at the first request and returning the stored one
// afterwards. The picture must outlive the map's use of its address, as the static members here
// do: the entry of a temporary would remain after it is gone, and another object at the same
// address would then get the wrong value.
const platform::ui::StyleValue& StyleAssets::styleValueOf(const ui::ImageClassRef& picture)
{
    // Keyed by address, so two references with the same asset name get an entry each. Entries are
    // never removed, and a std::map doesn't move its elements when others are added; the returned
    // references rely on both. A container that relocates its elements, such as a sorted vector,
    // would leave earlier callers with dangling references.
    static std::map<const ui::ImageClassRef*, platform::ui::StyleValue> values;
    auto known = values.find(&picture);
    // From the second request on the call ends here, so no second class reference is made for the
    // same picture.
    if (known != values.end())
        return known->second;
    const std::string name = picture.assetName();
    // The lambda captures the name by value because the factory is stored and can run long after
    // this function has returned; a captured reference would then point to a destroyed string. The
    // name is also passed as the first argument, so the reference carries it besides the factory.
    platform::ui::ClassReference reference =
        platform::ui::ClassReference::factory(name, [name]() -> std::unique_ptr<platform::ui::DisplayObject> {
            // The pixels are fetched inside the factory, so each run of it makes its own lookup
            // and its own display object. An asset that can't be found therefore doesn't stop the
            // style value from being made and stored.
            std::shared_ptr<platform::ui::BitmapData> pixels =
                platform::ui::EmbeddedPictures::bitmapOf(platform::ui::EmbeddedPictures::styleAsset(name));
            // Without pixels the factory returns null, so whoever runs it must expect that.
            // Otherwise the new Bitmap takes over this shared pointer, and the declared return
            // type of the lambda converts the result to a pointer to the DisplayObject base.
            return pixels ? std::make_unique<platform::ui::Bitmap>(std::move(pixels)) : nullptr;
        });
    // The search above found no entry, so emplace inserts one. It returns an iterator and a flag;
    // first->second is the value inside the map, and returning that, not a local, keeps the
    // reference valid after the call. The class reference can be moved because it isn't used again
    // here.
    return values.emplace(&picture, platform::ui::StyleValue(std::move(reference))).first->second;
}

} // namespace tivora::styles
