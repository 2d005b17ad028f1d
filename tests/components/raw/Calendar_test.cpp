#include <QPointF>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "components/raw/Calendar.h"
#include "components/raw/CalendarDate.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Stage.h"
#include "support/TimeZone.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::raw {
namespace {

using platform::date::CalendarFields;
using platform::date::TimePoint;

constexpr double PREFERRED = std::numeric_limits<double>::quiet_NaN();
// At 160 DPI: the header's height and a day row's.
constexpr int HEADER = 53;
constexpr int ROW = 44;

TimePoint localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return platform::date::fromLocalFields({year, month, day, hour, minute, second, ms});
}

// A zone, and the time of day the clock stands at in it: at either edge of the local
// day the UTC date is another one.
struct Setting
{
    const char* name;
    const char* zone;
    int hour;
    int minute;
    int second;
    int ms;
};

void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.name;
}

const std::vector<Setting>& settings()
{
    static const std::vector<Setting> all = {
        {"Japan_just_after_midnight", "JST-9", 0, 0, 0, 1},
        {"Japan_just_before_midnight", "JST-9", 23, 59, 59, 999},
        {"Pacific_just_after_midnight", "PST8PDT,M3.2.0,M11.1.0", 0, 0, 0, 1},
        {"Pacific_just_before_midnight", "PST8PDT,M3.2.0,M11.1.0", 23, 59, 59, 999},
    };
    return all;
}

// A calendar on a real stage at 160 DPI, made on a pinned day in the zone under test,
// as wide as the stage and at its preferred height; it lays out again when its month
// changes its rows.
class CalendarTest : public ::testing::TestWithParam<Setting>
{
protected:
    CalendarTest() { testing::ui::RawStyleSet::registerAll(harness); }

    Calendar& makeOn(int year, int month, int day)
    {
        const Setting& s = GetParam();
        harness.loop().setWallClock(localTime(year, month, day, s.hour, s.minute, s.second, s.ms));
        calendar = harness.add(std::make_unique<Calendar>());
        calendar->addEventListener("select", [this](platform::events::Event&) { ++selects; });
        layOut();
        return *calendar;
    }
    void layOut() { calendar->setLayoutBoundsSize(harness.stage().stageWidth(), PREFERRED); }

    CalendarDate& cell(int index) const
    {
        return *dynamic_cast<CalendarDate*>(calendar->dayButtons()[static_cast<std::size_t>(index)]);
    }
    // The cell that shows a day of the shown month.
    CalendarDate& dayCell(int day) const
    {
        for (int i = 0; i < Calendar::CELLS; ++i)
            if (cell(i).isVisible() && cell(i).itemIndex() == day)
                return cell(i);
        ADD_FAILURE() << "no cell shows day " << day;
        return cell(0);
    }
    std::vector<int> shownDays() const
    {
        std::vector<int> days;
        for (int i = 0; i < Calendar::CELLS; ++i)
            if (cell(i).isVisible())
                days.push_back(cell(i).itemIndex());
        return days;
    }
    int firstShownIndex() const
    {
        for (int i = 0; i < Calendar::CELLS; ++i)
            if (cell(i).isVisible())
                return i;
        return -1;
    }
    int rows() const
    {
        int last = -1;
        for (int i = 0; i < Calendar::CELLS; ++i)
            if (cell(i).isVisible())
                last = i;
        return last / Calendar::COLUMNS + 1;
    }
    QPointF middleOf(const platform::ui::LightElement& element) const
    {
        return element.mapToScene(QPointF(element.getLayoutBoundsWidth() / 2, element.getLayoutBoundsHeight() / 2));
    }
    void tap(const platform::ui::LightElement& element)
    {
        QPointF at = middleOf(element);
        harness.stage().pointer().press(at);
        harness.stage().pointer().release(at);
    }
    std::string title() const { return calendar->dateLabel()->text().toStdString(); }

    test::ScopedTimeZone zone{GetParam().zone};
    testing::ui::StageHarness harness{160};
    Calendar* calendar = nullptr;
    int selects = 0;
};

