// The main road through the real app, as a user walks it: from the menu to Today, a
// quick add, a due date set in the editor, the task done, trashed, and the trash
// emptied; then a second start on the same folder. Every touch goes through the
// stage's hit test at the control the user sees; the database file is read from
// outside once the app is idle, and each step leaves a picture under
// shots/e2e/<zone>/.
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "app/ui/ShownScreen.h"
#include "components/CheckBox.h"
#include "components/SuccessNotice.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/StageView.h"
#include "platform/ui/TextEditor.h"
#include "shell/NavigationManager.h"
#include "support/FileQuery.h"
#include "support/TimeZone.h"
#include "support/ui/Shots.h"
#include "widgets/DueCheckBox.h"

namespace tivora::app::testing {
namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<platform::sql::Row>;

constexpr int DPI = 240;
const QSize PHONE(480, 800);
// A notice fades in within a second and a half.
constexpr int NOTICE_FRAMES = 150;

// The tag becomes both a picture folder and the last part of the test's name, so it must stay free
// of characters that googletest forbids there: letters, digits and underscores only.
struct Zone
{
    const char* tag;
    // A POSIX TZ rule, whose sign runs opposite to the usual UTC offset: JST-9 is nine hours ahead
    // of UTC, PST8PDT eight behind. The second rule turns to daylight time on the second Sunday of
    // March, so on 10 March 2026 it is already seven hours behind.
    const char* rule;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Zone.
// Without it a case would be printed as the raw bytes of two pointers.
void PrintTo(const Zone& zone, std::ostream* out)
{
    *out << zone.rule;
}

// The main menu's rows, in order.
const QStringList MENU_LABELS = {"INBOX", "TODAY",         "NEXT",     "FUTURE",     "WAITING", "PROJECTS", "CONTEXTS",
                                 "TAGS",  "NOTIFICATIONS", "ARCHIVES", "BACKBURNER", "TRASH",   "SEARCH"};

// The real phone root on a fresh storage folder, in the zone of the case, its clock on
// Tuesday 10 March 2026, 10:00 local time.
class E2E : public ::testing::TestWithParam<Zone>
{
protected:
    // The zone is set in the initializer list, before anything in the body can work out a local
    // time.
    E2E() : zone_(GetParam().rule)
    {
        phone_ = std::make_unique<PhoneFixture>(DPI, PHONE);
        platform::date::CalendarFields start;
        start.year = 2026;
        start.month = 3;
        start.day = 10;
        start.hour = 10;
        // The same local hour is a different instant in each case: 10:00 is 01:00 UTC under JST-9
        // and 17:00 UTC under the Pacific rule. This needs the zone already in force.
        now_ = platform::date::fromLocalFields(start);
        phone_->harness.loop().setWallClock(now_);
        screen_ = std::make_unique<ShownScreen>(phone_->harness);
    }

    PhoneFixture& phone() { return *phone_; }
    ShownScreen& screen() { return *screen_; }
    std::filesystem::path database() const { return phone_->folder.path() / "storage" / model::DatabaseSetup::DB_NAME; }
    // Reading also drives the app: the loop runs until idle first, so work still queued there is
    // done before the file is opened. Use this or rows() for a look at the database, not a bare
    // query.
    Lines column(const std::string& sql, const platform::sql::Parameters& parameters = {})
    {
        phone_->harness.loop().runUntilIdle();
        return test::queryColumn(database(), sql, parameters);
    }
    Rows rows(const std::string& sql)
    {
        phone_->harness.loop().runUntilIdle();
        return test::queryFile(database(), sql);
    }
    // Sorting by action and field makes the result independent of the order in which entries were
    // written. Expected lists must follow that order, not the order of the steps: "UPDATE doneOn"
    // stands before "UPDATE dueDate", though the due date is set first.
    Lines taskLog(const std::string& id)
    {
        return column("SELECT action || ' ' || field FROM sync_log WHERE entityId = :id ORDER BY action, field",
                      {{"id", id}});
    }
    // The main menu's counts, "TODAY 1" for each row.
    Lines counters()
    {
        // The lines keep the order of the menu's model, so index 1 is TODAY. Unlike column(), this
        // does not run the loop, so the caller sees the counts as they are at that moment.
        Lines out;
        for (const auto& row : *phone_->app().get<shell::NavigationManager>().menuItems())
            out.push_back(row->label() + " " + std::to_string(row->count()));
        return out;
    }
    std::int64_t ms(platform::date::TimePoint t) const { return platform::date::toMs(t); }

