/*
 * Drives the Future screen of the app with taps and drags and checks that its strip of days, its
 * presenter and its task list agree. A test brings the screen up, finds a strip cell by position,
 * by day id or by label, touches it, lets the app settle and then compares the renderer, the
 * presenter's chosen day and the rows. The first suite runs in two time zones, and also reads the
 * navigation requests and the stored date. The second runs at three densities, writes pictures and
 * compares cell colours in them.
 */
#include <QImage>
#include <QPointF>
#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/InputTopBar.h"
#include "events/NavigationEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"
#include "support/FileQuery.h"
#include "support/TimeZone.h"
#include "support/ui/Finger.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "ui/model/FutureDate.h"
#include "ui/views/taskList/ListPhone.h"
#include "ui/views/taskList/future/FutureMain.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"

namespace tivora::ui::views {
namespace {

using testing::ListPhone;
using Lines = std::vector<std::string>;
using DayPtr = FutureMainPresenter::DayPtr;

// The day a cell of the strip shows.
DayPtr dayOf(platform::ui::LightElement& cell)
{
    // Both casts are in pointer form, so a cell of another class, or one whose data holds
    // something other than a day, gives null instead of throwing.
    auto* renderer = dynamic_cast<FutureRenderer*>(&cell);
    const auto* day = renderer ? std::any_cast<DayPtr>(&renderer->data()) : nullptr;
    return day ? *day : nullptr;
}

// 00:00 UTC of the local calendar day of `t`, in ms, as the database keeps a day.
std::string utcMidnightOfLocalDay(platform::date::TimePoint t)
{
    // The date is read in the local zone and rebuilt as if it were a UTC date. In Tokyo, local
    // midnight of 2026-03-12 is 15:00 UTC on the 11th, yet the result is 1773273600000, which is
    // 00:00 UTC on the 12th.
    const platform::date::CalendarFields local = platform::date::localFields(t);
    const platform::date::TimePoint midnight =
        platform::date::fromUtcFields({.year = local.year, .month = local.month, .day = local.day});
    return std::to_string(platform::date::toMs(midnight));
}

// The Future screen on the real app and a fresh database, in a time zone, shown as on
// its first visit: the strip's first day, "PAST", is chosen.
class FutureStrip : public ::testing::TestWithParam<const char*>
{
protected:
    FutureStrip()
    {
        heard_ = phone.phone.app().dispatcher().listen(events::NavigationEvent::GO_TO, [this](auto& event) {
            auto& navigation = static_cast<events::NavigationEvent&>(event);
            // A request without a section, or whose item is not a day, is recorded as null, so
            // `asked` counts all GO_TO requests heard and not just those for a day.
            const auto* day = navigation.section ? std::any_cast<DayPtr>(&navigation.section->itemId()) : nullptr;
            asked.push_back(day ? *day : nullptr);
        });
    }

    void visit()
    {
        phone.slideIn();
        phone.go(model::NavigationSection::FUTURE);
        phone.settle(60);
    }
    FutureMain& screen() { return phone.as<FutureMain>(); }
    FutureMainPresenter& presenter() { return *screen().model(); }
    widgets::HorizontalInfinityList& strip() { return *screen().dates(); }
    // The cell on screen under the strip's point at `share` of its width.
    platform::ui::LightElement* cellAt(double share)
    {
        // The comparison is made in global coordinates, so it holds however far the strip has
        // scrolled. The right edge is excluded: a point on the border of two cells belongs to the
        // right one. A point that no cell covers gives null.
        const double x = strip().localToGlobal(QPointF(share * strip().width(), 0)).x();
        for (platform::ui::LightElement* cell : strip().cellsInUse()) {
            const double left = cell->localToGlobal(QPointF(0, 0)).x();
            if (left <= x && x < left + cell->width())
                return cell;
        }
        return nullptr;
    }
    QPointF middleOf(const platform::ui::LightElement& cell)
    {
        return cell.localToGlobal(QPointF(cell.width() / 2, cell.height() / 2));
    }
    // Reads the database file itself rather than the app's model, so a check on the result covers
    // what was really stored.
    Lines column(const std::string& sql)
    {
        return test::queryColumn(phone.phone.folder.path() / "storage" / model::DatabaseSetup::DB_NAME, sql);
    }

