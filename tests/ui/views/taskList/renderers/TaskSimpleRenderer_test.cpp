#include <QImage>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/PromptList.h"
#include "events/TaskEvent.h"
#include "model/vos/Task.h"
#include "platform/collections/ObservableList.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/components/SelectionChangeEvent.h"
#include "support/TimeZone.h"
#include "support/ui/Box.h"
#include "support/ui/Finger.h"
#include "support/ui/Pixels.h"
#include "support/ui/TaskRows.h"
#include "ui/views/taskList/renderers/MobileTaskInboxRenderer.h"
#include "ui/views/taskList/renderers/TaskInboxRenderer.h"
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"

namespace tivora::ui::views {
namespace {

using model::Task;
using platform::date::TimePoint;
using testing::ui::Finger;
using testing::ui::TaskRows;

QPointF centreOf(const platform::ui::DisplayObject& object)
{
    return object.mapRectToScene(object.boundingRect()).center();
}

using Tasks = platform::collections::ObservableList<std::shared_ptr<Task>>;

// A real list of simple task rows, 320 x 400, showing a task for each title, after its
// first frames.
components::PromptList* showList(TaskRows& rows, const std::shared_ptr<Tasks>& tasks,
                                 std::initializer_list<std::string> titles)
{
    auto made = std::make_unique<components::PromptList>();
    made->setWidth(320);
    made->setHeight(400);
    made->setItemRenderer([&rows] { return std::make_unique<TaskSimpleRenderer>(rows.tweener, rows.harness.loop()); });
    auto* list = rows.harness.add(std::move(made));
    for (const std::string& title : titles)
        tasks->addItem(TaskRows::task(title));
    list->setDataProvider(platform::ui::ItemList::of(tasks));
    rows.harness.advanceFrames(2);
    return list;
}

// The events of the task lists that reach the application's dispatcher.
struct Heard
{
    explicit Heard(platform::events::EventDispatcher& application)
    {
        for (const char* type : {events::TaskEvent::SAVE, events::TaskEvent::ORDER})
            subscriptions.push_back(application.listen(type, [this](platform::events::Event& event) {
                auto& taskEvent = static_cast<events::TaskEvent&>(event);
                types.push_back(taskEvent.type);
                tasks.push_back(taskEvent.task);
            }));
    }
    std::vector<platform::events::Subscription> subscriptions;
    std::vector<std::string> types;
    std::vector<std::shared_ptr<Task>> tasks;
};

// The overdue rule in a zone east and a zone west of UTC, where the stored UTC-midnight
// days read back as other local days than their UTC dates.
TEST(TaskRowOverdue, DoneBoxShowsTheDueLookOfOverdueTasksOnly)
{
    struct Case
    {
        const char* what;
        std::optional<int> due;
        std::optional<int> scheduled;
        bool done;
        bool overdue;
    };
    const Case cases[] = {
        {"due today", 0, std::nullopt, false, false},
        {"due yesterday", -1, std::nullopt, false, true},
        {"due yesterday, done", -1, std::nullopt, true, true},
        {"scheduled yesterday", std::nullopt, -1, false, true},
        {"due tomorrow, scheduled yesterday", 1, -1, false, false},
        {"neither", std::nullopt, std::nullopt, false, false},
    };
    for (const char* zone : {"JST-9", "PST8PDT,M3.2.0,M11.1.0"}) {
        test::ScopedTimeZone scoped(zone);
        TaskRows rows;
        // Late evening: the UTC date is already another one in both zones.
        rows.harness.loop().setWallClock(platform::date::fromLocalFields({2026, 12, 28, 23, 30}));
        for (const Case& c : cases) {
            std::shared_ptr<Task> task = TaskRows::task(c.what);
            if (c.due)
                task->setLocalDueDate(rows.day(*c.due));
            if (c.scheduled)
                task->setLocalScheduleDate(rows.day(*c.scheduled));
            task->setIsDone(c.done);
            EXPECT_EQ(TaskSimpleRenderer::isOverdue(*task, rows.day(0)), c.overdue) << zone << ": " << c.what;
            auto* row = rows.row<TaskSimpleRenderer>(task, 320);
            ASSERT_NE(row->checkBox(), nullptr);
            EXPECT_EQ(row->checkBox()->due(), c.overdue) << zone << ": " << c.what;
            EXPECT_EQ(row->checkBox()->selected(), c.done) << zone << ": " << c.what;
        }
    }
}

// "Today" is read at each update: a task due today becomes overdue once the clock has
// passed midnight and the task changes.
TEST(TaskRowOverdue, TodayFollowsTheClock)
{
    TaskRows rows;
    rows.harness.loop().setWallClock(platform::date::fromLocalFields({2026, 12, 28, 23, 30}));
    std::shared_ptr<Task> task = TaskRows::task("Pay rent");
    task->setLocalDueDate(rows.day(0));
    auto* row = rows.row<TaskSimpleRenderer>(task, 320);
    EXPECT_FALSE(row->checkBox()->due());
    rows.harness.loop().advance(60 * 60 * 1000);
    task->setTitle("Pay the rent");
    EXPECT_TRUE(row->checkBox()->due());
}

class TaskRowEvents : public ::testing::Test
{
protected:
    TaskRows rows;
    Heard heard{rows.harness.application()};
    Finger finger{rows.harness};

