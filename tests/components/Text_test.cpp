#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "components/Text.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using ::testing::ElementsAre;

const QString LONG_TEXT = "Tivora keeps every task on this phone and works without a connection; "
                          "sign in to sync them with your other devices.";

platform::ui::StyleSheet textSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    return sheet;
}

// Texts on a stage, with a recording link opener in place of the browser.
class TextTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    std::vector<std::string> opened;

    void SetUp() override
    {
        harness.components(textSheet());
        Text::setLinkOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override { Text::setLinkOpener(nullptr); }

    Text* place(std::unique_ptr<Text> text, QPointF at = QPointF(10, 10))
    {
        text->setPos(at);
        return harness.add(std::move(text));
    }

    void click(QPointF point)
    {
        harness.stage().pointer().press(point);
        harness.stage().pointer().release(point);
    }
};

// A plain text and an HTML text given before the children: the HTML is shown. Later
// each shows when it changes.
TEST_F(TextTest, HtmlWinsWhenBothAreGiven)
{
    auto made = std::make_unique<Text>();
    made->setText("plain words");
    made->setHtmlText("<b>bold words</b>");
    Text* text = place(std::move(made));
    ASSERT_NE(text->textField(), nullptr);
    EXPECT_EQ(text->textField()->text(), "bold words");
    EXPECT_TRUE(text->textField()->textFormatAt(0).bold.value_or(false));

    text->setText("other plain words");
    EXPECT_EQ(text->textField()->text(), "other plain words");
    text->setHtmlText("<i>italic</i>");
    EXPECT_EQ(text->textField()->text(), "italic");
    EXPECT_TRUE(text->textField()->multiline());
    EXPECT_TRUE(text->textField()->wordWrap());
    EXPECT_FALSE(text->textField()->selectable());
}

// The preferred height is the text's height + 4 at the width the text is given; the
// text wraps to it. An explicit height wins.
TEST_F(TextTest, PreferredHeightIsTheTextHeightAtItsWidth)
{
    auto made = std::make_unique<Text>();
    made->setText(LONG_TEXT);
    made->setWidth(180);
    Text* text = place(std::move(made));
    double height = text->getPreferredBoundsHeight();
    EXPECT_GT(text->textField()->numLines(), 2);
    EXPECT_DOUBLE_EQ(height, text->textField()->textHeight() + 4);
    EXPECT_EQ(text->textField()->width(), 180);

    text->setLayoutBoundsSize(360, NAN);
    EXPECT_LT(text->getLayoutBoundsHeight(), height);
    EXPECT_DOUBLE_EQ(text->getLayoutBoundsHeight(), text->textField()->textHeight() + 4);
    EXPECT_EQ(text->getLayoutBoundsWidth(), 360);

    text->setHeight(500);
    EXPECT_EQ(text->getPreferredBoundsHeight(), 500);
}

// In a column, the layout gives the width and the text takes its own height, not the
// one the layout asked for; a new text makes the column measure again.
TEST_F(TextTest, ColumnGivesTheWidthTextTakesItsHeight)
{
    auto column = std::make_unique<platform::ui::LayoutGroup>();
    auto layout = std::make_unique<platform::ui::VerticalLayout>();
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    column->setLayout(std::move(layout));
    column->setWidth(200);
    auto made = std::make_unique<Text>();
    made->setText("Short");
    Text* text = column->addElement(std::move(made));
    platform::ui::LayoutGroup* placed = harness.add(std::move(column));
    harness.advanceFrames(1);
    EXPECT_EQ(text->getLayoutBoundsWidth(), 200);
    double oneLine = text->getLayoutBoundsHeight();
    EXPECT_DOUBLE_EQ(oneLine, text->textField()->textHeight() + 4);

    text->setText(LONG_TEXT);
    EXPECT_TRUE(placed->invalidSize());
    harness.advanceFrames(1);
    EXPECT_GT(text->getLayoutBoundsHeight(), 2 * oneLine);
    EXPECT_DOUBLE_EQ(placed->measuredHeight(), std::ceil(text->getLayoutBoundsHeight()));
}

// An HTML text alone has no height until it is laid out; a layout without a height
// measures it at the width given.
TEST_F(TextTest, HtmlAloneIsMeasuredAtTheGivenWidth)
{
    auto made = std::make_unique<Text>();
    made->setHtmlText("<b>Tivora</b> keeps every task on this phone and works without a connection.");
    Text* text = place(std::move(made));
    EXPECT_TRUE(std::isnan(text->getPreferredBoundsHeight()));
    text->setLayoutBoundsSize(150, NAN);
    EXPECT_GT(text->textField()->numLines(), 1);
    EXPECT_DOUBLE_EQ(text->getLayoutBoundsHeight(), text->textField()->textHeight() + 4);
}

// A click anywhere on a text with a link opens it, when it is a web address; any other
// address, or no link, opens nothing.
TEST_F(TextTest, LinksOpenOnlyWebAddresses)
{
    auto made = std::make_unique<Text>();
    made->setText("Help and support");
    Text* text = place(std::move(made));
    text->setLayoutBoundsSize(200, NAN);
    QPointF onText = text->pos() + QPointF(20, 8);

    struct Case
    {
        QString link;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://tivora.app/help", true},
        {"http://tivora.app/help?page=2", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:help@tivora.app", false},
        {"https://", false},
        {"https://tivora.app/a b", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        text->setLink(c.link);
        click(onText);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link.toStdString();
        if (c.opens && !opened.empty()) {
            EXPECT_EQ(opened.front(), c.link.toStdString());
        }
    }
}

// Rich styles take the paragraph styles, plain ones only the character styles.
TEST_F(TextTest, RichStyleTakesTheFullFormat)
{
    for (bool rich : {true, false}) {
        auto made = std::make_unique<Text>();
        made->setStyle("textAlign", "center");
        made->setRichStyle(rich);
        made->setText("Centred");
        Text* text = place(std::move(made));
        EXPECT_EQ(text->textField()->defaultTextFormat().align == platform::ui::TextAlign::Center, rich);
    }
}

} // namespace
} // namespace tivora::components
