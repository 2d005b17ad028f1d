/*
 * Checks how a ViewStack picks, creates, sizes and clips its views, and what it puts below them.
 * The fixture builds a stack, lets a test prepare it before it joins the stage, then counts its
 * "change" and "layoutComplete" events while layout passes run on demand. Selections are read back
 * straight from the stack, while children, sizes and the mask are read after a pass. No test here
 * advances frames, so what is checked is the state right after a call or a pass, not the end of a
 * slide.
 */
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TileBitmap.h"
#include "layouts/SmartSlideLayout.h"
#include "layouts/StackViews.h"
#include "layouts/ViewStack.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"
#include "ui/model/Section.h"

namespace tivora::layouts {
namespace {

using testing::childViews;
using testing::makeStack;
using testing::RecordingView;
using testing::recordingViews;
using testing::visibleViews;
using Names = std::vector<std::string>;

// The expected sizes further down are written out as 320 and 480, so a change here has to be made
// there too.
const QSize STACK(320, 480);

// Creation is left to each test, because several set styles, an index or a name first, and one
// needs the stack before its first pass.
class ViewStackTest : public ::testing::Test
{
protected:
    void SetUp() override { harness.components(platform::ui::StyleSheet()); }

    // A stack of menu, today, next and a second "today", laid out after `prepare` ran
    // on it before it was created.
    ViewStack& create(const std::function<void(ViewStack&)>& prepare = {})
    {
        // The repeated "today", at indexes 1 and 3, is deliberate: it lets the cases show which
        // view a name shared by two picks.
        auto made = makeStack("main", std::make_unique<SmartSlideLayout>(),
                              recordingViews({"menu", "today", "next", "today"}), STACK);
        // The default argument is an empty std::function, and calling one throws, so it is tested
        // first.
        if (prepare)
            prepare(*made);
        stack = harness.add(std::move(made));
        changes = 0;
        completes = 0;
        // Listening starts after the stack was prepared and added, so events from those steps are
        // not counted. The first pass comes later, so its "layoutComplete" is counted, and tests
        // that count passes compare with an earlier value.
        subscriptions.push_back(stack->listen(ViewStack::CHANGE, [this](platform::events::Event&) { ++changes; }));
        subscriptions.push_back(
            stack->listen(ViewStack::LAYOUT_COMPLETE, [this](platform::events::Event&) { ++completes; }));
        validate();
        return *stack;
    }
    // Runs the pending passes without advancing the harness's frames, so a slide started by a
    // selection gets no time to move.
    void validate() { harness.components().layoutManager().validateNow(); }
    // Turns a null element into "none", a name no view here has, so that a missing view can be
    // compared like any other.
    std::string nameOf(const platform::ui::LightElement* element) const
    {
        return element ? element->name() : std::string("none");
    }
    // Looks up by index because names are not unique here: testing::view would return the first
    // "today" and could not reach the one at index 3.
    platform::ui::LightElement* element(int index) const { return stack->elements().at(index); }

