#include <QPointF>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/IconBarButton.h"
#include "components/IconButton.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::ui::ClassReference;
using platform::ui::DisplayObject;
using platform::ui::StyleValue;

template <int W, int H, QRgb Color> class Icon : public platform::ui::Bitmap
{
public:
    Icon() : Bitmap(std::make_shared<platform::ui::BitmapData>(W, H, true, Color)) {}
};
using UpIcon = Icon<24, 24, 0xFF336699>;
using PressedIcon = Icon<24, 24, 0xFF112233>;
using SelectedIcon = Icon<24, 24, 0xFF2B6CB0>;
using Panel = Icon<10, 10, 0xFFE3E8ED>;

// A sheet of icons per state, as the app's sheet gives its icon buttons: an up icon,
// one while pressed and one while selected, paddings of 6 and a gap of 8.
platform::ui::StyleSheet iconSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}, {"color", StyleValue::rgb(0x1F2933)}};
    sheet.declaration(".probe") = {{"icon", ClassReference::of<UpIcon>("UpIcon")},
                                   {"paddingLeft", 6},
                                   {"paddingRight", 6},
                                   {"paddingTop", 6},
                                   {"paddingBottom", 6},
                                   {"gap", 8},
                                   {"background", ClassReference::of<Panel>("Panel")}};
    sheet.declaration(".probe:down") = {{"icon", ClassReference::of<PressedIcon>("PressedIcon")},
                                        {"color", StyleValue::rgb(0xFFFFFF)}};
    sheet.declaration(".probe:selected") = {{"icon", ClassReference::of<SelectedIcon>("SelectedIcon")}};
    sheet.declaration(".bar") = {{"icon", ClassReference::of<UpIcon>("UpIcon")},
                                 {"selectedIcon", ClassReference::of<SelectedIcon>("SelectedIcon")}};
    sheet.declaration(".bareBar") = {{"icon", ClassReference::of<UpIcon>("UpIcon")},
                                     {"background", ClassReference::of<Panel>("Panel")}};
    sheet.declaration(".noIcon") = {{"icon", "none"}, {"paddingLeft", 9}, {"drawHitArea", true}};
    sheet.declaration(".shadowed") = {{"textDropShadow", std::vector<StyleValue>{2, 45, StyleValue::rgb(0), 0.5}},
                                      {"textAlign", "center"},
                                      {"verticalAlign", "middle"}};
    return sheet;
}

class SheetButtonTest : public ::testing::Test
{
protected:
    SheetButtonTest() { harness.components(iconSheet()); }

    template <typename T> T* place(std::unique_ptr<T> made, const char* styleName, const QString& label)
    {
        made->setStyleName(platform::ui::StyleName(styleName));
        made->setLabel(label);
        T* placed = harness.add(std::move(made));
        placed->setLayoutBoundsPosition(10, 10);
        placed->setLayoutBoundsSize(200, 48);
        return placed;
    }

    testing::ui::StageHarness harness{160};
};

// The icon stands left of the label, both centred in the height of the taller; each
// state's icon comes from the sheet's state selector, made once and shown again.
TEST_F(SheetButtonTest, IconLeftOfTheLabelByState)
{
    auto* button = place(std::make_unique<IconButton>(true), "probe", "Today");
    DisplayObject* up = button->currentIcon();
    ASSERT_TRUE(up);
    const platform::ui::TextField& label = *button->labelDisplay();
    EXPECT_EQ(up->x(), 6);
    EXPECT_EQ(up->y(), std::trunc((48 - 24) / 2.0));
    EXPECT_EQ(label.x(), 6 + 24 + 8);
    EXPECT_EQ(label.y(), std::trunc(6 + (24 - label.textHeight()) / 2));
    EXPECT_EQ(button->getPreferredBoundsWidth(), 6 + 6 + 24 + label.width() + 8);
    EXPECT_EQ(button->getPreferredBoundsHeight(), std::max(24.0, label.textHeight()) + 12);

    harness.stage().pointer().press({30, 30});
    EXPECT_EQ(button->currentCSSState(), "down");
    DisplayObject* pressed = button->currentIcon();
    EXPECT_NE(pressed, up);
    EXPECT_EQ(label.textColor(), 0xFFFFFFu);
    harness.stage().pointer().release({30, 30});
    EXPECT_EQ(button->currentCSSState(), "selected");
    DisplayObject* selected = button->currentIcon();
    EXPECT_NE(selected, pressed);
    EXPECT_EQ(label.textColor(), 0x1F2933u);

    button->setSelected(false);
    EXPECT_EQ(button->currentIcon(), up) << "the up icon is the one made first";
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->currentIcon()->alpha(), IconButton::DISABLED_ICON_ALPHA);
}

// On top: the icon centred above the label, the label at the left padding below it.
TEST_F(SheetButtonTest, IconOnTop)
{
    auto made = std::make_unique<IconButton>();
    made->possition = IconButton::TOP;
    auto* button = place(std::move(made), "probe", "Next");
    const platform::ui::TextField& label = *button->labelDisplay();
    EXPECT_EQ(button->currentIcon()->x(), (200 - 24) / 2);
    EXPECT_EQ(button->currentIcon()->y(), 6);
    EXPECT_EQ(label.x(), 6);
    EXPECT_EQ(label.y(), 6 + 24 + 8);
    EXPECT_EQ(button->getPreferredBoundsHeight(), 24 + 8 + label.textHeight() + 12);
}