    void tap(const platform::ui::DisplayObject& object)
    {
        finger.press(centreOf(object));
        finger.release(centreOf(object));
    }
};

// Ticking sends one bubbling save of a copy done now; the row's own task stays as it
// was. Clearing sends an open copy that keeps its done date.
TEST_F(TaskRowEvents, DoneToggleSavesACopy)
{
    std::shared_ptr<Task> task = TaskRows::task("Water the plants");
    auto* row = rows.row<TaskSimpleRenderer>(task, 320);
    tap(*row->checkBox());
    ASSERT_EQ(heard.types, std::vector<std::string>{events::TaskEvent::SAVE});
    ASSERT_NE(heard.tasks[0], task);
    EXPECT_TRUE(heard.tasks[0]->isDone());
    EXPECT_EQ(heard.tasks[0]->doneOn(), rows.harness.loop().now());
    EXPECT_EQ(heard.tasks[0]->title(), task->title());
    EXPECT_FALSE(task->isDone());
    EXPECT_FALSE(task->doneOn());
    EXPECT_TRUE(row->checkBox()->selected()) << "the box keeps its new state";

    const TimePoint doneOn = rows.day(-2);
    std::shared_ptr<Task> done = TaskRows::task("Call mum");
    done->setIsDone(true);
    done->setDoneOn(doneOn);
    auto* doneRow = rows.row<TaskSimpleRenderer>(done, 320);
    doneRow->setY(200);
    tap(*doneRow->checkBox());
    ASSERT_EQ(heard.tasks.size(), 2u);
    EXPECT_FALSE(heard.tasks[1]->isDone());
    EXPECT_EQ(heard.tasks[1]->doneOn(), doneOn);
    EXPECT_TRUE(done->isDone());
}

// The insert button shows on insertable rows only; its release orders after the row's
// own task; its removal gives the title its full text back.
TEST_F(TaskRowEvents, InsertButtonOrdersAfterTheRowsTask)
{
    std::shared_ptr<Task> task = TaskRows::task(std::string(60, 'W'));
    std::shared_ptr<Task> other = TaskRows::task(*task->title());
    auto* row = rows.row<TaskSimpleRenderer>(task, 320);
    auto* otherRow = rows.row<TaskSimpleRenderer>(other, 320);
    otherRow->setY(200);
    const double fullRoom = row->availableLayoutWidth();
    for (auto& shown : {task, other})
        shown->setEditable(true);
    rows.harness.advanceFrames(50);
    task->setInsertable(true);
    ASSERT_NE(row->insertButton(), nullptr);
    EXPECT_EQ(otherRow->insertButton(), nullptr);
    const double buttonWidth = row->insertButton()->getLayoutBoundsWidth();
    EXPECT_EQ(row->insertButton()->x() + buttonWidth, 320 - row->getStyle("paddingRight").number());
    EXPECT_EQ(row->insertButton()->getLayoutBoundsHeight(), row->getPreferredBoundsHeight());
    EXPECT_EQ(row->availableLayoutWidth(), fullRoom - buttonWidth - row->getStyle("gap").number());
    EXPECT_LE(row->textField()->width(), row->availableLayoutWidth() + 1);

    tap(*row->insertButton());
    ASSERT_EQ(heard.types, std::vector<std::string>{events::TaskEvent::ORDER});
    EXPECT_EQ(heard.tasks[0], task);

    task->setInsertable(false);
    EXPECT_EQ(row->insertButton(), nullptr);
    EXPECT_EQ(row->textField()->text(), otherRow->textField()->text());
    EXPECT_EQ(row->textFieldShadow()->text(), row->textField()->text());
}

// A row given another task in insert mode shows the insert button for that task: the
// button never orders after a task that cannot take the selected ones.
TEST_F(TaskRowEvents, RebindingInInsertModeFollowsTheNewTask)
{
    std::shared_ptr<Task> insertable = TaskRows::task("After this one");
    std::shared_ptr<Task> selected = TaskRows::task("Being moved");
    for (auto& shown : {insertable, selected})
        shown->setEditable(true);
    selected->setSelected(true);
    insertable->setInsertable(true);
    auto* row = rows.row<TaskSimpleRenderer>(insertable, 320);
    ASSERT_NE(row->insertButton(), nullptr);
    row->setData(std::any(selected));
    EXPECT_EQ(row->insertButton(), nullptr);
    row->setData(std::any(insertable));
    ASSERT_NE(row->insertButton(), nullptr);
    tap(*row->insertButton());
    ASSERT_EQ(heard.tasks.size(), 1u);
    EXPECT_EQ(heard.tasks[0], insertable);
}

// In a real list, a tap on a row's box or insert button is the box's or the button's
// alone: the list counts no row tap, so ticking or selecting never opens the editor.
// A tap on the title is a row tap.
TEST_F(TaskRowEvents, TapsOnTheBoxesMakeNoRowTap)
{
    auto tasks = std::make_shared<Tasks>();
    auto* list = showList(rows, tasks, {"Buy milk", "Call the plumber"});
    int rowTaps = 0;
    platform::events::Subscription taps =
        list->listen(platform::ui::SelectionChangeEvent::CHANGE, [&](platform::events::Event&) { ++rowTaps; });
    auto* first = dynamic_cast<TaskSimpleRenderer*>(list->dataGroup()->rendererAt(0));
    ASSERT_NE(first, nullptr);

    tap(*first->checkBox());
    EXPECT_EQ(heard.types.size(), 1u) << "the done box saved";
    EXPECT_EQ(rowTaps, 0);

    tasks->getItemAt(0)->setEditable(true);
    rows.harness.advanceFrames(50);
    tap(*first->editCheckBox());
    EXPECT_TRUE(tasks->getItemAt(0)->selected());
    EXPECT_EQ(rowTaps, 0);

    tasks->getItemAt(0)->setInsertable(true);
    ASSERT_NE(first->insertButton(), nullptr);
    tap(*first->insertButton());
    EXPECT_EQ(heard.types.back(), events::TaskEvent::ORDER);
    EXPECT_EQ(rowTaps, 0);

    finger.press(centreOf(*first->textField()));
    finger.release(centreOf(*first->textField()));
    EXPECT_EQ(rowTaps, 1);
}

// The selection box writes the task's selection and nothing else.
TEST_F(TaskRowEvents, SelectionBoxOnlySelects)
{
    std::shared_ptr<Task> task = TaskRows::task("Book flights");
    auto* row = rows.row<TaskSimpleRenderer>(task, 320);
    task->setEditable(true);
    rows.harness.advanceFrames(50);
    tap(*row->editCheckBox());
    EXPECT_TRUE(task->selected());
    tap(*row->editCheckBox());
    EXPECT_FALSE(task->selected());
    EXPECT_TRUE(heard.types.empty());
}

class TaskRowSwaps : public ::testing::Test
{
protected:
    TaskRows rows;