// A 31-day month that begins on a Saturday fills all 37 cells: six leading blanks and
// six rows. Today is the local midnight of the clock's day, marked on its cell.
TEST_P(CalendarTest, MarchTwentyTwentyFiveFillsAllCells)
{
    makeOn(2025, 3, 14);
    EXPECT_EQ(title(), "March  2025");
    EXPECT_EQ(calendar->year(), 2025);
    EXPECT_EQ(calendar->month(), 2);
    EXPECT_EQ(calendar->day(), 14);
    EXPECT_EQ(calendar->today(), localTime(2025, 3, 14));
    EXPECT_EQ(firstShownIndex(), 6);
    EXPECT_EQ(shownDays().size(), 31u);
    EXPECT_EQ(shownDays().front(), 1);
    EXPECT_EQ(shownDays().back(), 31);
    EXPECT_EQ(calendar->firstVisibleDate(), calendar->dayButtons()[6]);
    EXPECT_EQ(calendar->lastVisibleDate(), calendar->dayButtons()[36]);
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(calendar->getLayoutBoundsHeight(), HEADER + 6 * ROW);
    EXPECT_EQ(dayCell(14).currentCSSState(), "highlighted");
    EXPECT_EQ(dayCell(13).currentCSSState(), "up");
}

// A common February that begins on a Sunday takes four rows, and the calendar's height
// shrinks to the header and those rows.
TEST_P(CalendarTest, FebruaryTwentyTwentySixTakesFourRows)
{
    makeOn(2025, 3, 14);
    calendar->setYearMonthDay(2026, 1, 1);
    EXPECT_EQ(title(), "February  2026");
    EXPECT_EQ(firstShownIndex(), 0);
    EXPECT_EQ(shownDays().size(), 28u);
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(calendar->getLayoutBoundsHeight(), HEADER + 4 * ROW);
    EXPECT_EQ(calendar->gridBackground()->height(), 4 * ROW);
    layOut();
    EXPECT_EQ(calendar->getLayoutBoundsHeight(), HEADER + 4 * ROW);
    EXPECT_EQ(calendar->bottomDateSeparator() ? calendar->bottomDateSeparator()->y() : HEADER + 3 * ROW,
              HEADER + 3 * ROW);
    // Today is not in the month shown.
    for (int day = 1; day <= 28; ++day)
        EXPECT_EQ(dayCell(day).currentCSSState(), "up") << day;
}

// February has 29 days in 2000 and 2024, 28 in 1900 and 2023; the grid shows as many.
TEST_P(CalendarTest, LeapYears)
{
    makeOn(2025, 3, 14);
    for (auto [year, days] : {std::pair{2000, 29}, {2024, 29}, {1900, 28}, {2023, 28}}) {
        EXPECT_EQ(Calendar::getEndDay(1, year), days) << year;
        calendar->setYearMonthDay(year, 1, 1);
        EXPECT_EQ(shownDays().size(), static_cast<std::size_t>(days)) << year;
    }
    for (auto [month, days] :
         {std::pair{0, 31}, {2, 31}, {3, 30}, {4, 31}, {5, 30}, {6, 31}, {7, 31}, {8, 30}, {9, 31}, {10, 30}, {11, 31}})
        EXPECT_EQ(Calendar::getEndDay(month, 2023), days) << month;
}

// The arrows wrap the years and clamp the shown day to the new month's length; they
// move neither the chosen day nor send anything.
TEST_P(CalendarTest, ArrowsWrapYearsAndClampTheDay)
{
    makeOn(2025, 12, 20);
    calendar->setSelectedDate(localTime(2025, 12, 2));
    calendar->setYearMonthDay(2025, 11, 31);
    tap(*calendar->nextMonthBtn());
    EXPECT_EQ(title(), "January  2026");
    EXPECT_EQ(calendar->day(), 31);
    tap(*calendar->prevMonthBtn());
    tap(*calendar->prevMonthBtn());
    EXPECT_EQ(title(), "November  2025");
    EXPECT_EQ(calendar->day(), 30);
    EXPECT_EQ(calendar->selectedDate(), localTime(2025, 12, 2));
    EXPECT_EQ(selects, 0);

    calendar->setYearMonthDay(2026, 0, 15);
    tap(*calendar->prevMonthBtn());
    EXPECT_EQ(title(), "December  2025");
    EXPECT_EQ(dayCell(2).currentCSSState(), "due") << "the chosen day is marked again";

    for (auto [year, february] : {std::pair{2025, 28}, {2024, 29}}) {
        calendar->setYearMonthDay(year, 2, 31);
        tap(*calendar->prevMonthBtn());
        EXPECT_EQ(calendar->month(), 1);
        EXPECT_EQ(calendar->day(), february) << year;
    }
    calendar->setYearMonthDay(2025, 4, 31);
    tap(*calendar->nextMonthBtn());
    EXPECT_EQ(calendar->month(), 5);
    EXPECT_EQ(calendar->day(), 30);
}