    tivora::testing::ui::StageHarness harness;
    // Not owned: the stack was moved into the harness, which returns this pointer.
    ViewStack* stack = nullptr;
    int changes = 0;
    int completes = 0;
    // Declared after the harness, so the subscriptions are destroyed before it.
    std::vector<platform::events::Subscription> subscriptions;
};

// Selections of a created stack of [menu, today, next, today]: what it shows, by
// element, index and name, and which of them announce "change".
struct Selection
{
    enum Kind { ByElement, ByIndex, ByName };
    Kind kind;
    // Read for ByElement and ByIndex only; ByName reads the name instead. Both are indexes into
    // the stack's elements.
    int index;
    std::string name;
};

struct SelectionCase
{
    const char* scenario;
    std::vector<Selection> selections;
    int selectedIndex;
    // The index of the expected element, compared by pointer, so the two views called "today" are
    // told apart.
    int selectedElement;
    std::string selectedChild;
    // Is 0 both when nothing was shown before and when the first view was, so the previous name is
    // needed to tell these apart.
    int previousIndex;
    // "none" expects no previous view; an empty optional skips the check.
    std::optional<std::string> previous;
    int changes;
};

class ViewStackSelection : public ViewStackTest, public ::testing::WithParamInterface<SelectionCase>
{};

// No pass runs between the selections or before the checks, so the stack has to report each
// selection at once. With two selections, the previous view is the one chosen first, although it
// was never laid out.
TEST_P(ViewStackSelection, ShowsTheChosenViewAndAnnouncesOnlyNames)
{
    const SelectionCase& c = GetParam();
    create();
    for (const Selection& selection : c.selections) {
        switch (selection.kind) {
        case Selection::ByElement:
            stack->setSelectedElement(element(selection.index));
            break;
        case Selection::ByIndex:
            stack->setSelectedIndex(selection.index);
            break;
        case Selection::ByName:
            stack->setSelectedChild(selection.name);
            break;
        }
    }
    EXPECT_EQ(stack->selectedIndex(), c.selectedIndex) << c.scenario;
    EXPECT_EQ(stack->selectedElement(), element(c.selectedElement)) << c.scenario;
    EXPECT_EQ(stack->selectedChild(), c.selectedChild) << c.scenario;
    EXPECT_EQ(stack->previousIndex(), c.previousIndex) << c.scenario;
    if (c.previous) {
        EXPECT_EQ(nameOf(stack->previousElement()), *c.previous) << c.scenario;
    }
    EXPECT_EQ(changes, c.changes) << c.scenario;
}

using S = Selection;

// Only a name that differs from the current one announces a change, even if no view has it:
// "nowhere" counts 1 and leaves "menu" selected. For "today" the views at 1 and 3 both match; the
// selection ends at 3 with 1 as the previous index, yet only one change is announced. An index of
// 4 or -1 is outside the four views and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Selections, ViewStackSelection,
    ::testing::Values(
        SelectionCase{"nothing selected yet: the first view", {}, 0, 0, "menu", 0, "none", 0},
        SelectionCase{"by element", {{S::ByElement, 2, ""}}, 2, 2, "next", 0, "menu", 0},
        SelectionCase{"by index", {{S::ByIndex, 1, ""}}, 1, 1, "today", 0, "menu", 0},
        SelectionCase{"by name", {{S::ByName, 0, "next"}}, 2, 2, "next", 0, "menu", 1},
        SelectionCase{"by a name no view has", {{S::ByName, 0, "nowhere"}}, 0, 0, "menu", 0, "none", 1},
        SelectionCase{
            "a repeated name: the last view of it", {{S::ByName, 0, "today"}}, 3, 3, "today", 1, std::nullopt, 1},
        SelectionCase{"an index past the end", {{S::ByIndex, 4, ""}}, 0, 0, "menu", 0, "none", 0},
        SelectionCase{"a negative index", {{S::ByIndex, -1, ""}}, 0, 0, "menu", 0, "none", 0},
        SelectionCase{"the view shown", {{S::ByElement, 0, ""}}, 0, 0, "menu", 0, "none", 0},
        SelectionCase{
            "the name of the view shown", {{S::ByElement, 2, ""}, {S::ByName, 0, "next"}}, 2, 2, "next", 0, "menu", 0},
        SelectionCase{
            "by index, then by element", {{S::ByIndex, 2, ""}, {S::ByElement, 1, ""}}, 1, 1, "today", 2, "next", 0},
        SelectionCase{"by element, then back by index",
                      {{S::ByElement, 1, ""}, {S::ByIndex, 0, ""}},
                      0,
                      0,
                      "menu",
                      1,
                      "today",
                      0}));

// Only the view shown first is created with the stack; each other one joins it when it
// is first selected, and stays.
TEST_F(ViewStackTest, AddsAViewWhenItIsFirstSelected)
{
    create();
    EXPECT_EQ(childViews(*stack), (Names{"menu"}));

    stack->setSelectedIndex(2);
    validate();
    EXPECT_EQ(childViews(*stack), (Names{"menu", "next"}));

    // Going back to "menu" must not remove "next": a view that has joined stays a child while
    // another is selected.
    stack->setSelectedIndex(0);
    validate();
    EXPECT_EQ(childViews(*stack), (Names{"menu", "next"}));
}

// What a stack shows first, from what was set before it was created.
struct FirstShown
{
    const char* scenario;
    std::function<void(ViewStack&)> prepare;
    // Used for the children and for the visible views alike, so a view that joined but stayed
    // hidden would fail the case.
    Names children;
};

class ViewStackFirstShown : public ViewStackTest, public ::testing::WithParamInterface<FirstShown>
{};

TEST_P(ViewStackFirstShown, ShowsOneViewOrNone)
{
    const FirstShown& c = GetParam();
    create(c.prepare);
    EXPECT_EQ(childViews(*stack), c.children) << c.scenario;
    EXPECT_EQ(visibleViews(*stack), c.children) << c.scenario;
}

// The case "a name" expects a single "today" although two views have that name: the other one must
// not join the stack on the way.
INSTANTIATE_TEST_SUITE_P(
    Creation, ViewStackFirstShown,
    ::testing::Values(FirstShown{"nothing set", {}, {"menu"}},
                      FirstShown{"an index", [](ViewStack& s) { s.setSelectedIndex(2); }, {"next"}},
                      FirstShown{"a name", [](ViewStack& s) { s.setSelectedChild("today"); }, {"today"}},
                      FirstShown{"an index set before the views, past their end",
                                 [](ViewStack& s) {
                                     // The stack already holds four views, so it is emptied first.
                                     // Index 5 is then set while there are none to check it
                                     // against, and it still points past the end once two views
                                     // arrive, so nothing is shown, not even the first view.
                                     auto views = recordingViews({"menu", "today"});
                                     s.setElements({});
                                     s.setSelectedIndex(5);
                                     s.setElements(std::move(views));
                                 },
                                 {}}));

// A display pass lays the stack out only for a new size that is not 0; every pass
// still ends with "layoutComplete".
struct Pass
{
    const char* scenario;
    double width;
    double height;
    bool accepted;
};

class ViewStackPasses : public ViewStackTest, public ::testing::WithParamInterface<Pass>
{};

TEST_P(ViewStackPasses, LaysOutOnlyANewNonZeroSize)
{
    const Pass& c = GetParam();
    create();
    auto& menu = dynamic_cast<RecordingView&>(*element(0));
    // The rejected cases expect this size to remain, so it has to be in place before the new one
    // is set.
    ASSERT_EQ(QSizeF(menu.width(), menu.height()), QSizeF(320, 480));
    int before = completes;

    stack->setWidth(c.width);
    stack->setHeight(c.height);
    // Asks for a pass even when the size set equals the old one, since every case expects exactly
    // one more "layoutComplete".
    stack->invalidateDisplayList();
    validate();

    // A rejected size leaves view and mask at the last accepted one: a width of 0 does not shrink
    // the mask to nothing.
    QSizeF expected = c.accepted ? QSizeF(c.width, c.height) : QSizeF(320, 480);
    EXPECT_EQ(QSizeF(menu.width(), menu.height()), expected) << c.scenario;
    EXPECT_EQ(stack->maskRect(), QRectF(QPointF(0, 0), expected)) << c.scenario;
    EXPECT_EQ(completes, before + 1) << c.scenario;
}

// Sizes count by their whole part, cut and not rounded: 320.7 by 480.2 is still 320 by 480, while
// rounding would give a new width of 321.
INSTANTIATE_TEST_SUITE_P(Passes, ViewStackPasses,
                         ::testing::Values(Pass{"the same size", 320, 480, false},
                                           Pass{"the same whole size", 320.7, 480.2, false},
                                           Pass{"no width", 0, 480, false}, Pass{"no height", 320, 0, false},
                                           Pass{"a new size", 400, 300, true}));

// The first pass clips the stack to its size, which it had drawn 10 by 10.
TEST_F(ViewStackTest, ClipsToItsSizeFromTheFirstPass)
{
    // Built without create(), which would already have run the pass that replaces the 10 by 10
    // mask.
    auto made = makeStack("main", std::make_unique<SmartSlideLayout>(), recordingViews({"menu"}), STACK);
    stack = harness.add(std::move(made));
    EXPECT_EQ(stack->maskRect(), QRectF(0, 0, 10, 10));
    validate();
    EXPECT_EQ(stack->maskRect(), QRectF(0, 0, 320, 480));
}

// The navigator's request for the view shown changes nothing; another one selects by
// name.
TEST_F(ViewStackTest, NavigatesOnlyToAnotherView)
{
    create();
    stack->navigateTo(ui::Section(std::string("menu")));
    validate();
    EXPECT_EQ(changes, 0);
    // A request for the view already shown must not record it as its own predecessor either.
    EXPECT_EQ(stack->previousElement(), nullptr);
    EXPECT_EQ(childViews(*stack), (Names{"menu"}));

    stack->navigateTo(ui::Section(std::string("next")));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(stack->selectedChild(), "next");
}

// A new layout object takes the stack as its target; the old one lets it go.
TEST_F(ViewStackTest, AttachesOnlyItsCurrentLayout)
{
    create();
    auto* first = dynamic_cast<SmartSlideLayout*>(stack->layout());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->target(), stack);