// Without an icon ("none") the label stands alone from the left padding.
TEST_F(SheetButtonTest, NoIconShowsTheLabelAlone)
{
    auto* button = place(std::make_unique<IconButton>(), "noIcon", "Later");
    EXPECT_FALSE(button->currentIcon());
    EXPECT_EQ(button->labelDisplay()->x(), 9);
}

// An icon bar's button shows its "selectedIcon" in every state but "up", pressed or
// selected alike, never dimmed; without one it shows no icon but in "up".
TEST_F(SheetButtonTest, IconBarButtonSelectedIconInEveryOtherState)
{
    auto* button = place(std::make_unique<IconBarButton>(), "bar", "");
    button->setStyle("drawHitArea", true);
    DisplayObject* up = button->currentIcon();
    ASSERT_TRUE(up);
    harness.stage().pointer().press({30, 30});
    ASSERT_EQ(button->currentCSSState(), "down");
    DisplayObject* selectedIcon = button->currentIcon();
    ASSERT_TRUE(selectedIcon);
    EXPECT_NE(selectedIcon, up);
    harness.stage().pointer().release({-5, -5});
    EXPECT_EQ(button->currentCSSState(), "selected");
    EXPECT_EQ(button->currentIcon(), selectedIcon);
    button->setEnabled(false);
    EXPECT_EQ(button->currentIcon(), selectedIcon);
    EXPECT_EQ(button->currentIcon()->alpha(), 1);

    auto* bare = place(std::make_unique<IconBarButton>(), "bareBar", "");
    EXPECT_TRUE(bare->currentIcon());
    bare->setSelected(true);
    EXPECT_FALSE(bare->currentIcon());
}

// The sheet's text shadow array gives the label its shadow; alignment styles replace
// the button's own defaults.
TEST_F(SheetButtonTest, LabelLookFromTheSheet)
{
    auto* button = place(std::make_unique<Button>(), "shadowed", "Save");
    button->setStyle("drawHitArea", true);
    const platform::ui::TextField& label = *button->labelDisplay();
    EXPECT_EQ(label.x(), std::floor((200 - label.textWidth()) / 2));
    EXPECT_EQ(label.y(), std::round((48 - label.textHeight()) / 2));
    ASSERT_EQ(label.filters().size(), 1u);
}

// Before the button is built its label and selection only wait; the first non-empty
// label after it makes the field, later ones replace its text.
TEST_F(SheetButtonTest, LabelAndSelectionWaitForTheButton)
{
    auto made = std::make_unique<Button>(true);
    made->setSelected(true);
    EXPECT_FALSE(made->creationComplete());
    EXPECT_EQ(made->currentCSSState(), "");
    made->setStyleName(platform::ui::StyleName("probe"));
    auto* button = harness.add(std::move(made));
    EXPECT_EQ(button->currentCSSState(), "selected");
    EXPECT_FALSE(button->labelDisplay());
    button->setLabel("");
    EXPECT_FALSE(button->labelDisplay());
    button->setLabel("Inbox");
    ASSERT_TRUE(button->labelDisplay());
    platform::ui::TextField* field = button->labelDisplay();
    button->setLabel("Today");
    EXPECT_EQ(button->labelDisplay(), field);
    EXPECT_EQ(field->text(), "Today");
    EXPECT_EQ(button->className(), "Button");
}

// On the app's sheet a check box shows the phone picture of its state at the density:
// the ring while up, the checked box once selected, the ring again when unchecked.
class CheckBoxOnTheAppSheet : public ::testing::TestWithParam<int>
{};

TEST_P(CheckBoxOnTheAppSheet, IconOfTheState)
{
    testing::ui::StageHarness harness(GetParam());
    harness.components();
    auto* box = harness.add(std::make_unique<CheckBox>());
    box->setLabel("Done");
    box->setLayoutBoundsPosition(10, 10);
    box->setLayoutBoundsSize(std::nan(""), std::nan(""));
    auto iconName = [box] {
        StyleValue icon = box->getStyle("icon");
        return icon.classReference() ? icon.classReference()->name() : std::string();
    };
    const std::string density = std::to_string(GetParam());
    EXPECT_EQ(iconName(), "phone/static/" + density + "/checkbox_up");
    const QPointF middle = box->mapToScene(QPointF(box->getLayoutBoundsWidth() / 2, box->getLayoutBoundsHeight() / 2));
    harness.stage().pointer().press(middle);
    harness.stage().pointer().release(middle);
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(iconName(), "phone/static/" + density + "/checkbox_selected");
    EXPECT_TRUE(box->currentIcon());
    harness.stage().pointer().press(middle);
    harness.stage().pointer().release(middle);
    EXPECT_EQ(iconName(), "phone/static/" + density + "/checkbox_up");
    EXPECT_GE(box->getLayoutBoundsHeight(), GetParam() * 44 / 160);
}

INSTANTIATE_TEST_SUITE_P(Densities, CheckBoxOnTheAppSheet, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::components
