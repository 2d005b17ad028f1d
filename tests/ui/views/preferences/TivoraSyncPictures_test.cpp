/*
 * Renders the account panel in each of its notable states at three screen densities, saves each
 * rendering as a shot, and checks the drawn pixels as well as the objects' geometry. The test body
 * calls `build` first, which makes the stage, fills the panel, places it and renders it into
 * `shot`. After that `inkIn` measures drawn boxes in that image, while positions come from the
 * live panel on the same stage. Both use stage coordinates, so they can be compared directly.
 */
#include <QImage>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/ui/Density.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "ui/views/preferences/PanelOnStage.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::ui::views {
namespace {

using testing::PanelOnStage;
using ::tivora::testing::ui::colorAt;
using ::tivora::testing::ui::inkBox;

// One picture of the panel: its state, with or without the warning, with or without
// an open error callout on the password.
struct Picture
{
    // Goes into the shot and the test name, so it must be unique even where two pictures share a
    // state, as "logIn" and "warning" do.
    const char* name;
    const char* state;
    bool warning;
    bool passwordError;
};

// The warning is pictured over "logIn", a state that shows the blocks it must cover; the password
// error over "logOut", where the blocks are hidden.
const Picture PICTURES[] = {
    {"logOut", "logOut", false, false},       {"validating", "validating", false, false},
    {"logIn", "logIn", false, false},         {"logInValidating", "logInValidating", false, false},
    {"syncing", "syncing", false, false},     {"warning", "logIn", true, false},
    {"passwordError", "logOut", false, true},
};

class PanelPictures : public ::testing::TestWithParam<std::tuple<Picture, int>>
{
protected:
    // The panel filled in as the account screen fills it, on a phone-sized stage.
    void build(const Picture& picture, int dpi)
    {
        stage = std::make_unique<PanelOnStage>(dpi, platform::ui::phoneSizeOf(dpi));
        TivoraSync& panel = *stage->panel;
        panel.setTitle("Sign in to TivoraSync");
        panel.setCurrentState(picture.state);
        panel.setEmailLabel("someone@example.com");
        panel.setPasswordLabel("correct horse");
        panel.setLastSyncDateLabel("Last Sync: Sat, 1 Jan 2000 - 9:05 PM");
        panel.setSyncSelected(true);
        // Before `place` the panel only stores this flag; the warning itself is made along with
        // the children.
        panel.setShowWarning(picture.warning);
        stage->place();
        // Error texts wait until after `place`, because the panel drops those given before its
        // children exist and no callout would open.
        if (picture.passwordError) {
            panel.setPasswordErrorData(widgets::ErrorLink{"Reset your password", "https://sync.example/recover"});
            panel.setPasswordErrorString("The email address or password you entered is not valid.");
        }
        // The switch's thumb and the callout's fade-in come to rest.
        stage->harness.advanceFrames(30);
        // Rendered last, since later changes to the panel would not show in `shot`, which all
        // pixel checks read.
        shot = platform::ui::renderToImage(stage->harness.stage(), stage->harness.stage().size());
        ::tivora::testing::ui::writeShot("TivoraSync", picture.name, dpi, shot);
    }

    // The smallest box of what is drawn over the panel's own colour inside `area`.
    std::optional<QRect> inkIn(QRectF area) const
    {
        const TivoraSync& panel = *stage->panel;
        // The panel's fill, left of the heading inside the inset.
        const int x = static_cast<int>(panel.getStyle("paddingLeft").number() / 2);
        // Half the left inset across, level with the heading's middle, lies on bare panel fill, so
        // that pixel serves as the background colour that ink is told apart from.
        const int y = static_cast<int>(PanelOnStage::centreOf(*panel.heading()).y());
        return inkBox(shot, area.toAlignedRect().intersected(shot.rect()), colorAt(shot, x, y), 40);
    }

