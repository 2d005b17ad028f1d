#include <QTest>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "components/InputTopBar.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageView.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

// The quick-add bar of the app's sheet, 320 wide at the top of a 160 DPI stage shown
// in a view that takes the keyboard.
class InputTopBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testing::ui::RawStyleSet::registerAll(harness);
        auto made = std::make_unique<InputTopBar>();
        made->setRightLabel("Add");
        made->setText("Call the bank");
        bar = harness.add(std::move(made));
        bar->setLayoutBoundsPosition(0, 0);
        bar->setLayoutBoundsSize(320, bar->getPreferredBoundsHeight());
        submits = bar->listen(InputTopBar::SUBMIT, [this](platform::events::Event& e) {
            EXPECT_FALSE(e.bubbles);
            texts.push_back(bar->text());
        });
        harness.advanceFrames(1);
        view = std::make_unique<platform::ui::StageView>(harness.stage());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        view->setFocus();
    }

    void click(QPointF at)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        harness.advanceFrames(1);
    }
    QPointF centreOf(const platform::ui::DisplayObject& child) const
    {
        return child.localToGlobal(QPointF(child.width() / 2, child.height() / 2));
    }

    testing::ui::StageHarness harness{160};
    InputTopBar* bar = nullptr;
    platform::events::Subscription submits;
    std::vector<QString> texts;
    std::unique_ptr<platform::ui::StageView> view;
};

// The text and the prompt given before the input exists are the input's; afterwards
// the bar reads and sets the input's own.
TEST_F(InputTopBarTest, TextBeforeAndAfterTheInput)
{
    InputTopBar early;
    early.setText("stored");
    early.setPrompt("Add a task");
    EXPECT_EQ(early.input(), nullptr);
    EXPECT_EQ(early.text(), "stored");
    auto prompted = std::make_unique<InputTopBar>();
    prompted->setPrompt("Search tasks");
    InputTopBar* shown = harness.add(std::move(prompted));
    harness.advanceFrames(1);
    ASSERT_NE(shown->input(), nullptr);
    EXPECT_EQ(shown->input()->prompt(), "Search tasks");

    ASSERT_NE(bar->input(), nullptr);
    EXPECT_EQ(bar->input()->text(), "Call the bank");
    bar->input()->setText("typed");
    EXPECT_EQ(bar->text(), "typed");
    bar->setText("");
    EXPECT_EQ(bar->input()->text(), "");
}

// Enter in the input and a click on the button submit, with the text as it stands,
// also when it is empty; the bar keeps the text.
TEST_F(InputTopBarTest, EnterAndTheButtonSubmit)
{
    click(centreOf(*bar->input()));
    QTest::keyClicks(view.get(), "!");
    QTest::keyClick(view.get(), Qt::Key_Return);
    bar->setText("");
    QTest::keyClick(view.get(), Qt::Key_Return);
    click(centreOf(*bar->rightButton()));
    EXPECT_EQ(texts, (std::vector<QString>{"Call the bank!", "", ""}));
    EXPECT_EQ(bar->text(), "");
}

// The input takes the room left of the button, the two centred on each other, and the
// button has the registered style the sheet names for it.
TEST_F(InputTopBarTest, InputAndButtonSideBySide)
{
    platform::ui::TextInput& input = *bar->input();
    raw::Button& button = *bar->rightButton();
    EXPECT_EQ(button.label(), "Add");
    EXPECT_EQ(*button.styleName(), "inputTopBarButton");
    EXPECT_EQ(input.getLayoutBoundsX(), bar->getStyle("paddingLeft").number());
    EXPECT_EQ(input.getLayoutBoundsX() + input.getLayoutBoundsWidth() + bar->getStyle("gap").number(),
              button.getLayoutBoundsX());
    EXPECT_EQ(button.getLayoutBoundsX() + button.getLayoutBoundsWidth(), 320 - bar->getStyle("paddingRight").number());
    EXPECT_NEAR(input.getLayoutBoundsY() + input.getLayoutBoundsHeight() / 2,
                button.getLayoutBoundsY() + button.getLayoutBoundsHeight() / 2, 0.5);
    EXPECT_TRUE(input.autoCapitalize());
}

} // namespace
} // namespace tivora::components
