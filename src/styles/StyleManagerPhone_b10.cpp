/*
 * Fills the style registry from one static table that pairs each key with a function making its
 * style object. initialize() walks the table and hands every new object to SytleManager, where
 * components later look it up; keys() walks the same table and makes no objects. The table stores
 * functions and not objects because the style constructors choose their values by density, so they
 * must not run before the density is known.
 */
#include "styles/StyleManagerPhone_b10.h"

#include <typeindex>
#include <vector>

#include "components/raw/Button.h"
#include "components/raw/Calendar.h"
#include "components/raw/CalendarDate.h"
#include "components/raw/DrillDownMenuItem.h"
#include "components/raw/EditMenuItem.h"
#include "components/raw/Slider.h"
#include "components/raw/TextPropmtList.h"
#include "components/raw/TopBarEdit.h"
#include "components/raw/TopBarList.h"
#include "components/raw/TopBarMain.h"
#include "components/raw/TopBarPreference.h"
#include "styles/AddButtonStyles.h"
#include "styles/BlackButtonStyles.h"
#include "styles/BlackButtonStyles2.h"
#include "styles/BlueButtonStyles.h"
#include "styles/BulkEditBarStyles.h"
#include "styles/BulkMoveButtonStyles.h"
#include "styles/BulkPutBackButtonStyles.h"
#include "styles/BulkTrashButtonStyles.h"
#include "styles/ButtonStyles.h"
#include "styles/CalendarArrowNextStyles.h"
#include "styles/CalendarArrowPreviousStyles.h"
#include "styles/CalendarDateStyles.h"
#include "styles/CalendarStyles.h"
#include "styles/DrillDownMenuItemStyles.h"
#include "styles/EditButtonStyles.h"
#include "styles/EditMenuItemStyles.h"
#include "styles/GrayButtonStyles.h"
#include "styles/GrayButtonStyles2.h"
#include "styles/InputTopBarButtonStyles.h"
#include "styles/LightGrayButtonStyles.h"
#include "styles/PreferenceButtonStyles.h"
#include "styles/SliderStyles.h"
#include "styles/TextPromptListStyles.h"
#include "styles/TopBarEditStyles.h"
#include "styles/TopBarListStyles.h"
#include "styles/TopBarMainStyles.h"
#include "styles/TopBarPreferenceStyles.h"
#include "styles/TrashBulkEditBarStyles.h"
#include "widgets/BulkEditBar.h"

namespace tivora::styles {

namespace {

using Make = std::shared_ptr<IStyle> (*)();

// One row of the table. Building it runs no style constructor.
struct Entry
{
    SytleManager::Key key;
    Make make;
};

// Returns the new object as an IStyle, so that one function pointer type fits every row.
template <typename S> std::shared_ptr<IStyle> make()
{
    return std::make_shared<S>();
}

// The key is exactly the class C. The registry looks a component up by its run-time class, so a
// subclass of C needs a row of its own.
template <typename C, typename S> Entry byClass()
{
    return {SytleManager::Key(std::type_index(typeid(C))), &make<S>};
}

// The text must match to the letter what other styles ask for: TopBarListStyles names
// "addButtonStyles_b10", and a different spelling here would make that lookup return null.
template <typename S> Entry byName(const char* name)
{
    return {SytleManager::Key(std::string(name)), &make<S>};
}

// The set in the order of its registration.
const std::vector<Entry>& entries()
{
    namespace raw = components::raw;
    // Built on first use and then kept. Keys must differ: a repeated one would replace the earlier
    // object and leave the registry short of ENTRIES, which is a number kept by hand and changes
    // with this list.
    static const std::vector<Entry> all = {
        byClass<raw::Button, ButtonStyles>(),
        byName<BlackButtonStyles>("blackButton"),
        byName<BlackButtonStyles2>("blackButton2"),
        byName<GrayButtonStyles>("grayButton"),
        byName<GrayButtonStyles2>("grayButton2"),
        byName<LightGrayButtonStyles>("lightGrayButton"),
        byName<EditButtonStyles>("editButton"),
        byName<EditButtonStyles>("editButton_b10"),
        byName<AddButtonStyles>("addButtonStyles_b10"),
        byName<PreferenceButtonStyles>("preferenceButton_b10"),
        byName<CalendarArrowPreviousStyles>("calendarPreviousStyle"),
        byName<CalendarArrowNextStyles>("calendarNextStyle"),
        byClass<raw::TopBarMain, TopBarMainStyles>(),
        byClass<raw::TopBarList, TopBarListStyles>(),
        byClass<raw::TopBarEdit, TopBarEditStyles>(),
        byName<BlueButtonStyles>("blueButton"),
        byName<InputTopBarButtonStyles>("inputTopBarButton"),
        byClass<raw::CalendarDate, CalendarDateStyles>(),
        byClass<raw::Calendar, CalendarStyles>(),
        byClass<raw::EditMenuItem, EditMenuItemStyles>(),
        byClass<raw::Slider, SliderStyles>(),
        byClass<raw::TopBarPreference, TopBarPreferenceStyles>(),
        byClass<raw::DrillDownMenuItem, DrillDownMenuItemStyles>(),
        byClass<widgets::BulkEditBar, BulkEditBarStyles>(),
        byClass<widgets::TrashBulkEditBar, TrashBulkEditBarStyles>(),
        byName<BulkMoveButtonStyles>("bulkMoveButton"),
        byName<BulkTrashButtonStyles>("bulkTrashButton"),
        byName<BulkPutBackButtonStyles>("bulkPutBackButton"),
        byClass<raw::TextPropmtList, TextPromptListStyles>(),
    };
    return all;
}

} // namespace

// The manager keeps nothing itself. Making a second one replaces the objects the first one
// registered.
StyleManagerPhone_b10::StyleManagerPhone_b10()
{
    initialize();
}

std::vector<SytleManager::Key> StyleManagerPhone_b10::keys()
{
    std::vector<Key> inOrder;
    for (const Entry& entry : entries())
        inOrder.push_back(entry.key);
    return inOrder;
}

// A replaced object lives on while someone still holds its shared_ptr, so a holder from before a
// second call keeps seeing the old values.
void StyleManagerPhone_b10::initialize()
{
    for (const Entry& entry : entries())
        addCSSStyleDeclaration(entry.key, entry.make());
}

} // namespace tivora::styles