    std::unique_ptr<PanelOnStage> stage;
    QImage shot;
};

// Every picture: the heading's and the sign-in button's ink lie inside the panel's
// insets; the password's callout points at the input's bottom edge; the warning lies
// over the blocks, inside the window.
TEST_P(PanelPictures, InkInsideTheInsets)
{
    const auto& [picture, dpi] = GetParam();
    build(picture, dpi);
    const TivoraSync& panel = *stage->panel;
    const double left = panel.getStyle("paddingLeft").number();
    const double right = panel.getStyle("paddingRight").number();
    const double top = panel.getStyle("paddingTop").number();
    const double width = panel.getLayoutBoundsWidth();
    // Only the left, right and top insets are taken off: the height loses `top` because the box
    // starts there, so its lower edge is the panel's own bottom edge.
    const QRectF inner(left, top, width - left - right, panel.getLayoutBoundsHeight() - top);
    const QRectF window(0, 0, stage->harness.stage().stageWidth(), stage->harness.stage().stageHeight());

    // Searched from half the inset on, where the panel's fill begins.
    const QRectF headingBox = PanelOnStage::screenRectOf(*panel.heading());
    // The search starts outside `inner` on purpose. Ink spilling left of the inset is then found
    // and fails the check below; a search starting at `left` would clip it away and pass.
    std::optional<QRect> heading =
        inkIn(QRectF(QPointF(left / 2, headingBox.top() - 2), QPointF(headingBox.right(), headingBox.bottom() + 2)));
    ASSERT_TRUE(heading.has_value()) << "the heading is drawn";
    EXPECT_TRUE(inner.contains(QRectF(*heading))) << "heading ink at " << heading->x() << "," << heading->y();
    // Scales with density: at least 60, 90 or 120 pixels at 160, 240 and 320 dpi, which a heading
    // cut short would miss.
    EXPECT_GT(heading->width(), 60 * dpi / 160) << "the whole heading shows";

    // The button is hidden in the progress states, where the spinner and its text take its place
    // at the top right.
    if (panel.signInButton()->isVisible()) {
        const QRectF buttonBox = PanelOnStage::screenRectOf(*panel.signInButton());
        // Reaches half an inset beyond the top and right edges of `inner`, so that ink spilling
        // over either one is caught.
        std::optional<QRect> button =
            inkIn(QRectF(QPointF(buttonBox.left() - 4, top / 2), QPointF(width - right / 2, buttonBox.bottom() + 2)));
        ASSERT_TRUE(button.has_value());
        EXPECT_TRUE(inner.contains(QRectF(*button))) << "button ink at " << button->x() << "," << button->y() << " "
                                                     << button->width() << "x" << button->height();
    } else {
        ASSERT_NE(panel.progressText(), nullptr);
        const QRectF textBox = PanelOnStage::screenRectOf(*panel.progressText());
        // Runs on to the right past the text box, so the spinner beside the text is measured with
        // it.
        std::optional<QRect> progress =
            inkIn(QRectF(QPointF(textBox.left() - 4, top / 2), QPointF(width - right / 2, textBox.bottom() + 2)));
        ASSERT_TRUE(progress.has_value());
        EXPECT_TRUE(inner.contains(QRectF(*progress)));
        EXPECT_GE(progress->left(), headingBox.right()) << "the progress text stands right of the heading";
    }

    if (picture.passwordError) {
        widgets::TooltipContainer* callout = panel.passwordPopup().callout();
        ASSERT_NE(callout, nullptr);
        ASSERT_TRUE(callout->isOpen());
        platform::ui::DisplayObject* tip = callout->tipImage(widgets::TooltipContainer::BOTTOM);
        ASSERT_NE(tip, nullptr);
        const QRectF field = PanelOnStage::screenRectOf(*panel.passwordInput());
        // The callout hangs below the input, so the top edge of its tip, local y 0, has to meet
        // the input's bottom edge to within one pixel.
        EXPECT_NEAR(tip->localToGlobal(QPointF(tip->width() / 2, 0)).y(), field.bottom(), 1.0);
        // One pixel of slack is allowed at the left and right only; top and bottom must fit
        // exactly.
        EXPECT_TRUE(window.adjusted(-1, 0, 1, 0).contains(callout->screenRect()));
        auto* content = dynamic_cast<widgets::ErrorContent*>(callout->content());
        ASSERT_NE(content, nullptr);
        ASSERT_NE(content->linkField(), nullptr);
        EXPECT_EQ(content->linkField()->text(), "Reset your password");
    }

    if (picture.warning) {
        widgets::WarningPanel* warning = panel.warningPanel();
        ASSERT_NE(warning, nullptr);
        const QRectF area = PanelOnStage::screenRectOf(*warning->background());
        EXPECT_TRUE(window.contains(area)) << "warning bottom " << area.bottom();
        const QRectF sync = PanelOnStage::screenRectOf(*panel.syncBlock().background);
        EXPECT_TRUE(area.intersects(sync)) << "over the blocks";
        // Children with a higher index are drawn later, so the warning must come after the blocks'
        // parts to cover them.
        EXPECT_GT(panel.getChildIndex(warning), panel.getChildIndex(panel.unlinkBlock().control));
        // Its amber covers the sync block's title.
        const QPointF title = PanelOnStage::centreOf(*panel.syncBlock().title);
        // Read from the rendered image, because the geometry and child order above don't prove
        // what was painted there.
        const auto colour = colorAt(shot, static_cast<int>(title.x()), static_cast<int>(title.y()));
        EXPECT_GT(colour.r, 200) << ::tivora::testing::ui::describe(colour);
    } else if (panel.syncBlock().shown()) {
        // The unlink block is the lowest one, so its fitting shows that the whole form fits the
        // phone-sized window.
        const QRectF unlink = PanelOnStage::screenRectOf(*panel.unlinkBlock().background);
        EXPECT_TRUE(window.contains(unlink));
    }
}

// Gives names such as "passwordError_240"; GoogleTest requires them to be unique and free of
// characters such as spaces or dashes.
std::string pictureName(const ::testing::TestParamInfo<std::tuple<Picture, int>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
}

// Seven pictures at three densities make 21 tests, each writing its own shot.
INSTANTIATE_TEST_SUITE_P(Shots, PanelPictures,
                         ::testing::Combine(::testing::ValuesIn(PICTURES), ::testing::Values(160, 240, 320)),
                         pictureName);

} // namespace
} // namespace tivora::ui::views
