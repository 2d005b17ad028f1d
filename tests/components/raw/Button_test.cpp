#include <QPointF>
#include <cmath>
#include <memory>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "components/raw/Button.h"
#include "components/raw/CalendarDate.h"
#include "components/raw/IconButton.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "styles/ButtonStyles.h"
#include "styles/StyleFields.h"
#include "styles/SytleManager.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::raw {
namespace {

using platform::ui::ClassReference;
using platform::ui::DisplayObject;
using styles::SytleManager;

// Icons of a size of their own, one class for each state.
template <int W, int H, QRgb Color> class Icon : public platform::ui::Bitmap
{
public:
    Icon() : Bitmap(std::make_shared<platform::ui::BitmapData>(W, H, true, Color)) {}
};
using UpIcon = Icon<20, 16, 0xFF336699>;
using DownIcon = Icon<20, 16, 0xFF112233>;

// An icon button's style object whose icon switches in "down", and that follows a
// hovering pointer.
class ProbeIconStyles : public styles::ButtonStyles
{
public:
    ProbeIconStyles()
    {
        interactionMode = "mouse";
        gap = 6;
        paddingLeft = 4;
        minHeight = 30;
        horizontalAlign = "left";
        updateCSSState();
    }
    ClassReference iconClass = ClassReference::of<UpIcon>("UpIcon");

    static const styles::StyleFields& fields()
    {
        static const styles::StyleFields table({styles::StyleFields::field("icon", &ProbeIconStyles::iconClass)},
                                               &ButtonStyles::fields());
        return table;
    }

protected:
    void updateCSSState() override
    {
        iconClass = currentCSSState() == "down" ? ClassReference::of<DownIcon>("DownIcon")
                                                : ClassReference::of<UpIcon>("UpIcon");
    }
    const styles::StyleFields& styleFields() const override { return fields(); }
};

class RawButtonTest : public ::testing::Test
{
protected:
    RawButtonTest()
    {
        testing::ui::RawStyleSet::registerAll(harness);
        SytleManager::addCSSStyleDeclaration(std::string("probeIcon"), probeIcon);
    }

    template <typename T> T* place(std::unique_ptr<T> made, QPointF at, double width, double height)
    {
        T* placed = harness.add(std::move(made));
        placed->setLayoutBoundsPosition(at.x(), at.y());
        placed->setLayoutBoundsSize(width, height);
        return placed;
    }
    void tapAt(QPointF point)
    {
        harness.stage().pointer().press(point);
        harness.stage().pointer().release(point);
    }

