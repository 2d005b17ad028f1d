/*
 * Draws the project, tag and context picker screens into images and checks where their elements
 * stand and which colours they show. A test builds its screen in the fixture's harness through
 * PickerScreens, takes the picture, and then reads boxes and pixels from that one unchanged stage.
 * Boxes are measured in stage coordinates and used directly as pixel positions, which holds
 * because the picture is rendered at the stage's own size. The same expectations run for three
 * values of the test parameter, so they compare elements with each other rather than with fixed
 * positions.
 */
#include <QImage>
#include <QRect>
#include <string>

#include <gtest/gtest.h>

#include "components/ToggleTapButton.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/DataGroup.h"
#include "support/ui/PickerScreens.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/DrillDownPickerRenderer.h"
#include "ui/views/taskEdit/TagEdit.h"
#include "ui/views/taskEdit/context/ContextEditItem.h"
#include "ui/views/taskEdit/context/ContextEditMain.h"
#include "ui/views/taskEdit/project/ProjectEditList.h"
#include "ui/views/taskEdit/project/ProjectEditMain.h"

namespace tivora::ui::views {
namespace {

using ::tivora::testing::ui::colorAt;
using ::tivora::testing::ui::inkBox;
using ::tivora::testing::ui::PickerScreens;
using ::tivora::testing::ui::StageHarness;
using ::tivora::testing::ui::writeShot;

// Stands for the background when looking for the check mark; the arrow check samples its
// background from the picture instead.
const ::tivora::testing::ui::Rgb WHITE{255, 255, 255};

// The parameter goes both to the harness and to writeShot, so a run draws on a stage made for its
// value and its shot is labelled with that value.
class PickerPictures : public ::testing::TestWithParam<int>
{
protected:
    // The picture is handed to writeShot before any expectation looks at it, so a failing pixel
    // check does not keep the shot from being written.
    QImage shoot(const std::string& name)
    {
        QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        writeShot("PickerPictures", name, GetParam(), picture);
        return picture;
    }
    // An element's own box, on the stage.
    QRect boundsOf(const platform::ui::LightElement& element)
    {
        // The position is rounded but the size is cut down to whole pixels: an element 10.6 wide
        // gives a box of 10.
        const QPointF topLeft = element.localToGlobal(QPointF(0, 0));
        return QRect(topLeft.toPoint(), QSize(static_cast<int>(element.getLayoutBoundsWidth()),
                                              static_cast<int>(element.getLayoutBoundsHeight())));
    }
    // For objects that are handled as plain display objects, such as the slider's thumb: it takes
    // width and height where the other overload takes the layout bounds.
    QRect boundsOf(const platform::ui::DisplayObject& object)
    {
        const QPointF topLeft = object.localToGlobal(QPointF(0, 0));
        return QRect(topLeft.toPoint(), QSize(static_cast<int>(object.width()), static_cast<int>(object.height())));
    }

