#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layouts/SlideLayout.h"
#include "layouts/StackViews.h"
#include "layouts/ViewStack.h"
#include "platform/ui/Stage.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

using testing::makeStack;
using testing::recordingViews;
using testing::runFor;
using testing::visibleViews;
using Names = std::vector<std::string>;

constexpr double WIDTH = 320;

// A two-level stack: the projects menu, then the list of one project.
class SlideLayoutTest : public testing::StackTest
{
protected:
    void create(int firstShown)
    {
        StackTest::create("projects", std::make_unique<SlideLayout>(), {"menu-projects", "projects-tasks"}, firstShown);
    }
};

// The list comes in from the right and the menu from the left, whatever the order in
// which they were visited; both slides start at once.
struct Visits
{
    const char* scenario;
    int firstShown;
    std::vector<std::string> order;
};

class SlideLayoutVisits : public SlideLayoutTest, public ::testing::WithParamInterface<Visits>
{};

TEST_P(SlideLayoutVisits, SlidesByTheOrderOfTheStack)
{
    const Visits& c = GetParam();
    create(c.firstShown);
    for (const std::string& to : c.order) {
        select(to);
        EXPECT_EQ(harness.stage().tweens().activeTweens(), 2U) << c.scenario << ": " << to;
        EXPECT_EQ(view(to).x(), to == "projects-tasks" ? WIDTH : -WIDTH) << c.scenario << ": " << to;
        runFor(harness);
        EXPECT_EQ(view(to).x(), 0) << c.scenario << ": " << to;
        EXPECT_EQ(visibleViews(*stack), (Names{to})) << c.scenario << ": " << to;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SlideLayoutVisits,
    ::testing::Values(Visits{"menu first", 0, {"projects-tasks", "menu-projects", "projects-tasks"}},
                      Visits{"list first", 1, {"menu-projects", "projects-tasks", "menu-projects"}}));

// A view that slides in forward is made fully opaque; the first pass only sizes the
// view shown.
TEST_F(SlideLayoutTest, ShowsAForwardViewOpaque)
{
    create(0);
    EXPECT_EQ(view("menu-projects").width(), WIDTH);
    EXPECT_EQ(harness.stage().tweens().activeTweens(), 0U);
    view("projects-tasks").setAlpha(0);
    select("projects-tasks");
    EXPECT_EQ(view("projects-tasks").alpha(), 1);
}

// The end of a slide: the view slid out is hidden and told so, the shown one told it
// is active and announced once.
TEST_F(SlideLayoutTest, FinishesASlideLikeTheOtherSlideLayout)
{
    create(0);
    select("projects-tasks");
    runFor(harness);
    EXPECT_FALSE(view("menu-projects").isVisible());
    EXPECT_EQ(view("menu-projects").actives, (std::vector<bool>{false}));
    EXPECT_EQ(view("projects-tasks").actives, (std::vector<bool>{true}));
    EXPECT_EQ(view("projects-tasks").injections, 1);
    EXPECT_FALSE(view("projects-tasks").cacheAsBitmap());
}

} // namespace
} // namespace tivora::layouts
