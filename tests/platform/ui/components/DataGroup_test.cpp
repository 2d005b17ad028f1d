/*
 * Checks that a DataGroup keeps one renderer for each list item and disturbs as few as it can when
 * the list changes. Three records show this: each renderer counts its fills, the fixture counts
 * factory calls, and the made and leaving events are logged as text. Comparing renderer pointers
 * from before and after a change tells reuse from replacement. Edits to the list are checked at
 * once, while moved rows and a newly set list are checked after another frame. The last test reads
 * a list of another type through ItemList alone.
 */
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/collections/ObservableList.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/RendererLifeEvent.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using collections::ObservableList;
using ::testing::ElementsAre;

// A row that counts how often it is given an item.
class CountingRenderer : public LightElement, public IRenderer
{
public:
    int fills = 0;

    const std::any& data() const override { return data_; }
    // Counts every call, even one with an equal item, so that a needless refill is noticed.
    void setData(const std::any& data) override
    {
        data_ = data;
        ++fills;
    }
    int itemIndex() const override { return index_; }
    void setItemIndex(int index) override { index_ = index; }
    const QString& label() const override { return label_; }
    void setLabel(const QString& label) override { label_ = label; }
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override { selected_ = selected; }
    bool showsCaret() const override { return false; }
    // The tests do not look at caret or dragging, so both setters discard the value and the
    // getters stay false.
    void setShowsCaret(bool) override {}
    bool dragging() const override { return false; }
    void setDragging(bool) override {}

    // A fixed height makes row positions predictable: the rows start at 0, 10 and 20.
    double getPreferredBoundsHeight(bool = true) const override { return 10; }

private:
    std::any data_;
    // Stays -1 until the group gives the renderer its place.
    int index_ = -1;
    QString label_;
    bool selected_ = false;
};

class DataGroupTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    // Shared with the group through ItemList, so a test can edit the list after handing it over
    // and watch the rows follow.
    std::shared_ptr<ObservableList<QString>> items =
        std::make_shared<ObservableList<QString>>(std::vector<QString>{"a", "b", "c"});
    DataGroup* group = nullptr;
    // Factory calls so far; it does not go down when a renderer is dropped.
    int made = 0;
    std::vector<std::string> heard;

    void SetUp() override
    {
        harness.components(StyleSheet());
        // This local hides the counter of the same name, which is why the factory writes
        // `this->made`.
        auto made = std::make_unique<DataGroup>();
        made->setItemRenderer([this] {
            ++this->made;
            return std::make_unique<CountingRenderer>();
        });
        made->setDataProvider(ItemList::of(items));
        for (const char* type : {RendererLifeEvent::RENDERER_MADE, RendererLifeEvent::RENDERER_LEAVING})
            made->addEventListener(type, [this](events::Event& e) {
                auto& event = events::as<RendererLifeEvent>(e);
                // The cast throws for an item that is not a QString, so this log suits string
                // lists only.
                heard.push_back(e.type + " " + std::to_string(event.index) + " " +
                                std::any_cast<QString>(event.data).toStdString());
            });
        group = harness.add(std::move(made));
        harness.advanceFrames(1);
        // The first frame makes the three rows; their events are dropped here, but the factory
        // count stays at 3 and the later totals build on it.
        heard.clear();
    }

    // Null if the renderer at that index is not a counting one, so tests ask only for rows they
    // expect to exist.
    CountingRenderer* row(int index) const { return dynamic_cast<CountingRenderer*>(group->rendererAt(index)); }
    std::vector<CountingRenderer*> rows() const
    {
        std::vector<CountingRenderer*> all;
        for (int i = 0; i < group->numRenderers(); ++i)
            all.push_back(row(i));
        return all;
    }
    // Each row as "index:label" for the item it shows.
    std::vector<std::string> shown() const
    {
        // Taken from the renderers and not from the list, so a row with an outdated index or label
        // is caught.
        std::vector<std::string> all;
        for (CountingRenderer* renderer : rows())
            all.push_back(std::to_string(renderer->itemIndex()) + ":" + renderer->label().toStdString());
        return all;
    }
};

TEST_F(DataGroupTest, OneRendererAnItemInOrder)
{
    EXPECT_THAT(shown(), ElementsAre("0:a", "1:b", "2:c"));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(std::any_cast<QString>(row(1)->data()), "b");
    EXPECT_EQ(row(2)->y(), 20);
}

// An added item gets a renderer of its own; the others keep theirs and their items,
// and only learn their new places.
TEST_F(DataGroupTest, AddTouchesOnlyItsRenderer)
{
    std::vector<CountingRenderer*> before = rows();
    items->addItemAt("new", 1);
    EXPECT_THAT(shown(), ElementsAre("0:a", "1:new", "2:b", "3:c"));
    EXPECT_EQ(row(0), before[0]);
    EXPECT_EQ(row(2), before[1]);
    EXPECT_EQ(row(3), before[2]);
    // "b" moved from 1 to 2 but was still filled only once, by the first frame.
    EXPECT_EQ(before[1]->fills, 1);
    EXPECT_EQ(made, 4);
    EXPECT_THAT(heard, ElementsAre("rendererMade 1 new"));
}