    // GetParam() may be used in this initializer because gtest sets the parameter before it
    // constructs the fixture.
    StageHarness harness{GetParam()};
};

// The list fills the screen under the bar and the add row: the task's project checked,
// no arrow on the prompt, an arrow on every project, a name too long for its row cut
// with "..." before the arrow.
TEST_P(PickerPictures, ProjectList)
{
    ProjectEditMain& stack = PickerScreens::projectList(harness);
    // The list is the stack's first element. A cast to a reference throws on a wrong type, so the
    // test fails here instead of going on with a null pointer.
    auto& screen = dynamic_cast<ProjectEditList&>(*stack.elements().front());
    QImage picture = shoot("project-list");
    auto* rows = screen.projectList()->dataGroup();
    // Stops the test on another count, since the rows 0 to 4 are fetched by index below.
    ASSERT_EQ(rows->numRenderers(), 5);
    auto row = [rows](int index) -> renderers::DrillDownPickerRenderer& {
        return dynamic_cast<renderers::DrillDownPickerRenderer&>(*rows->rendererAt(index));
    };
    EXPECT_EQ(screen.projectList()->selectedIndex(), 1);
    EXPECT_TRUE(row(1).checkMark());
    EXPECT_FALSE(row(0).checkMark());
    EXPECT_FALSE(row(0).drillDownButton()->isVisible());

    const QRect bar = boundsOf(*screen.topBar());
    const QRect add = boundsOf(*screen.inputBar());
    const QRect list = boundsOf(*screen.projectList());
    EXPECT_EQ(bar.top(), 0);
    // QRect::bottom() is the last row inside the box, hence the + 1: a bar 48 high at top 0 has
    // bottom 47, and the add row must start at 48.
    EXPECT_EQ(add.top(), bar.bottom() + 1);
    EXPECT_EQ(list.top(), add.bottom() + 1);
    EXPECT_EQ(list.width(), harness.stage().stageWidth());
    EXPECT_EQ(list.bottom() + 1, harness.stage().stageHeight());

    for (int index = 1; index < 5; ++index) {
        auto& shown = row(index);
        ASSERT_TRUE(shown.drillDownButton()->isVisible()) << index;
        const QRect arrow = boundsOf(*shown.drillDownButton());
        // The background is taken from the arrow box's own top left pixel, so the check does not
        // depend on the row's colour, but it needs that corner to be free of the arrow.
        EXPECT_TRUE(inkBox(picture, arrow, colorAt(picture, arrow.left(), arrow.top()))) << "an arrow drawn " << index;
        const QRect title = boundsOf(*shown.titleField());
        // Adds the width of the text to the title's left edge, so it is the text that must end
        // before the arrow, whatever the width of the field.
        EXPECT_LE(title.left() + shown.titleField()->textWidth(), arrow.left()) << index;
    }
    EXPECT_TRUE(row(3).titleField()->text().endsWith("...")) << row(3).titleField()->text().toStdString();
    EXPECT_EQ(row(2).titleField()->text(), "Work");
    // The check mark stands left of the title, in the row's middle.
    const QRect mark = boundsOf(*row(1).checkMark());
    EXPECT_LT(mark.right(), boundsOf(*row(1).titleField()).left());
    EXPECT_TRUE(inkBox(picture, mark, WHITE));
}

// Two tags on, the others off, flowing in rows inside the screen; the blue of a toggle
// that is on, the pale fill of one that is off.
TEST_P(PickerPictures, TagFlow)
{
    TagEdit& screen = PickerScreens::tags(harness);
    QImage picture = shoot("tag-picker");
    auto* toggles = screen.tags()->dataGroup();
    ASSERT_EQ(toggles->numRenderers(), 8);
    const int width = harness.stage().stageWidth();
    for (int index = 0; index < 8; ++index) {
        auto& toggle = dynamic_cast<components::ToggleTapButton&>(*toggles->rendererAt(index));
        EXPECT_EQ(toggle.selected(), index < 2) << index;
        const QRect box = boundsOf(toggle);
        EXPECT_LE(box.right(), width) << index;
        // Samples the middle column two pixels below the top edge. For a toggle that is on, blue
        // must exceed red by more than 40: red 50 with blue 91 passes, blue 90 does not.
        const auto fill = colorAt(picture, box.left() + box.width() / 2, box.top() + 2);
        if (index < 2)
            EXPECT_GT(fill.b, fill.r + 40) << index << " " << ::tivora::testing::ui::describe(fill);
        else
            EXPECT_GT(fill.r, 200) << index << " " << ::tivora::testing::ui::describe(fill);
    }
    // The last toggle starting lower than the first shows that the flow has wrapped.
    EXPECT_GT(boundsOf(*toggles->rendererAt(7)).top(), boundsOf(*toggles->rendererAt(0)).top()) << "more than one row";
}

// The name of the context "Phone" in its input under the bar, the red slider under it.
TEST_P(PickerPictures, ContextItem)
{
    ContextEditMain& stack = PickerScreens::contextItem(harness);
    // The item screen is the stack's last element, where the list is its first.
    auto& screen = dynamic_cast<ContextEditItem&>(*stack.elements().back());
    QImage picture = shoot("context-item");
    EXPECT_EQ(screen.topBar()->title(), "Context");
    EXPECT_EQ(screen.contextNameInput()->text(), "Phone");
    const QRect input = boundsOf(*screen.contextNameInput());
    const QRect slider = boundsOf(*screen.slider());
    EXPECT_GT(input.top(), boundsOf(*screen.topBar()).bottom());
    EXPECT_GT(slider.top(), input.bottom());
    EXPECT_LE(slider.right(), harness.stage().stageWidth());
    ASSERT_TRUE(screen.slider()->thumb());
    const QRect thumb = boundsOf(*screen.slider()->thumb());
    // Three pixels in from the thumb's left edge, at half its height.
    const auto red = colorAt(picture, thumb.left() + 3, thumb.center().y());
    EXPECT_GT(red.r, red.b + 60) << ::tivora::testing::ui::describe(red);
}

INSTANTIATE_TEST_SUITE_P(Densities, PickerPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
