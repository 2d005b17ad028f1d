/*
 * Feeds hand-made tasks to a today-list presenter and checks which filter rows it derives from
 * them and how choosing a row changes the tasks shown. A test makes its tasks first, hands them
 * over as one list with show(), and reads or picks rows after that. The list goes straight to the
 * presenter instead of through a load, and due dates are offsets from the clock the fixture holds.
 * Rows are picked by position, with the "- Any -" row at 0, so the filtering tests also depend on
 * the row order.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/Energy.h"
#include "model/constants/Flag.h"
#include "model/constants/Time.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"
#include "platform/loop/ManualRunLoop.h"
#include "ui/views/taskList/ListMainPresenter.h"
#include "ui/views/taskList/Recorded.h"
#include "ui/views/taskList/today/TodayListMainPresenter.h"
#include "utils/TimeUtils.h"

namespace tivora::ui::views {
namespace {

using model::Task;
using model::TaskList;
using testing::Announced;
using Texts = std::vector<std::string>;
using TaskPtr = std::shared_ptr<Task>;

constexpr std::int64_t DAY_MS = 24 * 60 * 60 * 1000;

// Tasks made with the values the filters read, on a clock the test holds.
class ListFiltersTest : public ::testing::Test
{
protected:
    // The id doubles as the title, so expected lists can name tasks by id. Values a test does not
    // set stay unset and add no filter rows; flag 0 counts as no flag.
    TaskPtr task(const std::string& id, std::uint32_t flag = 0)
    {
        auto made = std::make_shared<Task>();
        made->setId(id);
        made->setTitle(id);
        made->setFlag(flag);
        // Priorities fall in the order of creation: the first task gets 100, the second 99. The
        // subtraction is unsigned, so it would wrap once more than 100 tasks are held.
        made->setPriority(static_cast<std::uint32_t>(100 - tasks.size()));
        tasks.push_back(made);
        return made;
    }
    // Negative days lie in the past: -1 is exactly 24 hours before the loop's current time, 3 is
    // 72 hours after it.
    TaskPtr dueIn(const std::string& id, std::int64_t days)
    {
        auto made = task(id);
        made->setDueDate(platform::date::fromMs(platform::date::toMs(loop.now()) + days * DAY_MS));
        return made;
    }
    // Call it after the tasks are made. The list is also kept in the fixture, so a test can tell
    // by pointer whether the presenter shows this very list or a filtered one.
    std::shared_ptr<TaskList> show()
    {
        list = std::make_shared<TaskList>(tasks, std::string("today"), std::string("u1"));
        presenter.setTasks(list);
        return list;
    }
    template <typename Rows> static Texts names(const Rows& rows)
    {
        Texts out;
        // A row without a name reads as "?", so it shows up as a mismatch in the comparison.
        for (const auto& row : rows)
            out.push_back(row.name().value_or("?"));
        return out;
    }
    static Texts titles(const std::shared_ptr<TaskList>& shown)
    {
        Texts out;
        for (const auto& shownTask : *shown)
            out.push_back(*shownTask->title());
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the dispatcher is there before
    // the presenter that is built on it and outlives it.
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    TodayListMainPresenter presenter{app};
    std::vector<TaskPtr> tasks;
    std::shared_ptr<TaskList> list;
};

TEST_F(ListFiltersTest, TasksWithoutValuesOfferNoOptionsAtAll)
{
    task("a");
    task("b");
    // Recording starts before show(), because handing over the list is what sets off the
    // announcements.
    Announced heard(presenter, {ListMainPresenter::FLAGS_CHANGED, ListMainPresenter::TAGS_CHANGED});
    show();

    // Without values there is not even an "- Any -" row. The four share one row type, which the
    // braced list needs.
    for (auto* rows : {presenter.flags(), presenter.energies(), presenter.times(), presenter.dates()})
        EXPECT_TRUE(rows->empty());
    EXPECT_TRUE(presenter.contexts()->empty());
    EXPECT_TRUE(presenter.people()->empty());
    EXPECT_TRUE(presenter.tags()->empty());
    EXPECT_EQ(heard.all, Texts{ListMainPresenter::FLAGS_CHANGED}) << "without a tag index no tag rows are announced";
}

TEST_F(ListFiltersTest, FlagRowsComeByCodeUnderTheAnyRow)
{
    // Green comes first and twice, so the expected rows show that a flag is listed once and that
    // the order of creation does not count.
    task("g", model::Flag::TYPE_B);
    task("b", model::Flag::TYPE_A);
    task("g2", model::Flag::TYPE_B);
    show();

    const auto& rows = *presenter.flags();
    EXPECT_EQ(names(rows), (Texts{"- Any -", "Blue", "Green"}));
    std::vector<std::optional<std::string>> icons;
    for (const auto& row : rows)
        icons.push_back(row.icon());
    EXPECT_EQ(icons, (std::vector<std::optional<std::string>>{"noneFlag", "blueFlag", "greenFlag"}));
    // The "- Any -" row is recognised by its missing id.
    EXPECT_FALSE(rows.getItemAt(0).id());
}

TEST_F(ListFiltersTest, CustomEstimatesFollowTheFixedOnesByMinutes)
{
    // Made as 90, quick, 30 but expected as quick, 30, 90. The custom names are computed with the
    // same formatter, so the test does not fix their wording.
    task("90")->setCustomTime(90);
    task("quick")->setTime(model::Time::QUICK);
    task("30")->setCustomTime(30);
    show();

    EXPECT_EQ(names(*presenter.times()), (Texts{"- Any -", "Quick", utils::TimeUtils::getFormattedSpanFromMinutes(30),
                                                utils::TimeUtils::getFormattedSpanFromMinutes(90)}));
    // A custom row carries its minutes as its value.
    EXPECT_EQ(presenter.times()->getItemAt(3).value(), 90u);
}

TEST_F(ListFiltersTest, TagRowsAreTheIndexedTagsByName)
{
    // A task holds its tags as one string of ids parted by commas.
    task("a")->setTags(std::string("t2,t9"));
    task("b")->setTags(std::string("t1"));
    // The tasks are shown before the index exists; setting the index later is what fills the tag
    // rows.
    show();
    auto index = std::make_shared<ListMainPresenter::TagsIndex>();
    for (auto [id, name] : {std::pair{"t1", "work"}, std::pair{"t2", "Home"}}) {
        auto tag = std::make_shared<model::Tag>();
        tag->setId(std::string(id));
        tag->setName(std::string(name));
        (*index)[id] = tag;
    }
    Announced heard(presenter, {ListMainPresenter::TAGS_CHANGED});

    presenter.setTagsIndex(index);

    Texts shown;
    // Tag rows are held by pointer, so names(), which reads rows by value, does not fit here.
    for (const auto& tag : *presenter.tags())
        shown.push_back(tag->name().value_or("?"));
    EXPECT_EQ(shown, (Texts{"- Any -", "Home", "work"})) << "t9 is unknown to the index";
    EXPECT_EQ(heard.all.size(), 1u);
}

TEST_F(ListFiltersTest, ContextsAndPeopleSortIgnoringCase)
{
    // The ids run in another order than the names, so sorting by name gives c2, c3, c1.
    for (auto [id, name] : {std::pair{"c1", "office"}, std::pair{"c2", "Car"}, std::pair{"c3", "home"}}) {
        auto made = task(std::string("t") + id);
        made->setContextId(std::string(id));
        made->setContextName(std::string(name));
        made->setAssignedToId(std::string("p") + id);
        made->setAssignedName(std::string(name) + " person");
    }
    show();

    EXPECT_EQ(names(*presenter.contexts()), (Texts{"- Any -", "Car", "home", "office"}));
    EXPECT_EQ(names(*presenter.people()), (Texts{"- Any -", "Car person", "home person", "office person"}));
    EXPECT_EQ(presenter.contexts()->getItemAt(1).id(), std::optional<std::string>("c2"));
}

TEST_F(ListFiltersTest, DueRangesComeByCode)
{
    // Made out of order on purpose of the check: 20, -1, 3 and 10 days must come out as overdue,
    // one week, two weeks, one month.
    dueIn("month", 20);
    dueIn("overdue", -1);
    dueIn("week", 3);
    dueIn("fortnight", 10);
    show();

    EXPECT_EQ(names(*presenter.dates()),
              (Texts{"- Any -", "Overdue", "Due in 1 week", "Due in 2 weeks", "Due in 1 month"}));
}

TEST_F(ListFiltersTest, ChoosingAFlagShowsItsTasksAndUnselectsTheHiddenOnes)
{
    task("blue", model::Flag::TYPE_A);
    auto green = task("green", model::Flag::TYPE_B);
    task("blue2", model::Flag::TYPE_A);
    show();
    // Selected while still visible, so that the filter has a selection to drop when it hides the
    // task.
    green->setSelected(true);
    // The flag announcement is listened for as well, so the single entry expected below shows that
    // choosing a filter announces the tasks but not the selection.
    Announced heard(presenter, {ListMainPresenter::TASKS_CHANGED, ListMainPresenter::SELECTED_FLAG_CHANGED});

    // The rows are "- Any -", Blue, Green, so 1 is Blue. It is copied to compare with the selected
    // flag later.
    const auto blue = presenter.flags()->getItemAt(1);
    presenter.filterByFlag(blue);

    EXPECT_EQ(titles(presenter.tasks()), (Texts{"blue", "blue2"}));
    EXPECT_NE(presenter.tasks(), list) << "a filtered view is a list of its own";
    EXPECT_FALSE(green->selected());
    EXPECT_TRUE(presenter.hasFilters());
    EXPECT_EQ(presenter.selectedFlag(), blue);
    EXPECT_EQ(heard.all, Texts{ListMainPresenter::TASKS_CHANGED});

    // No value at all removes the filter, and the presenter returns to the list object it was
    // given, not to a copy.
    presenter.filterByFlag(std::nullopt);
    EXPECT_EQ(presenter.tasks(), list);
    EXPECT_FALSE(presenter.hasFilters());
}

TEST_F(ListFiltersTest, ChoosingADueRangeIsTheSelectedDate)
{
    dueIn("overdue", -2);
    dueIn("week", 2);
    show();

    // The rows are "- Any -", Overdue, Due in 1 week, so 2 is the week.
    const auto week = presenter.dates()->getItemAt(2);
    presenter.filterByDate(week);

    EXPECT_EQ(presenter.selectedDate(), week);
    EXPECT_EQ(titles(presenter.tasks()), Texts{"week"});
    presenter.resetFilters();
    EXPECT_FALSE(presenter.selectedDate());
    EXPECT_EQ(titles(presenter.tasks()), (Texts{"overdue", "week"}));
}

// The "- Any -" row has no code; taken as a value it matches no task.
TEST_F(ListFiltersTest, TheAnyRowIsTakenAsAValue)
{
    task("blue", model::Flag::TYPE_A);
    show();

    // Passing this row sets a filter, while passing no value clears it. A caller that wants the
    // whole list back must pass no value.
    presenter.filterByFlag(presenter.flags()->getItemAt(0));

    EXPECT_TRUE(presenter.hasFilters());
    EXPECT_EQ(presenter.selectedFlag(), presenter.flags()->getItemAt(0));
    EXPECT_TRUE(presenter.tasks()->empty());
}

} // namespace
} // namespace tivora::ui::views
