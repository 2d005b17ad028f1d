/*
 * Checks which source a component's style value comes from: its own set value, its class names,
 * its type and base types, the global rule, its parent, or another client it is tied to. The tests
 * share one sheet in which each rule that sets paddingLeft gives it a different number, so the
 * number read back tells which rule won. Later tests change a source after a first read, to show
 * that no remembered answer outlives the change.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"
#include "support/ui/StylePrint.h"

namespace tivora::platform::ui {
namespace {

// The macro names the style type and the one it builds on, which is how rules for "Base" also
// reach a Derived.
class Base : public UIComponent
{
    TIVORA_STYLE_TYPE(Base, UIComponent)
};

class Derived : public Base
{
    TIVORA_STYLE_TYPE(Derived, Base)
};

// paddingLeft runs from 1 to 7, one number per rule. The other styles are set in few places on
// purpose: gap is missing from "Derived" to test the step down to "Base", and fontSize stands only
// in "global".
StyleSheet sheet()
{
    StyleSheet s;
    s.declaration("global") = {{"paddingLeft", 1}, {"fontSize", 10}, {"color", StyleValue::rgb(0x111111)}};
    s.declaration("Base") = {{"paddingLeft", 2}, {"gap", 20}};
    s.declaration("Derived") = {{"paddingLeft", 3}};
    s.declaration("Derived:pressed") = {{"paddingLeft", 4}};
    s.declaration(".first") = {{"paddingLeft", 5}, {"gap", 50}};
    s.declaration(".second") = {{"paddingLeft", 6}};
    s.declaration(".second:pressed") = {{"paddingLeft", 7}};
    s.declaration(".nulled") = {{"gap", StyleValue::null()}};
    return s;
}

// One lookup: the component to build, the style to ask for and the value expected. An undefined
// `own` means that no value is set on the component itself.
struct Lookup
{
    const char* scenario;
    bool derived;
    const char* styleName;
    const char* state;
    const char* style;
    StyleValue own;
    StyleValue expected;
};

class StyleLookupTest : public ::testing::TestWithParam<Lookup>
{
protected:
    testing::ui::StageHarness harness;

    void SetUp() override { harness.components(sheet()); }
};

// Each source of a value in the order the lookup asks them: the first that sets it.
TEST_P(StyleLookupTest, FirstSourceThatSetsTheStyleWins)
{
    const Lookup& c = GetParam();
    std::unique_ptr<UIComponent> made =
        c.derived ? std::unique_ptr<UIComponent>(std::make_unique<Derived>()) : std::make_unique<Base>();
    if (*c.styleName)
        made->setStyleName(std::string(c.styleName));
    made->setCurrentState(c.state);
    if (!c.own.isUndefined())
        made->setStyle(c.style, c.own);
    // Name, state and own value are all set before the component joins the stage; the lookup is
    // made only after that.
    UIComponent* component = harness.add(std::move(made));

    EXPECT_EQ(component->getStyle(c.style), c.expected) << c.scenario;
}

// A state variant beats the plain rule of the same selector, but a class name still beats a type:
// "second" when pressed gives 7, not the 4 of "Derived:pressed". Among class names the last one
// written wins, so "first second" gives 6. A null ends the search like any other value: "nulled"
// hides the gap of 20 from "Base".
INSTANTIATE_TEST_SUITE_P(
    Order, StyleLookupTest,
    ::testing::Values(Lookup{"own value over class selector", true, "first", "", "paddingLeft", 9, 9},
                      Lookup{"class selector over type selector", true, "first", "", "paddingLeft", {}, 5},
                      Lookup{"the later class name first", true, "first second", "", "paddingLeft", {}, 6},
                      Lookup{"the later class name first, swapped", true, "second first", "", "paddingLeft", {}, 5},
                      Lookup{"own type over base type", true, "", "", "paddingLeft", {}, 3},
                      Lookup{"base type selector", false, "", "", "paddingLeft", {}, 2},
                      Lookup{"base type where the own type is silent", true, "", "", "gap", {}, 20},
                      Lookup{"type state variant first", true, "", "pressed", "paddingLeft", {}, 4},
                      Lookup{"class state variant first", true, "second", "pressed", "paddingLeft", {}, 7},
                      Lookup{"a state with no variant", true, "", "other", "paddingLeft", {}, 3},
                      Lookup{"global last", false, "", "", "fontSize", {}, 10},
                      Lookup{"null is a value of its own", true, "nulled", "", "gap", {}, StyleValue::null()},
                      Lookup{"nothing sets it: undefined", true, "", "", "missing", {}, StyleValue()}));

// A child takes its parent's text colour, but not its padding: the padding comes
// from "global".
TEST(StyleInheritanceTest, ColourComesFromTheParentPaddingDoesNot)
{
    testing::ui::StageHarness harness;
    harness.components(sheet());
    auto parent = std::make_unique<Base>();
    parent->setStyle("color", StyleValue::rgb(0x333333));
    parent->setStyle("paddingRight", 8);
    UIComponent* child = parent->addChild(std::make_unique<UIComponent>());
    harness.add(std::move(parent));

    EXPECT_EQ(child->getStyle("color"), StyleValue::rgb(0x333333));
    // No rule in the sheet sets paddingRight, so the parent's 8 could come only by inheritance,
    // and undefined shows that it does not.
    EXPECT_TRUE(child->getStyle("paddingRight").isUndefined());
    EXPECT_EQ(child->getStyle("paddingLeft"), StyleValue(1));
}

// A value set on the parent later reaches the child that inherits it at once.
TEST(StyleInheritanceTest, ParentValueSetLaterReachesTheChild)
{
    testing::ui::StageHarness harness;
    harness.components(sheet());
    auto* parent = harness.add(std::make_unique<Base>());
    UIComponent* child = parent->addChild(std::make_unique<UIComponent>());
    // This read comes before the change, so a value kept from it would show up in the last check.
    ASSERT_EQ(child->getStyle("color"), StyleValue::rgb(0x111111));

    parent->setStyle("color", StyleValue::rgb(0x444444));

    EXPECT_EQ(child->getStyle("color"), StyleValue::rgb(0x444444));
}

// A client whose style name is another client reads that one's values, its own set
// values first, and none of its own selectors.
TEST(StyleNameClientTest, TakesTheOtherClientsValues)
{
    testing::ui::StageHarness harness;
    harness.components(sheet());
    auto* host = harness.add(std::make_unique<Base>());
    host->setStyle("paddingLeft", 42);
    auto part = std::make_unique<Derived>();
    // The cast picks the kind of style name that points to another client rather than listing
    // class names. The host is also the parent here, so it stays alive as long as the part uses
    // it.
    part->setStyleName(static_cast<const IStyleClient*>(host));
    part->setStyle("gap", 7);
    auto* taker = host->addChild(std::move(part));

    // The host's own 42 wins over the 3 that "Derived" would give the part.
    EXPECT_EQ(taker->getStyle("paddingLeft"), StyleValue(42));
    // Values set on the part itself still come before those of the host, whose type rule has a gap
    // of 20.
    EXPECT_EQ(taker->getStyle("gap"), StyleValue(7));

    host->setStyle("paddingLeft", 43);
    EXPECT_EQ(taker->getStyle("paddingLeft"), StyleValue(43));
}

// The cached chain follows a new style name and a new state at once.
TEST(StyleCacheTest, RebuiltOnStyleNameAndStateChanges)
{
    testing::ui::StageHarness harness;
    harness.components(sheet());
    auto* component = harness.add(std::make_unique<Derived>());
    // Reads once to fill the cache, so that each change below has something old to replace. The
    // values then go from 3 to 6 with the class name, to 7 with the state, and to 4 once the name
    // is gone and only "Derived:pressed" is left.
    ASSERT_EQ(component->getStyle("paddingLeft"), StyleValue(3));

    component->setStyleName(std::string("second"));
    EXPECT_EQ(component->getStyle("paddingLeft"), StyleValue(6));
    component->setCurrentState("pressed");
    EXPECT_EQ(component->getStyle("paddingLeft"), StyleValue(7));
    component->setStyleName(StyleName());
    EXPECT_EQ(component->getStyle("paddingLeft"), StyleValue(4));
    // No own value was ever set, so clearing it must leave the answer from the sheet as it was.
    component->clearStyle("paddingLeft");
    EXPECT_EQ(component->getStyle("paddingLeft"), StyleValue(4));
}

TEST(StyleSheetTest, ListsItsSelectorsWithTheirStates)
{
    StyleSheet s = sheet();
    // The list is in character order, not in the order of declaration: the dot sorts before
    // capitals, and capitals before the small "g" of "global".
    std::vector<std::string> expected = {".first", ".nulled", ".second",         ".second:pressed",
                                         "Base",   "Derived", "Derived:pressed", "global"};
    EXPECT_EQ(s.selectors(), expected);
    // Finding is exact and does not fall back from an unknown state to the plain "Derived"; a
    // component's lookup does, and gets 3 in the table above.
    EXPECT_EQ(s.find("Derived:other"), nullptr);
    EXPECT_EQ(s.find("Nothing"), nullptr);
}

} // namespace
} // namespace tivora::platform::ui