    auto replacement = std::make_unique<SmartSlideLayout>();
    // Taken before the move, which leaves the unique_ptr empty.
    SmartSlideLayout* second = replacement.get();
    stack->setLayout(std::move(replacement));
    EXPECT_EQ(second->target(), stack);
    EXPECT_EQ(stack->layout(), second);
}

// A class named by the style "skinClass" becomes the stack's bottom child, styled by the
// stack and sized with it.
class Backdrop : public platform::ui::UIComponent
{};

TEST_F(ViewStackTest, PutsItsSkinClassBelowItsViews)
{
    // The style is set before the stack is added, so it is there when the stack creates its
    // children.
    create([](ViewStack& s) { s.setStyle("skinClass", platform::ui::ClassReference::of<Backdrop>("Backdrop")); });
    auto* backdrop = dynamic_cast<Backdrop*>(stack->getChildAt(0));
    ASSERT_NE(backdrop, nullptr);
    // The cast gives the address of the stack's IStyleClient part, the type the style name's
    // client is compared as.
    EXPECT_EQ(backdrop->styleName().client(), static_cast<const platform::ui::IStyleClient*>(stack));
    EXPECT_EQ(QSizeF(backdrop->width(), backdrop->height()), QSizeF(320, 480));

    // Only the width changes, which is enough to make a new size of 300 by 480.
    stack->setWidth(300);
    validate();
    EXPECT_EQ(backdrop->width(), 300);
}

