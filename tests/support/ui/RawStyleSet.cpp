#include "support/ui/RawStyleSet.h"

#include <typeindex>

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
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

namespace {

using Key = styles::SytleManager::Key;

template <typename C> Key byClass()
{
    return Key(std::type_index(typeid(C)));
}

Key byName(const char* name)
{
    return Key(std::string(name));
}

} // namespace

std::vector<RawStyleSet::Entry> RawStyleSet::registerAll(StageHarness& harness)
{
    harness.components();
    namespace s = styles;
    namespace raw = components::raw;
    // Keyed entries in the set's order; none where the component class is still to come.
    std::vector<std::pair<std::optional<Key>, std::shared_ptr<s::IStyle>>> made;
    auto add = [&made](std::optional<Key> key, std::shared_ptr<s::IStyle> style) {
        made.emplace_back(std::move(key), std::move(style));
    };
    add(byClass<raw::Button>(), std::make_shared<s::ButtonStyles>());
    add(byName("blackButton"), std::make_shared<s::BlackButtonStyles>());
    add(byName("blackButton2"), std::make_shared<s::BlackButtonStyles2>());
    add(byName("grayButton"), std::make_shared<s::GrayButtonStyles>());
    add(byName("grayButton2"), std::make_shared<s::GrayButtonStyles2>());
    add(byName("lightGrayButton"), std::make_shared<s::LightGrayButtonStyles>());
    add(byName("editButton"), std::make_shared<s::EditButtonStyles>());
    add(byName("editButton_b10"), std::make_shared<s::EditButtonStyles>());
    add(byName("addButtonStyles_b10"), std::make_shared<s::AddButtonStyles>());
    add(byName("preferenceButton_b10"), std::make_shared<s::PreferenceButtonStyles>());
    add(byName("calendarPreviousStyle"), std::make_shared<s::CalendarArrowPreviousStyles>());
    add(byName("calendarNextStyle"), std::make_shared<s::CalendarArrowNextStyles>());
    add(byClass<raw::TopBarMain>(), std::make_shared<s::TopBarMainStyles>());
    add(byClass<raw::TopBarList>(), std::make_shared<s::TopBarListStyles>());
    add(byClass<raw::TopBarEdit>(), std::make_shared<s::TopBarEditStyles>());
    add(byName("blueButton"), std::make_shared<s::BlueButtonStyles>());
    add(byName("inputTopBarButton"), std::make_shared<s::InputTopBarButtonStyles>());
    add(byClass<raw::CalendarDate>(), std::make_shared<s::CalendarDateStyles>());
    add(byClass<raw::Calendar>(), std::make_shared<s::CalendarStyles>());
    add(byClass<raw::EditMenuItem>(), std::make_shared<s::EditMenuItemStyles>());
    add(byClass<raw::Slider>(), std::make_shared<s::SliderStyles>());
    add(byClass<raw::TopBarPreference>(), std::make_shared<s::TopBarPreferenceStyles>());
    add(byClass<raw::DrillDownMenuItem>(), std::make_shared<s::DrillDownMenuItemStyles>());
    add(std::nullopt, std::make_shared<s::BulkEditBarStyles>());
    add(std::nullopt, std::make_shared<s::TrashBulkEditBarStyles>());
    add(byName("bulkMoveButton"), std::make_shared<s::BulkMoveButtonStyles>());
    add(byName("bulkTrashButton"), std::make_shared<s::BulkTrashButtonStyles>());
    add(byName("bulkPutBackButton"), std::make_shared<s::BulkPutBackButtonStyles>());
    add(byClass<raw::TextPropmtList>(), std::make_shared<s::TextPromptListStyles>());

    std::vector<Entry> registered;
    for (auto& [key, style] : made)
        if (key) {
            s::SytleManager::addCSSStyleDeclaration(*key, style);
            registered.push_back({*key, style});
        }
    return registered;
}

} // namespace tivora::testing::ui