// Setting the chosen day: another day shows its month with it marked; another instant
// of the held day leaves the month where the user stepped to; none removes the mark
// and keeps the month.
TEST_P(CalendarTest, SelectedDateRules)
{
    makeOn(2025, 3, 14);
    calendar->setSelectedDate(localTime(2025, 7, 4, 12));
    EXPECT_EQ(title(), "July  2025");
    EXPECT_EQ(dayCell(4).currentCSSState(), "selected");

    tap(*calendar->nextMonthBtn());
    calendar->setSelectedDate(localTime(2025, 7, 4, 8));
    EXPECT_EQ(title(), "August  2025");
    EXPECT_EQ(calendar->selectedDate(), localTime(2025, 7, 4, 8));

    calendar->setSelectedDate(localTime(2025, 7, 5));
    EXPECT_EQ(title(), "July  2025");
    EXPECT_EQ(dayCell(5).currentCSSState(), "selected");
    EXPECT_EQ(dayCell(4).currentCSSState(), "up");

    calendar->setSelectedDate(std::nullopt);
    EXPECT_EQ(title(), "July  2025");
    EXPECT_EQ(dayCell(5).currentCSSState(), "up");
    EXPECT_EQ(calendar->selectedDate(), std::nullopt);
    EXPECT_EQ(selects, 0) << "setting the day sends nothing";
}

// A chosen day before today shows the due look, today or later the selected look; a
// chosen today hides the today look, which comes back when another day is chosen.
TEST_P(CalendarTest, PastDayShowsDue)
{
    makeOn(2025, 3, 14);
    calendar->setSelectedDate(localTime(2025, 3, 13, 23, 59));
    EXPECT_EQ(dayCell(13).currentCSSState(), "due");
    EXPECT_EQ(dayCell(14).currentCSSState(), "highlighted");
    calendar->setSelectedDate(localTime(2025, 3, 14, 0, 0));
    EXPECT_EQ(dayCell(14).currentCSSState(), "selected");
    EXPECT_EQ(dayCell(13).currentCSSState(), "up");
    calendar->setSelectedDate(localTime(2025, 3, 20));
    EXPECT_EQ(dayCell(20).currentCSSState(), "selected");
    EXPECT_EQ(dayCell(14).currentCSSState(), "highlighted");
}

// A tap on a day chooses its local midnight and sends "select"; a tap on the chosen
// day keeps it chosen and sends "select" again; a tap on a past day chooses it as due.
TEST_P(CalendarTest, TapOnADay)
{
    makeOn(2025, 3, 14);
    tap(dayCell(20));
    EXPECT_EQ(calendar->selectedDate(), localTime(2025, 3, 20));
    EXPECT_EQ(calendar->day(), 20);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(dayCell(20).currentCSSState(), "selected");

    tap(dayCell(20));
    EXPECT_EQ(calendar->selectedDate(), localTime(2025, 3, 20));
    EXPECT_EQ(selects, 2);
    EXPECT_EQ(dayCell(20).currentCSSState(), "selected");

    tap(dayCell(3));
    EXPECT_EQ(calendar->selectedDate(), localTime(2025, 3, 3));
    EXPECT_EQ(selects, 3);
    EXPECT_EQ(dayCell(3).currentCSSState(), "due");
    EXPECT_EQ(dayCell(20).currentCSSState(), "up");
}

// A press on a day lifted elsewhere flips only that cell's own look, as any raw toggle
// does on a finger-up anywhere; the chosen day and the other cells stay until the month
// is drawn again.
TEST_P(CalendarTest, PressLiftedElsewhereFlipsOnlyThatCell)
{
    makeOn(2025, 3, 14);
    calendar->setSelectedDate(localTime(2025, 3, 10));
    harness.stage().pointer().press(middleOf(dayCell(20)));
    EXPECT_EQ(dayCell(20).currentCSSState(), "down");
    harness.stage().pointer().release({-10, -10});
    EXPECT_EQ(dayCell(20).currentCSSState(), "selected");
    EXPECT_EQ(calendar->selectedDate(), localTime(2025, 3, 10));
    EXPECT_EQ(dayCell(10).currentCSSState(), "due");
    EXPECT_EQ(selects, 0);
    calendar->updateCalendar();
    EXPECT_EQ(dayCell(20).currentCSSState(), "up");
}