    testing::ui::StageHarness harness{160};
    std::shared_ptr<ProbeIconStyles> probeIcon = std::make_shared<ProbeIconStyles>();
};

// A label set before the style name shows as soon as the name arrives; only that first
// name counts.
TEST_F(RawButtonTest, LabelBeforeStyleName)
{
    auto made = std::make_unique<Button>();
    made->setLabel("Done");
    EXPECT_FALSE(made->labelDisplay());
    EXPECT_FALSE(made->creationComplete());
    made->setStyleName("blackButton");
    EXPECT_TRUE(made->creationComplete());
    ASSERT_TRUE(made->labelDisplay());
    EXPECT_EQ(made->labelDisplay()->text(), "Done");
    auto black = SytleManager::getCSSStyleDeclaration(SytleManager::Key(std::string("blackButton")));
    EXPECT_EQ(made->styles, black);
    made->setStyleName("grayButton");
    EXPECT_EQ(made->styles, black);
    EXPECT_EQ(made->labelDisplay()->textColor(), 0xFFFFFFu);
}

// The preferred size is the label's text with the paddings, or the style's least size;
// the label stands at the top padding, centred, or at the left padding where the style
// says "left".
TEST_F(RawButtonTest, PreferredSizeAndLabelPlace)
{
    auto* centred = place(std::make_unique<Button>("blackButton"), {10, 10}, 100, 31);
    centred->setLabel("Done");
    const double text = centred->labelDisplay()->textWidth();
    EXPECT_EQ(centred->getPreferredBoundsWidth(), std::max(text + 20, 40.0));
    EXPECT_EQ(centred->getPreferredBoundsHeight(), std::max(centred->labelDisplay()->textHeight() + 4, 31.0));
    EXPECT_EQ(centred->labelDisplay()->x(), std::floor((100 - text) / 2));
    EXPECT_EQ(centred->labelDisplay()->y(), 4);

    auto* left = place(std::make_unique<Button>("blackButton2"), {10, 60}, 100, 31);
    left->setLabel("Back");
    EXPECT_EQ(left->labelDisplay()->x(), 10);
    EXPECT_EQ(left->labelDisplay()->y(), 4);
    // A new label replaces the text of the same field.
    platform::ui::TextField* field = left->labelDisplay();
    left->setLabel("Cancel");
    EXPECT_EQ(left->labelDisplay(), field);
    EXPECT_EQ(field->text(), "Cancel");
}

// Two buttons share the dark button's object: a press shows the pressed picture on
// the pressed one only; each keeps one instance per picture and shows its first one
// again when the press ends, however often it is pressed.
TEST_F(RawButtonTest, EachButtonKeepsItsOwnPictures)
{
    auto* first = place(std::make_unique<Button>("blackButton"), {10, 10}, 100, 31);
    auto* second = place(std::make_unique<Button>("blackButton"), {10, 100}, 100, 31);
    DisplayObject* firstUp = first->currentSkin();
    DisplayObject* secondUp = second->currentSkin();
    ASSERT_TRUE(firstUp && secondUp);
    const int children = first->numChildren();

    harness.stage().pointer().press({50, 25});
    DisplayObject* firstDown = first->currentSkin();
    EXPECT_NE(firstDown, firstUp);
    EXPECT_EQ(second->currentSkin(), secondUp);
    EXPECT_EQ(firstUp->displayParent(), nullptr) << "the up picture is off the display";
    harness.stage().pointer().release({50, 25});
    EXPECT_EQ(first->currentSkin(), firstUp);

    for (int i = 0; i < 5; ++i) {
        harness.stage().pointer().press({50, 25});
        EXPECT_EQ(first->currentSkin(), firstDown);
        harness.stage().pointer().release({50, 25});
    }
    EXPECT_EQ(first->currentSkin(), firstUp);
    EXPECT_EQ(first->numChildren(), children);
    EXPECT_EQ(first->currentSkin()->width(), 100);
}

// A label made while the shared object holds another cell's state takes the colour of
// its own cell's state.
TEST_F(RawButtonTest, NewLabelTakesTheColourOfItsOwnState)
{
    const auto today = platform::date::fromMs(0);
    auto* plain = place(std::make_unique<CalendarDate>(today), {0, 0}, 45, 44);
    auto* chosen = place(std::make_unique<CalendarDate>(today), {45, 0}, 45, 44);
    chosen->setSelected(true);
    ASSERT_EQ(chosen->styles->getStyle("color").color(), 0xFFFFFFu);
    plain->setLabel("5");
    chosen->setLabel("6");
    EXPECT_EQ(plain->labelDisplay()->textColor(), 0x555555u);
    EXPECT_EQ(chosen->labelDisplay()->textColor(), 0xFFFFFFu);
    EXPECT_EQ(plain->labelDisplay()->x(), std::round((45 - plain->labelDisplay()->textWidth()) / 2));
    EXPECT_EQ(plain->labelDisplay()->y(), std::round((44 - plain->labelDisplay()->textHeight()) / 2));
}

// The icon of the state stands by the alignments and the label after it at the gap;
// it is dimmed while disabled, and each state's icon is made once. Presses land on
// the icon: the probe's button has no picture behind it.
TEST_F(RawButtonTest, IconButtonPlacesItsIconAndLabel)
{
    auto* button = place(std::make_unique<IconButton>("probeIcon"), {10, 10}, 200, 40);
    button->setLabel("Move");
    DisplayObject* upIcon = button->currentIcon();
    ASSERT_TRUE(upIcon);
    EXPECT_EQ(upIcon->x(), 4);
    EXPECT_EQ(upIcon->y(), std::floor((40 - 16) / 2.0));
    EXPECT_EQ(button->labelDisplay()->x(), 4 + 20 + 6);
    EXPECT_EQ(button->getPreferredBoundsWidth(), button->labelDisplay()->textWidth() + 4 + 6 + 20);
    EXPECT_EQ(button->getPreferredBoundsHeight(), std::max(button->labelDisplay()->textHeight(), 30.0));

    harness.stage().pointer().press({20, 30});
    DisplayObject* downIcon = button->currentIcon();
    EXPECT_NE(downIcon, upIcon);
    EXPECT_EQ(upIcon->displayParent(), nullptr);
    harness.stage().pointer().release({20, 30});
    EXPECT_EQ(button->currentIcon(), upIcon);
    EXPECT_EQ(upIcon->alpha(), 1);

    button->setEnabled(false);
    EXPECT_EQ(button->currentCSSState(), "enabled");
    EXPECT_DOUBLE_EQ(button->currentIcon()->alpha(), IconButton::DISABLED_ICON_ALPHA);
    button->setEnabled(true);
    EXPECT_EQ(button->currentIcon()->alpha(), 1);
}

// With a style that follows the pointer, a raw button shows "over" while hovered and
// returns to the state it had; the set's own objects are all "touch", so theirs never
// change on a hover.
TEST_F(RawButtonTest, HoverOnlyOutsideTouchMode)
{
    auto* hovering = place(std::make_unique<IconButton>("probeIcon", true), {10, 10}, 200, 40);
    auto* touch = place(std::make_unique<Button>("blackButton"), {10, 100}, 100, 31);
    platform::ui::PointerInput& pointer = harness.stage().pointer();
    pointer.move({20, 30});
    EXPECT_EQ(hovering->currentCSSState(), "over");
    pointer.move({300, 400});
    EXPECT_EQ(hovering->currentCSSState(), "up");
    hovering->setSelected(true);
    pointer.move({20, 30});
    EXPECT_EQ(hovering->currentCSSState(), "overSelected");
    pointer.move({300, 400});
    EXPECT_EQ(hovering->currentCSSState(), "selected");
    pointer.move({50, 110});
    EXPECT_EQ(touch->currentCSSState(), "up");
}

} // namespace
} // namespace tivora::components::raw