    // The step's picture, as the window shows it now.
    void shot(const std::string& name)
    {
        // The picture is drawn from the stage itself and not from view_, so it needs no open
        // window. The zone's tag in the path keeps one case from overwriting the pictures of the
        // other.
        const QImage image = platform::ui::renderToImage(phone_->stage(), phone_->stage().size());
        ::tivora::testing::ui::writeShot(std::string("e2e/") + GetParam().tag, name, DPI, image);
    }
    // Gives the keyboard to the input and types into the window, then Enter.
    void type(platform::ui::TextEditor& input, const QString& text)
    {
        // The tap is what gives the editor the focus; the keys below go to the window and not to
        // the editor. showWindow() must have run before, since view_ is null until then. A failed
        // assertion leaves only this helper, and the calling step goes on.
        ASSERT_TRUE(screen().tap(input));
        QTest::keyClicks(view_.get(), text);
        QTest::keyClick(view_.get(), Qt::Key_Return);
    }
    // Whether the notice of `text` comes into full view within a few seconds.
    bool noticeShows(const QString& text)
    {
        return screen().waitFor(
            [this, &text] {
                return screen().shownOf<components::SuccessNotice>([&text](const components::SuccessNotice& notice) {
                    // The opacity bound rules out a notice that is already on the stage but still
                    // fading in or out.
                    return notice.text() == text && notice.effectiveOpacity() > 0.9;
                });
            },
            NOTICE_FRAMES);
    }
    void showWindow()
    {
        view_ = std::make_unique<platform::ui::StageView>(phone_->stage());
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
        view_->activateWindow();
        view_->setFocus();
    }
    // The app ends as the window closes, and the phone starts again on the same folder.
    void restart()
    {
        // The order matters. The window goes first, as it shows the stage; the loop then finishes
        // queued work while the components and the root still exist; only then are they dropped
        // and built anew. The fixture itself stays, and with it the storage folder and the loop
        // with its clock.
        view_.reset();
        phone_->harness.loop().runUntilIdle();
        phone_->components.reset();
        phone_->root.reset();
        phone_->build();
        // Only the address of the result is kept, so it must be read while the root that was
        // started here is still alive.
        restartResult_ = &phone_->root->start();
        screen().settle();
    }

    // The menu's shown rows, top to bottom: a run of its labels from the first on.
    void expectMenu()
    {
        EXPECT_TRUE(screen().text("Tivora")) << screen().describe();
        QStringList shown;
        // Titles, counters and other texts are dropped, which leaves the rows alone. If ten rows
        // are in view, they must equal the first ten labels; a row missing in the middle shifts
        // the rest and fails the comparison.
        for (const QString& text : screen().texts())
            if (MENU_LABELS.contains(text))
                shown.push_back(text);
        // Without a lower bound an empty screen would pass, because an empty list equals the first
        // zero labels.
        ASSERT_GE(shown.size(), 8) << screen().describe();
        EXPECT_EQ(shown, MENU_LABELS.mid(0, shown.size()));
        const auto& rows = phone_->app().get<shell::NavigationManager>().menuItems();
        ASSERT_TRUE(rows);
        // The model holds all the rows, including those below the edge of the screen that the
        // check above can't see.
        EXPECT_EQ(rows->length(), 13u);
    }