// Hidden cells take no taps.
TEST_P(CalendarTest, HiddenCellsTakeNoTaps)
{
    makeOn(2025, 3, 14);
    tap(cell(2));
    EXPECT_EQ(selects, 0);
    EXPECT_EQ(calendar->selectedDate(), std::nullopt);
}

// Today stays the day the calendar was made on, also past midnight.
TEST_P(CalendarTest, TodayStaysAcrossMidnight)
{
    makeOn(2025, 3, 14);
    harness.loop().setWallClock(localTime(2025, 3, 15, 9));
    calendar->updateCalendar();
    EXPECT_EQ(calendar->today(), localTime(2025, 3, 14));
    EXPECT_EQ(dayCell(14).currentCSSState(), "highlighted");
    EXPECT_EQ(dayCell(15).currentCSSState(), "up");
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarTest, ::testing::ValuesIn(settings()),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid's geometry at each density: seven columns that span the width exactly, the
// header above them, the preferred height of seven rows whatever the month.
class CalendarGeometry : public ::testing::TestWithParam<int>
{};

TEST_P(CalendarGeometry, ColumnsSpanTheWidth)
{
    testing::ui::StageHarness harness(GetParam());
    testing::ui::RawStyleSet::registerAll(harness);
    harness.loop().setWallClock(localTime(2025, 3, 14, 12));
    auto* calendar = harness.add(std::make_unique<Calendar>());
    const int width = harness.stage().stageWidth() - 3;
    calendar->setLayoutBoundsSize(width, PREFERRED);
    EXPECT_EQ(calendar->getPreferredBoundsHeight(), 198);
    const int header = GetParam() == 320 ? 106 : GetParam() == 240 ? 80 : 53;
    const int row = GetParam() == 320 ? 90 : GetParam() == 240 ? 66 : 44;
    for (int r = 0; r < 6; ++r) {
        double x = 0;
        for (int c = 0; c < Calendar::COLUMNS && r * 7 + c < Calendar::CELLS; ++c) {
            const platform::ui::LightElement& cell =
                calendar->dayButtons()[static_cast<std::size_t>(r * 7 + c)]->element();
            EXPECT_EQ(cell.getLayoutBoundsX(), x);
            EXPECT_EQ(cell.getLayoutBoundsY(), header + r * row);
            EXPECT_EQ(cell.getLayoutBoundsHeight(), row);
            x += cell.getLayoutBoundsWidth();
        }
        if (r < 5) {
            EXPECT_EQ(x, width) << "row " << r;
        }
    }
    EXPECT_EQ(calendar->getLayoutBoundsHeight(), header + 6 * row);
    // The title and the day names in the app sheet's styles of the calendar.
    const platform::ui::TextFormat& title = calendar->dateLabel()->defaultTextFormat();
    EXPECT_EQ(title.bold, true);
    EXPECT_EQ(title.size, GetParam() * 18 / 160);
    EXPECT_EQ(title.color, 0x333333u);
    const platform::ui::TextFormat& dayName = calendar->dateLabels().front()->defaultTextFormat();
    EXPECT_EQ(dayName.bold, false);
    EXPECT_EQ(dayName.size, GetParam() * 12 / 160);
    EXPECT_EQ(dayName.color, 0x777777u);
    // The day names end half the gap above the header's lower edge, each centred in its
    // column.
    const int column = (width - width % 7) / 7;
    for (int k = 0; k < 7; ++k) {
        const platform::ui::TextField& name = *calendar->dateLabels()[static_cast<std::size_t>(k)];
        EXPECT_EQ(name.text(), Calendar::daysNames[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(name.x() + name.textWidth() / 2, k * column + column / 2.0, 0.5);
        EXPECT_LE(name.y() + name.textHeight(), header - GetParam() / 40.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, CalendarGeometry, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::components::raw