    // Must stay declared before `phone`: members are built in this order and destroyed in reverse,
    // so the zone is in force before the app starts and until it is gone.
    test::ScopedTimeZone zone{GetParam()};
    ListPhone phone{ListPhone::of<FutureMain>()};
    std::vector<DayPtr> asked;

private:
    // Declared last and so destroyed first, while `asked`, which the listener writes to, still
    // exists.
    platform::events::Subscription heard_;
};

TEST_P(FutureStrip, TheFirstVisitMarksThePast)
{
    visit();
    ASSERT_TRUE(presenter().selectedDate());
    EXPECT_EQ(presenter().selectedDate()->id(), FutureDate::PAST);
    EXPECT_EQ(strip().dataProvider() != nullptr, true);
    ASSERT_TRUE(strip().selectedElement());
    // Shared pointers compare by address, so the cell must hold the very day object the presenter
    // chose, not an equal one.
    EXPECT_EQ(dayOf(*strip().selectedElement()), presenter().selectedDate());
    EXPECT_TRUE(dynamic_cast<FutureRenderer&>(*strip().selectedElement()).selected());
    EXPECT_EQ(screen().dayStrip()->styleName(), FutureMain::DAY_STRIP_STYLE);
    // Under the list, as wide as the screen.
    EXPECT_GE(screen().dayStrip()->y(), screen().list()->y() + screen().list()->height());
    EXPECT_EQ(screen().dayStrip()->width(), screen().width());
}

// Dragged away and let go, the strip glides to rest; a tap on a day asks once for that
// day's screen, whose list the screen shows; a quick add there is scheduled for the
// day.
TEST_P(FutureStrip, ADayTappedAfterADragIsShownAndTakesTheQuickAdd)
{
    visit();
    // Drops the requests recorded during visit(), so the checks below see just those of the drag
    // and the tap.
    asked.clear();
    const platform::ui::LightElement* first = cellAt(0.5);
    ASSERT_TRUE(first);
    const QPointF from = middleOf(*first);
    ::tivora::testing::ui::Finger finger(phone.phone.harness);
    finger.press(from);
    // Twenty steps of 10 to the left move the finger 200 in all. The scroller may use up its slop
    // before it follows, and the glide may add to the distance, so the check below is a lower
    // bound: 200 less the slop.
    finger.moveBy({-10, 0}, 20, 15);
    finger.release(finger.at(), 0);
    phone.settle(300);
    EXPECT_GT(strip().horizontalScrollPosition(), 200 - platform::ui::Scroller::MIN_HORIZONTAL_SLOP);
    EXPECT_EQ(asked, std::vector<DayPtr>{}) << "a drag chooses nothing";

    // The cell is looked up again because the strip has moved: the same point now lies over
    // another day.
    platform::ui::LightElement* cell = cellAt(0.5);
    ASSERT_TRUE(cell);
    const DayPtr day = dayOf(*cell);
    ASSERT_TRUE(day);
    // "PAST" is chosen from the start, so tapping it would not show that a tap changes the choice.
    ASSERT_NE(day->id(), FutureDate::PAST);
    phone.tap(*cell);
    phone.settle(60);
    EXPECT_EQ(asked, std::vector<DayPtr>{day});
    EXPECT_EQ(presenter().selectedDate(), day);
    EXPECT_EQ(strip().selectedElement(), cell);
    ASSERT_TRUE(presenter().tasks());
    EXPECT_EQ(screen().list()->dataProvider() != nullptr, true);

    phone.enter("Plant the tulips");
    phone.settle(60);
    // The day's date is turned into UTC midnight first, since comparing the local moment directly
    // would be off by the zone's offset.
    EXPECT_EQ(column("SELECT scheduleDate FROM task WHERE title = 'Plant the tulips'"),
              Lines{utcMidnightOfLocalDay(day->date())});
    EXPECT_EQ(phone.rows(), 1) << "the day's list shows the task added to it";
}

// In this notation the offset counts westwards, so "JST-9" is nine hours ahead of UTC and
// "PST8PDT" eight behind, with summer time from the second Sunday in March to the first in
// November. Zones on both sides of UTC expose a mix-up of local and UTC days. A third zone would
// need its own name here, as test names must be unique.
INSTANTIATE_TEST_SUITE_P(TimeZones, FutureStrip, ::testing::Values("JST-9", "PST8PDT,M3.2.0,M11.1.0"),
                         [](const auto& info) { return info.index == 0 ? "Tokyo" : "LosAngeles"; });

// The Future screen at the densities, its strip styled by the app: two tasks overdue
// (the "PAST" badge in the alert look), one on Thursday. First "PAST" is chosen, then
// Thursday.
class FutureStripPictures : public ::testing::TestWithParam<int>
{
protected:
    void store(const char* title, platform::date::CalendarFields day, bool due)
    {
        phone.store(title, [&](model::Task& task) {
            if (due)
                task.setDueDate(platform::date::fromUtcFields(day));
            else
                task.setScheduleDate(platform::date::fromUtcFields(day));
        });
    }
    FutureRenderer* cellShowing(const std::string& id)
    {
        // Searches just the cells the strip has in use, so a day scrolled out of reach gives null
        // even though the strip offers it.
        for (platform::ui::LightElement* cell : screen().dates()->cellsInUse())
            if (DayPtr day = dayOf(*cell); day && day->id() == id)
                return dynamic_cast<FutureRenderer*>(cell);
        return nullptr;
    }
    FutureRenderer* cellLabelled(const QString& label)
    {
        for (platform::ui::LightElement* cell : screen().dates()->cellsInUse())
            if (auto* renderer = dynamic_cast<FutureRenderer*>(cell); renderer && renderer->label() == label)
                return renderer;
        return nullptr;
    }
    FutureMain& screen() { return phone.as<FutureMain>(); }
    // The colour a little inside the cell's top left corner, clear of its text.
    ::tivora::testing::ui::Rgb groundOf(const QImage& picture, const platform::ui::LightElement& cell)
    {
        // The global point is used directly as a pixel position, cut to whole pixels.
        const QPointF corner = cell.localToGlobal(QPointF(cell.width() / 10, cell.height() / 10));
        return ::tivora::testing::ui::colorAt(picture, static_cast<int>(corner.x()), static_cast<int>(corner.y()));
    }

