#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "components/Label.h"
#include "core/TileBitmap.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

using Pill = testing::ui::SolidPicture<24, 24, 0xFFE4E8EC>;

constexpr int LEFT = 6;
constexpr int RIGHT = 10;
constexpr int TOP = 4;
constexpr int BOTTOM = 5;

platform::ui::StyleSheet labelSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    sheet.declaration("Label") = {{"paddingLeft", LEFT},
                                  {"paddingRight", RIGHT},
                                  {"paddingTop", TOP},
                                  {"paddingBottom", BOTTOM},
                                  {"background", ClassReference::of<Pill>("Pill")},
                                  {"slices", std::vector<StyleValue>{8, 8, 16, 16}}};
    sheet.declaration(".right") = {{"textAlign", "right"}};
    sheet.declaration(".center") = {{"textAlign", "center"}};
    sheet.declaration(".flush") = {{"paddingTop", 0}};
    return sheet;
}

class LabelTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;

    void SetUp() override { harness.components(labelSheet()); }

    Label* place(const QString& text, const char* styleName = "", bool background = true)
    {
        auto label = std::make_unique<Label>(background);
        label->setStyleName(styleName);
        label->setText(text);
        return harness.add(std::move(label));
    }
};

// The label measures its text with its paddings when it is made and when its text
// changes; explicit sizes win as its preferred sizes, layout sizes as what it reports.
TEST_F(LabelTest, MeasuresItsTextWithThePaddings)
{
    Label* label = place("Next");
    const platform::ui::TextField& field = *label->textField();
    EXPECT_DOUBLE_EQ(label->getPreferredBoundsWidth(), field.textWidth() + LEFT + RIGHT);
    EXPECT_DOUBLE_EQ(label->getPreferredBoundsHeight(), field.textHeight() + TOP + BOTTOM);

    double shortWidth = label->getPreferredBoundsWidth();
    label->setText("Next actions");
    EXPECT_GT(label->getPreferredBoundsWidth(), shortWidth);
    EXPECT_EQ(field.text(), "Next actions");

    label->setWidth(40);
    EXPECT_EQ(label->getPreferredBoundsWidth(), 40);
    label->setLayoutBoundsSize(300, 30);
    EXPECT_EQ(label->getLayoutBoundsWidth(), 300);
    EXPECT_EQ(label->getLayoutBoundsHeight(), 30);
}

// Too narrow a room cuts the text with "..." inside the paddings; a wider pass leaves
// the cut, and only a new text brings the whole one back.
TEST_F(LabelTest, CutToTheRoomAndKeptCut)
{
    Label* label = place("Call the plumber about the sink");
    platform::ui::TextField& field = *label->textField();
    double full = label->getPreferredBoundsWidth();
    label->setLayoutBoundsSize(120, 30);
    EXPECT_TRUE(field.text().endsWith("..."));
    EXPECT_LE(field.textWidth(), 120 - LEFT - RIGHT);
    QString cut = field.text();

    label->setLayoutBoundsSize(full + 50, 30);
    EXPECT_EQ(field.text(), cut);
    label->setText("Call the plumber");
    label->setLayoutBoundsSize(full + 50, 30);
    EXPECT_EQ(field.text(), "Call the plumber");
}

// Left, right and centre place the field by its width; centre leaves paddingLeft out.
// The field stands paddingTop down, or where it is when paddingTop is 0.
TEST_F(LabelTest, AlignedByTextAlign)
{
    struct Case
    {
        const char* styleName;
        double (*x)(double width, double field);
    };
    const std::vector<Case> cases = {
        {"", [](double, double) { return double(LEFT); }},
        {"right", [](double width, double field) { return width - field - RIGHT; }},
        {"center", [](double width, double field) { return (width - LEFT - RIGHT - field) / 2; }},
    };
    for (const Case& c : cases) {
        Label* label = place("Today", c.styleName);
        label->setLayoutBoundsSize(200, 40);
        EXPECT_DOUBLE_EQ(label->textField()->x(), c.x(200, label->textField()->width())) << c.styleName;
        EXPECT_EQ(label->textField()->y(), TOP);
    }
    Label* flush = place("Today", "flush");
    flush->setLayoutBoundsSize(200, 40);
    EXPECT_EQ(flush->textField()->y(), 0);
}

// The background picture is cut and sized to the label, unless the label is made
// without one.
TEST_F(LabelTest, BackgroundUnlessMadeWithout)
{
    Label* label = place("Today");
    label->setLayoutBoundsSize(150, 36);
    auto* background = dynamic_cast<core::TileBitmap*>(label->getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), 150);
    EXPECT_EQ(background->height(), 36);

    Label* bare = place("Today", "", false);
    EXPECT_EQ(bare->numChildren(), 1);
    EXPECT_EQ(bare->getChildAt(0), bare->textField());
}

} // namespace
} // namespace tivora::components
