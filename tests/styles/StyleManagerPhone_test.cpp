/*
 * Checks the style objects that StyleManagerPhone_b10 registers, each under a key that is either a
 * component class or a name. keys() lists the keys in order,
 * SytleManager::getCSSStyleDeclaration() returns the object held for one, and raw components
 * expose theirs as styles once they are on the stage. The tests that read objects first create a
 * harness, install its components and set up the phone styles, then compare objects by pointer to
 * tell shared ones from separate ones.
 */
#include <set>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "components/raw/Button.h"
#include "components/raw/TopBarList.h"
#include "styles/ButtonStyles.h"
#include "styles/EditButtonStyles.h"
#include "styles/IStyle.h"
#include "styles/StyleManagerPhone_b10.h"
#include "support/ui/StageHarness.h"
#include "widgets/BulkEditBar.h"

namespace tivora::styles {
namespace {

using Key = SytleManager::Key;

std::string nameOf(const Key& key)
{
    // get_if gives null instead of throwing when the key holds a class, so either kind of key may
    // be passed in.
    if (const auto* name = std::get_if<std::string>(&key))
        return *name;
    return "";
}

// The names in the order of their registration, and how many keys are classes.
TEST(StyleManagerPhoneTest, ThirteenClassesAndSixteenNamesInOrder)
{
    const std::vector<Key> keys = StyleManagerPhone_b10::keys();
    // Stops the test here on a wrong size, because front() and the fixed indexes below need the
    // keys to exist. 13 classes and 16 names make 29.
    ASSERT_EQ(keys.size(), 29u);
    std::vector<std::string> names;
    int classes = 0;
    for (const Key& key : keys) {
        if (std::holds_alternative<std::type_index>(key))
            ++classes;
        else
            names.push_back(nameOf(key));
    }
    EXPECT_EQ(classes, 13);
    EXPECT_EQ(names,
              (std::vector<std::string>{"blackButton", "blackButton2", "grayButton", "grayButton2", "lightGrayButton",
                                        "editButton", "editButton_b10", "addButtonStyles_b10", "preferenceButton_b10",
                                        "calendarPreviousStyle", "calendarNextStyle", "blueButton", "inputTopBarButton",
                                        "bulkMoveButton", "bulkTrashButton", "bulkPutBackButton"}));
    EXPECT_EQ(keys.front(), Key(std::type_index(typeid(components::raw::Button))));
    // The list of names says nothing about where classes stand among them, so some class positions
    // are pinned by index. A key registered earlier in the order shifts these numbers.
    EXPECT_EQ(keys[23], Key(std::type_index(typeid(widgets::BulkEditBar))));
    EXPECT_EQ(keys[24], Key(std::type_index(typeid(widgets::TrashBulkEditBar))));
}

// Every name a registered object gives its buttons is one of the set's names: no raw
// component is left without a style object.
TEST(StyleManagerPhoneTest, EveryButtonStyleFieldNamesAnEntry)
{
    testing::ui::StageHarness harness(240);
    harness.components();
    StyleManagerPhone_b10::initialize();
    // All names are gathered before any object is examined, since an object may refer to a name
    // that is registered after it.
    std::set<std::string> names;
    for (const Key& key : StyleManagerPhone_b10::keys())
        if (std::holds_alternative<std::string>(key))
            names.insert(nameOf(key));
    // Counts the names found, so that a field which comes back empty by mistake still fails the
    // test: 8 + 1 + 2 + 4 = 15.
    int fields = 0;
    for (const Key& key : StyleManagerPhone_b10::keys()) {
        std::shared_ptr<IStyle> style = SytleManager::getCSSStyleDeclaration(key);
        ASSERT_NE(style, nullptr);
        for (const char* field :
             {"leftButtonStyle", "rightButtonStyle", "editButtonStyle", "previousMonthStyle", "nextMonthStyle"}) {
            const QString named = style->getStyle(field).text();
            // Every object is asked for all five fields, whatever its kind, so an empty answer
            // only means that it names no such button.
            if (named.isEmpty())
                continue;
            ++fields;
            EXPECT_TRUE(names.count(named.toStdString())) << field << " " << named.toStdString();
        }
    }
    // The top bars' two each, the list bar's edit button, the calendar's two and the
    // bulk bars' two each.
    EXPECT_EQ(fields, 2 * 4 + 1 + 2 + 2 * 2);
}

// "editButton" and "editButton_b10" hold objects of their own: a state written into
// one does not show in the other; raw buttons without a name share one object; a
// second initialisation replaces every object.
TEST(StyleManagerPhoneTest, ObjectsAreSeparateSharedAndReplaced)
{
    testing::ui::StageHarness harness(160);
    harness.components();
    StyleManagerPhone_b10 set;
    std::shared_ptr<IStyle> edit = SytleManager::getCSSStyleDeclaration(Key(std::string("editButton")));
    std::shared_ptr<IStyle> listEdit = SytleManager::getCSSStyleDeclaration(Key(std::string("editButton_b10")));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(listEdit, nullptr);
    EXPECT_NE(edit, listEdit);
    // Both entries have the same type, so the difference checked above is between two instances,
    // not between two classes.
    EXPECT_NE(std::dynamic_pointer_cast<EditButtonStyles>(edit), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EditButtonStyles>(listEdit), nullptr);
    // The state is written through one pointer and read through both, which would reveal state
    // shared behind two distinct objects.
    edit->setCurrentCSSState("down");
    EXPECT_EQ(edit->currentCSSState(), "down");
    EXPECT_NE(listEdit->currentCSSState(), "down");

    auto* first = harness.add(std::make_unique<components::raw::Button>());
    auto* second = harness.add(std::make_unique<components::raw::Button>());
    // Two null pointers would also compare equal, so this check has to come before the one for
    // sharing.
    ASSERT_NE(first->styles, nullptr);
    EXPECT_EQ(first->styles, second->styles);
    EXPECT_NE(std::dynamic_pointer_cast<ButtonStyles>(first->styles), nullptr);

    auto* bar = harness.add(std::make_unique<components::raw::TopBarList>());
    ASSERT_NE(bar->leftButton(), nullptr);
    EXPECT_EQ(bar->leftButton()->styles, SytleManager::getCSSStyleDeclaration(Key(std::string("blackButton2"))));
    ASSERT_NE(bar->rightButton(), nullptr);
    EXPECT_EQ(bar->rightButton()->styles,
              SytleManager::getCSSStyleDeclaration(Key(std::string("addButtonStyles_b10"))));
    ASSERT_NE(bar->editButton(), nullptr);
    // listEdit was fetched before the bar existed, so equality shows that the bar took the
    // registered object and did not make its own.
    EXPECT_EQ(bar->editButton()->styles, listEdit);

    // Holding the old objects keeps them alive through the second initialisation. If they were
    // freed, a new object could land at an old address and the comparison by pointer would no
    // longer tell them apart.
    std::vector<std::shared_ptr<IStyle>> before;
    for (const Key& key : StyleManagerPhone_b10::keys())
        before.push_back(SytleManager::getCSSStyleDeclaration(key));
    StyleManagerPhone_b10::initialize();
    const std::vector<Key> keys = StyleManagerPhone_b10::keys();
    // Old and new objects are paired by index, which relies on keys() giving the same order both
    // times.
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_NE(SytleManager::getCSSStyleDeclaration(keys[i]), before[i]) << i;
}

} // namespace
} // namespace tivora::styles