    // Members are destroyed in reverse order, so the window goes before the phone whose stage it
    // shows, and the time zone is restored last, once the app is gone.
    test::ScopedTimeZone zone_;
    std::unique_ptr<PhoneFixture> phone_;
    std::unique_ptr<ShownScreen> screen_;
    std::unique_ptr<platform::ui::StageView> view_;
    platform::date::TimePoint now_;
    // Null until restart() has run.
    const business::SetupResult* restartResult_ = nullptr;
};

TEST_P(E2E, TodayToEmptyTrash)
{
    {
        SCOPED_TRACE("step 0: the start");
        phone().start();
        showWindow();
        screen().settle();
        shot("0-menu");
        expectMenu();
        EXPECT_EQ(column("SELECT value FROM preference WHERE id = 'version'"), Lines{"5"});
        const Lines users = column("SELECT id FROM user");
        ASSERT_EQ(users.size(), 1u);
        EXPECT_NE(users[0], "1") << "the first start gives the user an id of its own";
    }
    // Read again at this level because the list in step 0 ends with its block, while step 2 needs
    // the id. The assertion there has already ended the test if there was no user.
    const std::string userId = column("SELECT id FROM user").at(0);
    {
        SCOPED_TRACE("step 1: Today");
        ASSERT_TRUE(screen().tap("TODAY"));
        shot("1-today");
        EXPECT_TRUE(screen().text("Today")) << screen().describe();
        EXPECT_FALSE(screen().text("INBOX")) << "the menu slid away";
    }
    // Filled in step 2 and used by the later steps to follow this one task through the tables and
    // the log.
    std::string id;
    {
        SCOPED_TRACE("step 2: a quick add");
        platform::ui::TextEditor* input = screen().input("Add a task");
        ASSERT_TRUE(input) << screen().describe();
        // The spaces around the title are deliberate input: step 2 expects the stored title
        // without them.
        type(*input, "  Buy milk  ");
        // The notice is looked for before settle(), while it can still be on the screen.
        EXPECT_TRUE(noticeShows("Task added to Today")) << screen().describe();
        shot("2-added");
        screen().settle();
        EXPECT_EQ(input->text(), "") << "the bar is emptied";
        EXPECT_TRUE(screen().text("Buy milk")) << screen().describe();
        EXPECT_EQ(counters().at(1), "TODAY 1");
        const Lines ids = column("SELECT id FROM task");
        ASSERT_EQ(ids.size(), 1u);
        id = ids[0];
        // The three flags run together, so "110" reads as today, processed, not done. The ifnull
        // is needed because joining a NULL with || makes the whole line NULL in SQLite.
        EXPECT_EQ(column("SELECT title || ' ' || isToday || isProcessed || isDone "
                         "|| ' ' || ifnull(dueDate, 'NULL') "
                         "|| ' ' || userId FROM task"),
                  Lines{"Buy milk 110 NULL " + userId});
        EXPECT_EQ(taskLog(id), Lines{"CREATE id"});
    }
    // The whole row is kept before the editor opens, so that step 3 can show that no column
    // changed, not just the due date.
    const Rows taskRow = rows("SELECT * FROM task");
    {
        SCOPED_TRACE("step 3: a due date in the editor");
        ASSERT_TRUE(screen().tap("Buy milk"));
        ASSERT_TRUE(screen().tap("Due Date"));
        // The task has no due date yet and the clock stands in March 2026, so one tap on the next
        // arrow is expected to reach April.
        platform::ui::DisplayObject* next = screen().styled("calendarNextStyle");
        ASSERT_TRUE(next) << screen().describe();
        ASSERT_TRUE(screen().tap(*next));
        EXPECT_TRUE(screen().text("April  2026")) << screen().describe();
        ASSERT_TRUE(screen().tap("15"));
        // This Done closes the date choice and returns to the editor; the one in step 4 closes the
        // editor and saves.
        ASSERT_TRUE(screen().tap("Done"));
        shot("3-editor");
        EXPECT_TRUE(screen().text("Apr 15")) << screen().describe();
        EXPECT_TRUE(rows("SELECT * FROM task") == taskRow) << "nothing is stored before the editor's Done";
        EXPECT_EQ(taskLog(id), Lines{"CREATE id"});
    }
    {
        SCOPED_TRACE("step 4: the editor's Done");
        ASSERT_TRUE(screen().tap("Done"));
        shot("4-due");
        EXPECT_TRUE(screen().text("Today")) << screen().describe();
        EXPECT_TRUE(screen().text("Buy milk")) << screen().describe();
        EXPECT_TRUE(screen().textContaining("Apr 15")) << screen().describe();
        platform::date::CalendarFields due;
        due.year = 2026;
        due.month = 4;
        due.day = 15;
        // The expected value is built from UTC fields, so it is the same number in both zones.
        // Local midnight would differ: 15 April begins at 15:00 UTC on the 14th in the JST case
        // and at 07:00 UTC on the 15th in the Pacific one.
        EXPECT_EQ(column("SELECT dueDate FROM task"), Lines{std::to_string(ms(platform::date::fromUtcFields(due)))});
        EXPECT_EQ(taskLog(id), (Lines{"CREATE id", "UPDATE dueDate"}));
    }
    {
        SCOPED_TRACE("step 5: the done box");
        auto* box = screen().besideText<widgets::DueCheckBox>("Buy milk");
        ASSERT_TRUE(box) << screen().describe();
        ASSERT_TRUE(screen().tap(*box));
        // Taken right after the tap, since a later touch would replace the release time. The
        // stored doneOn must equal it to the millisecond.
        const std::int64_t tappedAt = ms(screen().lastReleaseAt());
        shot("5-done");
        EXPECT_TRUE(box->selected());
        EXPECT_TRUE(screen().text("Today")) << screen().describe();
        EXPECT_TRUE(screen().text("Buy milk")) << "a done task stays in the list";
        // The count leaves out done tasks, although the row itself is still listed.
        EXPECT_EQ(counters().at(1), "TODAY 0");
        EXPECT_EQ(column("SELECT isDone || ' ' || doneOn FROM task"), Lines{"1 " + std::to_string(tappedAt)})
            << "done when the finger left the box";
        EXPECT_EQ(taskLog(id), (Lines{"CREATE id", "UPDATE doneOn", "UPDATE dueDate", "UPDATE isDone"}));
    }
    {
        SCOPED_TRACE("step 6: trashed in edit mode");
        platform::ui::DisplayObject* edit = screen().styled("editButton_b10");
        ASSERT_TRUE(edit) << screen().describe();
        ASSERT_TRUE(screen().tap(*edit));
        auto* select = screen().besideText<components::CheckBox>("Buy milk");
        ASSERT_TRUE(select) << "the row's selection box is in";
        ASSERT_TRUE(screen().tap(*select));
        shot("6-edit");
        platform::ui::DisplayObject* trash = screen().styled("bulkTrashButton");
        ASSERT_TRUE(trash) << "the bulk bar is in: " << screen().describe();
        ASSERT_TRUE(screen().tap(*trash));
        shot("6-trashed");
        EXPECT_FALSE(screen().styled("bulkTrashButton")) << "the bulk bar is out";
        EXPECT_FALSE(screen().text("Buy milk")) << screen().describe();
        // Trashing only marks the row and logs one more field. The row and its log stay until step
        // 7 empties the trash.
        EXPECT_EQ(column("SELECT isDeleted FROM task"), Lines{"1"});
        EXPECT_EQ(taskLog(id),
                  (Lines{"CREATE id", "UPDATE doneOn", "UPDATE dueDate", "UPDATE isDeleted", "UPDATE isDone"}));
    }
    {
        SCOPED_TRACE("step 7: the trash emptied");
        // The back key goes straight to the stage's keys as a press and a release, not through the
        // window as typed text does.
        phone().stage().keys().down({Qt::Key_Back, Qt::NoModifier, {}, false});
        phone().stage().keys().up({Qt::Key_Back, Qt::NoModifier, {}, false});
        screen().settle();
        expectMenu();
        // The lower rows come up under the finger.
        const QPointF low(PHONE.width() / 2.0, PHONE.height() - 40.0);
        // The second point is a distance, not a target: the finger goes from (240, 760) up by 400
        // to y = 360. TRASH is the twelfth of thirteen rows and may lie below the edge before
        // that.
        screen().swipe(low, QPointF(0, -PHONE.height() / 2.0));
        ASSERT_TRUE(screen().tap("TRASH"));
        EXPECT_TRUE(screen().text("Trash")) << screen().describe();
        EXPECT_TRUE(screen().text("Buy milk")) << screen().describe();
        platform::ui::DisplayObject* edit = screen().styled("editButton_b10");
        ASSERT_TRUE(edit) << screen().describe();
        ASSERT_TRUE(screen().tap(*edit));
        // The same button style as in step 6, but here nothing is selected first: in the trash,
        // one tap empties the whole list.
        platform::ui::DisplayObject* empty = screen().styled("bulkTrashButton");
        ASSERT_TRUE(empty) << screen().describe();
        ASSERT_TRUE(screen().tap(*empty));
        shot("7-empty-trash");
        EXPECT_TRUE(screen().text("No tasks here.")) << screen().describe();
        EXPECT_FALSE(screen().styled("bulkTrashButton")) << "edit mode is over";
        const platform::sql::Parameters ofTask{{"id", id}};
        // Emptying removes the row for good, and with it the tag links and both logs under the
        // task's id. No deletion entry is left behind.
        EXPECT_EQ(column("SELECT id FROM task WHERE id = :id", ofTask), Lines{});
        EXPECT_EQ(column("SELECT taskId FROM task_tag WHERE taskId = :id", ofTask), Lines{});
        EXPECT_EQ(column("SELECT field FROM sync_log WHERE entityId = :id", ofTask), Lines{});
        EXPECT_EQ(column("SELECT field FROM sync_log_share WHERE entityId = :id", ofTask), Lines{});
    }
    {
        SCOPED_TRACE("step 8: a second start");
        // Taken before the restart and compared after it, so a start that rewrites stored data
        // fails. The task table is empty by now, so nothing may come back. Preferences are sorted,
        // which keeps row order out of the comparison.
        const Rows tasks = rows("SELECT * FROM task");
        const Rows preferences = rows("SELECT * FROM preference ORDER BY id, userId");
        const Rows users = rows("SELECT * FROM user");
        restart();
        // The pointer and then the error are checked with assertions, because the lines below read
        // through them.
        ASSERT_TRUE(restartResult_);
        ASSERT_FALSE(restartResult_->error);
        EXPECT_EQ(restartResult_->origin, business::SetupResult::Origin::Existing);
        EXPECT_FALSE(restartResult_->check.upgraded);
        EXPECT_EQ(restartResult_->check.versionBefore, model::DatabaseSetup::CURRENT_VERSION);
        showWindow();
        screen().settle();
        shot("8-restarted");
        expectMenu();
        for (const std::string& line : counters())
            EXPECT_TRUE(line.ends_with(" 0")) << line;
        // Any shown text that parses as a whole number counts as a counter: "TODAY" gives false,
        // "0" gives true and fails.
        for (const QString& text : screen().texts()) {
            bool number = false;
            text.toInt(&number);
            EXPECT_FALSE(number) << "a count of 0 shows no counter: " << text.toStdString();
        }
        EXPECT_TRUE(rows("SELECT * FROM task") == tasks);
        EXPECT_TRUE(rows("SELECT * FROM preference ORDER BY id, userId") == preferences);
        EXPECT_TRUE(rows("SELECT * FROM user") == users);
        EXPECT_EQ(column("PRAGMA integrity_check"), Lines{"ok"});
    }
}

// The tag names each case, which gives Zones/E2E.TodayToEmptyTrash/JST and the same with PST. Tags
// must therefore differ from one another.
INSTANTIATE_TEST_SUITE_P(Zones, E2E, ::testing::Values(Zone{"JST", "JST-9"}, Zone{"PST", "PST8PDT,M3.2.0,M11.1.0"}),
                         [](const ::testing::TestParamInfo<Zone>& info) { return std::string(info.param.tag); });

} // namespace
} // namespace tivora::app::testing