TEST_F(DataGroupTest, RemoveTouchesOnlyItsRenderer)
{
    std::vector<CountingRenderer*> before = rows();
    items->removeItemAt(0);
    EXPECT_THAT(shown(), ElementsAre("0:b", "1:c"));
    // The row of "b" itself moves up to index 0; "a" is not overwritten in its own row.
    EXPECT_EQ(row(0), before[1]);
    EXPECT_EQ(before[1]->fills, 1);
    // The event carries the index and item the row had before it left.
    EXPECT_THAT(heard, ElementsAre("rendererLeaving 0 a"));
    // The new position needs a layout pass: the row stood at 10 and moves to 0.
    harness.advanceFrames(1);
    EXPECT_EQ(row(0)->y(), 0);
}

// A replaced item is given to the renderer that showed the old one.
TEST_F(DataGroupTest, ReplaceRefillsOnlyItsRenderer)
{
    std::vector<CountingRenderer*> before = rows();
    items->setItemAt("B", 1);
    EXPECT_THAT(shown(), ElementsAre("0:a", "1:B", "2:c"));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(before[0]->fills, 1);
    // One fill from the start and one for the replacement.
    EXPECT_EQ(before[1]->fills, 2);
    EXPECT_EQ(before[2]->fills, 1);
    // No renderer was made or dropped, so neither event may come.
    EXPECT_TRUE(heard.empty());
}

// A reset gives the renderers there are the new items in order, and drops the rest.
TEST_F(DataGroupTest, ResetReusesTheRenderersInOrder)
{
    std::vector<CountingRenderer*> before = rows();
    items->setSource({"x", "y"});
    EXPECT_THAT(shown(), ElementsAre("0:x", "1:y"));
    EXPECT_EQ(row(0), before[0]);
    EXPECT_EQ(row(1), before[1]);
    EXPECT_EQ(made, 3);
    // Two items fill the first two rows, and only the surplus third leaves.
    EXPECT_THAT(heard, ElementsAre("rendererLeaving 2 c"));

    items->setSource({"p", "q", "r", "s"});
    EXPECT_THAT(shown(), ElementsAre("0:p", "1:q", "2:r", "3:s"));
    EXPECT_EQ(row(1), before[1]);
    // Four items on two remaining renderers need two new ones, 3 + 2 = 5, so the one dropped
    // earlier was not kept for reuse.
    EXPECT_EQ(made, 5);
}

// A new list is shown from the next property pass, on the renderers there are; the
// old list is no longer followed.
TEST_F(DataGroupTest, NewListReusesRenderersAndLeavesTheOldOne)
{
    std::vector<CountingRenderer*> before = rows();
    auto other = std::make_shared<ObservableList<QString>>(std::vector<QString>{"m", "n", "o"});
    group->setDataProvider(ItemList::of(other));
    // Added to the old list after the switch; if the group still followed it, the change would
    // show in the rows below.
    items->addItem("ignored");
    harness.advanceFrames(1);
    EXPECT_THAT(shown(), ElementsAre("0:m", "1:n", "2:o"));
    EXPECT_EQ(rows(), before);
}

// Items of any type: a field reader gives a list's rows their texts by name.
struct Person
{
    std::string name;
    int age;
    // Lookup by value needs equality: the Person passed to indexOf below is a new object that only
    // equals the stored one.
    bool operator==(const Person&) const = default;
};

TEST(ItemListTest, ReadsItemsAndFieldsWithoutTheirType)
{
    auto people = std::make_shared<ObservableList<Person>>(std::vector<Person>{{"Ann", 31}, {"Bo", 7}});
    // The return type has to be spelled out, because the branches return a string, an int and an
    // empty value. An unknown field name gives the empty one.
    auto list = ItemList::of(people, [](const Person& person, std::string_view field) -> std::any {
        if (field == "label")
            return person.name;
        if (field == "age")
            return person.age;
        return {};
    });
    EXPECT_EQ(list->length(), 2u);
    EXPECT_EQ(textOf(list->field(list->itemAt(1), "label")), "Bo");
    // textOf also turns a number into text, here 31 into "31".
    EXPECT_EQ(textOf(list->field(list->itemAt(0), "age")), "31");
    EXPECT_FALSE(list->field(list->itemAt(0), "height").has_value());
    EXPECT_EQ(list->indexOf(Person{"Bo", 7}), 1u);
    // A value of another type is simply not found; it must not throw.
    EXPECT_EQ(list->indexOf(std::string("Bo")), std::nullopt);
}

} // namespace
} // namespace tivora::platform::ui
