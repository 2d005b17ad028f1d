#include <QString>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "components/PromptList.h"
#include "components/raw/TextPropmtList.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/skins/Skin.h"
#include "platform/ui/styles/ClassReference.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::collections::ObservableList;
using platform::ui::ClassReference;
using platform::ui::ItemList;
using Rows = ObservableList<QString>;

// A prompt list 240 x 320 in the app's style sheet whose prompt is the raw text prompt.
class PromptListTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    PromptList* list = nullptr;

    void SetUp() override
    {
        harness.components();
        auto made = std::make_unique<PromptList>();
        made->setWidth(240);
        made->setHeight(320);
        made->setPromptRenderer(ClassReference::of<raw::TextPropmtList>("TextPropmtList"));
        made->setPromptData(QString("No tasks here"));
        list = harness.add(std::move(made));
        harness.advanceFrames(1);
    }

    // The text the prompt shows; empty when no prompt is shown.
    QString shown() const
    {
        auto* prompt = dynamic_cast<raw::TextPropmtList*>(list->shownPrompt());
        return prompt ? prompt->textField()->text() : QString();
    }
};

// Without a collection the list shows "Loading", over its rows and as large as the
// list.
TEST_F(PromptListTest, LoadingWithoutACollection)
{
    EXPECT_EQ(shown(), "Loading");
    platform::ui::DisplayObject* prompt = list->shownPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->displayParent(), static_cast<platform::ui::DisplayObject*>(list->skin()));
    EXPECT_EQ(list->skin()->getChildIndex(prompt), list->skin()->numChildren() - 1);
    auto* element = dynamic_cast<platform::ui::LightElement*>(prompt);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getLayoutBoundsWidth(), 240);
    EXPECT_EQ(element->getLayoutBoundsHeight(), 320);
}

// An empty collection shows the prompt's data; a row takes it away; the last row
// leaving brings it back, the same prompt all along.
TEST_F(PromptListTest, PromptDataWhileEmpty)
{
    platform::ui::DisplayObject* loading = list->shownPrompt();
    auto rows = std::make_shared<Rows>();
    list->setDataProvider(ItemList::of(rows));
    EXPECT_EQ(shown(), "No tasks here");
    EXPECT_EQ(list->shownPrompt(), loading);

    rows->addItem("Buy milk");
    EXPECT_EQ(list->shownPrompt(), nullptr);
    rows->addItem("Call the plumber");
    rows->removeItemAt(0);
    EXPECT_EQ(list->shownPrompt(), nullptr);
    rows->removeItemAt(0);
    EXPECT_EQ(shown(), "No tasks here");
    EXPECT_EQ(list->shownPrompt(), loading);
    harness.advanceFrames(1);
    EXPECT_EQ(dynamic_cast<platform::ui::LightElement*>(loading)->getLayoutBoundsHeight(), 320);
}

// The prompt follows the collection the list holds now, not the one it held before;
// with no prompt data an empty collection shows nothing.
TEST_F(PromptListTest, FollowsASwappedCollection)
{
    auto first = std::make_shared<Rows>(std::vector<QString>{"Buy milk"});
    auto second = std::make_shared<Rows>();
    list->setDataProvider(ItemList::of(first));
    EXPECT_EQ(list->shownPrompt(), nullptr);
    list->setDataProvider(ItemList::of(second));
    EXPECT_EQ(shown(), "No tasks here");
    first->removeItemAt(0);
    first->addItem("Renew the passport");
    EXPECT_EQ(shown(), "No tasks here");
    second->addItem("Water the plants");
    EXPECT_EQ(list->shownPrompt(), nullptr);

    list->setPromptData({});
    second->removeItemAt(0);
    EXPECT_EQ(list->shownPrompt(), nullptr);
    list->setDataProvider(nullptr);
    EXPECT_EQ(shown(), "Loading");
}

// The prompt's texts alone change nothing until the prompt is updated.
TEST_F(PromptListTest, PromptTextsShowAtTheNextUpdate)
{
    list->setPromptLoading(QString("Syncing"));
    EXPECT_EQ(shown(), "Loading");
    list->setDataProvider(nullptr);
    EXPECT_EQ(shown(), "Syncing");
}

} // namespace
} // namespace tivora::components