// Without a skin class, the picture of the style "background" is tiled to the stack's
// size below its views, and tiled again with each new size.
class Stripe : public platform::ui::Bitmap
{
public:
    Stripe() : Bitmap(std::make_shared<platform::ui::BitmapData>(4, 2, false, 0xFF22497E)) {}
};

TEST_F(ViewStackTest, TilesItsPictureBackgroundToItsSize)
{
    create([](ViewStack& s) { s.setStyle("background", platform::ui::ClassReference::of<Stripe>("Stripe")); });
    auto* tiles = dynamic_cast<core::TileBitmap*>(stack->getChildAt(0));
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(tiles->bitmapData(), nullptr);
    EXPECT_EQ(tiles->bitmapData()->rect(), QRect(0, 0, 320, 480));
    // The bottom right pixel: 80 tiles of 4 across and 240 of 2 down reach exactly to it, so its
    // colour shows that the tiling covers the far corner.
    EXPECT_EQ(tiles->bitmapData()->getPixel32(319, 479), 0xFF22497EU);
    // The tiles are a child of the stack but not one of its elements, so they do not count among
    // its views.
    EXPECT_EQ(childViews(*stack), (Names{"menu"}));

    stack->setHeight(400);
    validate();
    // The bitmap data is fetched again from the same child, which now has to hold a picture of the
    // new height.
    EXPECT_EQ(tiles->bitmapData()->rect(), QRect(0, 0, 320, 400));
}

} // namespace
} // namespace tivora::layouts