    ListPhone phone{ListPhone::of<FutureMain>(), GetParam()};
};

TEST_P(FutureStripPictures, ThePastBadgeTodayAndTheChosenDay)
{
    using ::tivora::testing::ui::near;
    // The dates are fixed, so the test depends on the phone's clock: the 6th and the 9th must be
    // overdue, and Thursday the 12th must still lie ahead and not be today.
    store("Renew the car insurance", {2026, 3, 6, 0, 0, 0, 0}, true);
    store("Return the library books", {2026, 3, 9, 0, 0, 0, 0}, true);
    store("Pick up the new glasses", {2026, 3, 12, 0, 0, 0, 0}, false);
    phone.slideIn();
    phone.go(model::NavigationSection::FUTURE);
    // Until the notices of the stores are gone.
    phone.settle(600);
    QImage past = phone.picture();
    ::tivora::testing::ui::writeShot("FutureStrip", "future-past", GetParam(), past);

    FutureRenderer* pastCell = cellShowing(FutureDate::PAST);
    FutureRenderer* todayCell = cellShowing(FutureDate::TODAY);
    ASSERT_TRUE(pastCell && todayCell);
    EXPECT_EQ(pastCell->label(), "PAST");
    EXPECT_EQ(todayCell->label(), "TODAY");
    EXPECT_TRUE(pastCell->selected());
    EXPECT_FALSE(todayCell->selected());
    EXPECT_EQ(dayOf(*pastCell)->count(), 2);
    EXPECT_EQ(phone.rows(), 2);
    // Both colours come from the same picture, with today's cell as the plain ground to compare
    // against, so no colour of the style is written into the test.
    EXPECT_FALSE(near(groundOf(past, *pastCell), groundOf(past, *todayCell), 16)) << "the chosen day stands out";

    FutureRenderer* thursday = cellLabelled("THU 3/12");
    ASSERT_TRUE(thursday);
    EXPECT_EQ(dayOf(*thursday)->count(), 1);
    phone.tap(*thursday);
    phone.settle(60);
    QImage chosen = phone.picture();
    ::tivora::testing::ui::writeShot("FutureStrip", "future-thursday", GetParam(), chosen);
    // The cell pointers found before the tap are used again, which holds as long as the strip
    // neither scrolls nor gives its cells other days in between.
    EXPECT_TRUE(thursday->selected());
    EXPECT_FALSE(pastCell->selected());
    EXPECT_EQ(phone.rows(), 1);
    // The choice must also leave the old cell: "PAST" is back to the same ground as today's cell,
    // and now Thursday differs from it.
    EXPECT_TRUE(near(groundOf(chosen, *pastCell), groundOf(chosen, *todayCell), 16));
    EXPECT_FALSE(near(groundOf(chosen, *thursday), groundOf(chosen, *todayCell), 16));
}

INSTANTIATE_TEST_SUITE_P(Densities, FutureStripPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