    // Frames of 10 ms up to `ms` after the last call.
    void until(int ms)
    {
        rows.harness.advanceFrames((ms - elapsed) / 10, 10);
        elapsed = ms;
    }
    int elapsed = 0;
};

// Entering edit mode hides the done box at once and slides the selection box in over
// 0.7 s in whole pixels; leaving slides it out and fades it over 0.9 s while the done
// box fades in over 2 s.
TEST_F(TaskRowSwaps, EnteringAndLeavingEditMode)
{
    std::shared_ptr<Task> task = TaskRows::task("Renew passport");
    auto* row = rows.row<TaskSimpleRenderer>(task, 320);
    components::CheckBox& selection = *row->editCheckBox();
    EXPECT_FALSE(selection.isVisible());
    EXPECT_EQ(selection.x(), -30);
    const double end = std::floor(row->getStyle("paddingLeft").number() + row->getStyle("gap").number() / 2);

    task->setEditable(true);
    EXPECT_FALSE(row->checkBox()->isVisible());
    EXPECT_TRUE(selection.isVisible());
    EXPECT_TRUE(row->tweening());
    for (int ms = 100; ms <= 600; ms += 100) {
        until(ms);
        EXPECT_EQ(selection.x(), std::floor(selection.x())) << ms;
        EXPECT_GT(selection.x(), -30) << ms;
        EXPECT_LT(selection.x(), end) << ms;
    }
    until(700);
    EXPECT_EQ(selection.x(), end);
    EXPECT_FALSE(row->tweening());
    EXPECT_TRUE(row->editMode());

    elapsed = 0;
    task->setEditable(false);
    EXPECT_TRUE(row->checkBox()->isVisible());
    EXPECT_EQ(row->checkBox()->alpha(), 0);
    until(450);
    EXPECT_GT(selection.alpha(), 0);
    EXPECT_LT(selection.alpha(), 1);
    EXPECT_NE(selection.alpha(), std::floor(selection.alpha()));
    until(900);
    EXPECT_EQ(selection.x(), -30);
    EXPECT_EQ(selection.alpha(), 0);
    EXPECT_TRUE(selection.isVisible()) << "faded, not hidden";
    EXPECT_FALSE(row->tweening());
    EXPECT_LT(row->checkBox()->alpha(), 1);
    until(2000);
    EXPECT_EQ(row->checkBox()->alpha(), 1);
}

// Entering edit mode again while the done box still fades in stops the fade and hides
// the box.
TEST_F(TaskRowSwaps, ReenteringDuringTheFadeHidesTheDoneBox)
{
    std::shared_ptr<Task> task = TaskRows::task("Renew passport");
    auto* row = rows.row<TaskSimpleRenderer>(task, 320);
    task->setEditable(true);
    until(700);
    task->setEditable(false);
    until(1900);
    ASSERT_LT(row->checkBox()->alpha(), 1);
    task->setEditable(true);
    EXPECT_FALSE(row->checkBox()->isVisible());
    EXPECT_FALSE(rows.tweener.group(RendererTweener::CHECK_IN_ALPHA)->tweening());
    until(3000);
    EXPECT_FALSE(row->checkBox()->isVisible());
}

// Leaving 0.3 s after entering turns the boxes back from where they are; every row
// leaves the sliding state when the fade-out ends.
TEST_F(TaskRowSwaps, LeavingDuringTheSlideInTurnsBack)
{
    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<TaskSimpleRenderer*> list;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(TaskRows::task("Task " + std::to_string(i)));
        list.push_back(rows.row<TaskSimpleRenderer>(tasks.back(), 320));
        list.back()->setY(60 * i);
    }
    for (auto& task : tasks)
        task->setEditable(true);
    until(300);
    const double turned = list[0]->editCheckBox()->x();
    ASSERT_GT(turned, -30);
    for (auto& task : tasks)
        task->setEditable(false);
    until(310);
    for (TaskSimpleRenderer* row : list) {
        EXPECT_LT(row->editCheckBox()->x(), turned + 1);
        EXPECT_TRUE(row->tweening());
    }
    until(1200);
    for (TaskSimpleRenderer* row : list) {
        EXPECT_EQ(row->editCheckBox()->x(), -30);
        EXPECT_FALSE(row->tweening());
        EXPECT_FALSE(row->editMode());
    }
}

// A row given another task brings its mode into line at once, without animation.
TEST_F(TaskRowSwaps, RebindingSwapsWithoutAnimation)
{
    std::shared_ptr<Task> editable = TaskRows::task("Editable");
    std::shared_ptr<Task> plain = TaskRows::task("Plain");
    auto* row = rows.row<TaskSimpleRenderer>(editable, 320);
    editable->setEditable(true);
    until(700);
    row->setData(std::any(plain));
    EXPECT_TRUE(row->checkBox()->isVisible());
    EXPECT_EQ(row->checkBox()->alpha(), 1);
    EXPECT_FALSE(row->editCheckBox()->isVisible());
    EXPECT_EQ(row->editCheckBox()->x(), -30);
    EXPECT_FALSE(row->tweening());

    editable->setSelected(true);
    row->setData(std::any(editable));
    EXPECT_FALSE(row->checkBox()->isVisible());
    EXPECT_TRUE(row->editCheckBox()->isVisible());
    EXPECT_TRUE(row->editCheckBox()->selected());
    EXPECT_EQ(row->editCheckBox()->x(), row->editCheckBoxLayoutXEnd());
    EXPECT_FALSE(row->tweening());
}

// A list entering edit mode while another list's done boxes fade in sets those boxes
// at their end at once; its own rows slide as usual.
TEST_F(TaskRowSwaps, AnotherListsFadeEndsAtOnce)
{
    auto* first = rows.harness.add(std::make_unique<testing::ui::Box>(320, 200));
    auto* second = rows.harness.add(std::make_unique<testing::ui::Box>(320, 200));
    second->setY(240);
    std::shared_ptr<Task> left = TaskRows::task("In the first list");
    std::shared_ptr<Task> entering = TaskRows::task("In the second list");
    auto* leftRow = rows.row<TaskSimpleRenderer>(left, 320, first);
    auto* enteringRow = rows.row<TaskSimpleRenderer>(entering, 320, second);
    left->setEditable(true);
    until(700);
    left->setEditable(false);
    until(1000);
    ASSERT_LT(leftRow->checkBox()->alpha(), 1);

    entering->setEditable(true);
    EXPECT_EQ(leftRow->checkBox()->alpha(), 1);
    EXPECT_TRUE(leftRow->checkBox()->isVisible());
    EXPECT_FALSE(enteringRow->checkBox()->isVisible());
    EXPECT_TRUE(enteringRow->tweening());
    until(1700);
    EXPECT_EQ(enteringRow->editCheckBox()->x(), enteringRow->editCheckBoxLayoutXEnd());
}

// A list lays its rows out again whenever a row comes or goes. A row the list resized
// during its edit-mode slide, which holds its layout back, gets it at the list's next
// pass after the slide, at the same size; the others keep theirs.
TEST_F(TaskRowSwaps, ListLaysOutAfterTheSlideWhatTheSlideHeldBack)
{
    auto tasks = std::make_shared<Tasks>();
    auto* list = showList(rows, tasks, {"A title long enough to be cut in a narrow list of rows", "Short"});
    auto* sliding = dynamic_cast<TaskSimpleRenderer*>(list->dataGroup()->rendererAt(0));
    ASSERT_NE(sliding, nullptr);
    const QString wide = sliding->textField()->text();

    tasks->getItemAt(0)->setEditable(true);
    until(100);
    ASSERT_TRUE(sliding->tweening());
    list->setWidth(200);
    until(200);
    EXPECT_EQ(sliding->textField()->text(), wide) << "held back during the slide";
    until(800);
    ASSERT_FALSE(sliding->tweening());

    tasks->addItem(TaskRows::task("Added"));
    rows.harness.advanceFrames(2);
    EXPECT_NE(sliding->textField()->text(), wide);
    EXPECT_LE(sliding->textField()->width(), sliding->availableLayoutWidth());
    EXPECT_EQ(sliding->textFieldShadow()->text(), sliding->textField()->text());
}

class TaskRowLayout : public ::testing::TestWithParam<int>
{};

// The title follows the done box in the middle of the row, is cut to its room, and the
// notes icon follows a short title or stands at the right edge after a long one.
TEST_P(TaskRowLayout, TitleAndNotesIcon)
{
    TaskRows rows(GetParam());
    const double width = 320.0 * GetParam() / 160;
    for (const std::string& title : {std::string("Buy milk"), std::string(80, 'M')}) {
        std::shared_ptr<Task> task = TaskRows::task(title);
        task->setDescription("Two litres");
        auto* row = rows.row<TaskSimpleRenderer>(task, width);
        const double paddingRight = row->getStyle("paddingRight").number();
        const double gap = row->getStyle("gap").number();
        ASSERT_NE(row->notesIcon(), nullptr) << title;
        const platform::ui::TextField& field = *row->textField();
        EXPECT_EQ(field.x(), row->checkBox()->x() + row->checkBox()->getLayoutBoundsWidth());
        EXPECT_EQ(row->textFieldShadow()->y(), field.y() + 1);
        EXPECT_EQ(row->textFieldShadow()->text(), field.text());
        EXPECT_LE(field.width(), row->availableLayoutWidth() + 1) << title;
        if (title.size() > 10) {
            EXPECT_TRUE(field.text().endsWith("...")) << title;
            EXPECT_EQ(row->notesIcon()->x(), width - paddingRight - row->notesIcon()->width());
        } else {
            EXPECT_EQ(field.text().toStdString(), title);
            EXPECT_EQ(row->notesIcon()->x(), field.x() + field.width() + gap);
        }
        task->setDescription("");
        EXPECT_EQ(row->notesIcon(), nullptr);
        task->setDescription("Again");
        EXPECT_NE(row->notesIcon(), nullptr);
        rows.harness.stage().content().removeChild(row);
    }
}

// The inbox source stands at the right edge, less the left padding, "via:" in bold; a
// long one is not cut below 120 px, and the title gives way.
TEST_P(TaskRowLayout, InboxSource)
{
    TaskRows rows(GetParam());
    const double width = 320.0 * GetParam() / 160;
    struct Case
    {
        std::string title;
        std::string source;
    };
    for (const Case& c : {Case{"Reply", "Anna"}, Case{std::string(40, 'T'), std::string(60, 's')}}) {
        std::shared_ptr<Task> task = TaskRows::task(c.title);
        task->setSourceName(c.source);
        task->setTitle(c.title + " ");
        auto* row = rows.row<TaskInboxRenderer>(task, width);
        platform::ui::TextField* source = row->sourceField();
        ASSERT_NE(source, nullptr) << c.source;
        EXPECT_TRUE(source->text().startsWith("via: ")) << source->text().toStdString();
        EXPECT_TRUE(source->textFormatAt(0).bold.value_or(false));
        EXPECT_FALSE(source->textFormatAt(6).bold.value_or(false));
        EXPECT_EQ(source->x() + source->width(), width - row->getStyle("paddingLeft").number());
        if (c.source.size() > 10) {
            EXPECT_TRUE(source->text().endsWith("..."));
            // Cut to 120 px, not to the little the long title leaves.
            EXPECT_GE(source->width(), TaskInboxRenderer::SOURCE_MAX_WIDTH / 2);
            EXPECT_LE(source->width(), TaskInboxRenderer::SOURCE_MAX_WIDTH + 1);
            EXPECT_TRUE(row->textField()->text().endsWith("..."));
        } else {
            EXPECT_TRUE(source->text().endsWith("Anna"));
        }
        EXPECT_LE(row->textField()->x() + row->textField()->width(), source->x() + 1);
        task->setSourceName(std::nullopt);
        task->setTitle(c.title);
        EXPECT_EQ(row->sourceField(), nullptr);
        rows.harness.stage().content().removeChild(row);
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, TaskRowLayout, ::testing::Values(160, 240, 320));

// With roll-over on, the row is filled with its over colour while the pointer is over
// it, and clear again once it leaves.
TEST(TaskRowRollOver, FillsWhileThePointerIsOver)
{
    TaskRows rows;
    auto made = std::make_unique<TaskSimpleRenderer>(rows.tweener, rows.harness.loop());
    made->setStyle("listRollOver", true);
    made->setStyle("overColor", platform::ui::StyleValue::rgb(0x336699));
    auto* row = rows.harness.add(std::move(made));
    row->setData(std::any(TaskRows::task("Walk the dog")));
    row->setLayoutBoundsSize(320, row->getPreferredBoundsHeight());
    auto colour = [&] {
        QImage picture = platform::ui::renderToImage(rows.harness.stage(), rows.harness.stage().size());
        return testing::ui::colorAt(picture, 300, 4);
    };
    const testing::ui::Rgb over{0x33, 0x66, 0x99};
    EXPECT_FALSE(testing::ui::near(colour(), over, 2));
    rows.harness.stage().pointer().move(QPointF(300, row->getPreferredBoundsHeight() / 2));
    EXPECT_TRUE(testing::ui::near(colour(), over, 2)) << testing::ui::describe(colour());
    rows.harness.stage().pointer().move(QPointF(300, 400));
    EXPECT_FALSE(testing::ui::near(colour(), over, 2)) << testing::ui::describe(colour());
}

// A press paints the phone inbox row in the pressed colour until the finger is lifted,
// wherever that is: on the row, elsewhere, or outside the window.
TEST(MobileTaskInboxRow, PressHighlightUntilAnyRelease)
{
    TaskRows rows;
    auto* row = rows.row<MobileTaskInboxRenderer>(TaskRows::task("Plan the trip"), 320);
    Finger finger(rows.harness);
    const QPointF inside(260, row->getPreferredBoundsHeight() / 2);
    auto colour = [&] {
        QImage picture = platform::ui::renderToImage(rows.harness.stage(), rows.harness.stage().size());
        return testing::ui::colorAt(picture, 260, 4);
    };
    const testing::ui::Rgb pressed{0xCF, 0xDA, 0xE8};
    EXPECT_FALSE(testing::ui::near(colour(), pressed, 2));
    for (QPointF release : {inside, QPointF(200, 400), QPointF(-40, -40)}) {
        finger.press(inside);
        EXPECT_TRUE(row->mouseCaptured());
        EXPECT_TRUE(testing::ui::near(colour(), pressed, 2)) << testing::ui::describe(colour());
        finger.moveTo(release);
        EXPECT_TRUE(testing::ui::near(colour(), pressed, 2));
        finger.release(release);
        EXPECT_FALSE(row->mouseCaptured()) << release.x();
        EXPECT_FALSE(testing::ui::near(colour(), pressed, 2)) << release.x();
    }
}

} // namespace
} // namespace tivora::ui::views
