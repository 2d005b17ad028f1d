#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "components/raw/ICalendarDate.h"
#include "components/raw/IconButton.h"
#include "core/Component.h"
#include "platform/date/Clock.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"

namespace tivora::components::raw {

// The month grid on which a day is picked: a header with the month's name, arrows to
// the months before and after and the day names (the week starts on Sunday), then the
// days in 37 cells of 7 columns, as many rows shown as the month needs. Today and the
// chosen day are marked; a chosen day before today shows as due. All days are local
// ones; `today` is the local midnight of the day the calendar was made, and stays.
//
// Styles (of its registry object): "backgroundColor", "headerBackground",
// "dateSeparator", "verticalDateSeparator", "headerHeight", "gap", "daysGap", the
// paddings, and the names "labelMonthStyle" and "labelDayStyle" (the app's sheet) and
// "previousMonthStyle" and "nextMonthStyle" (the registry).
//
// Events: "select" (not bubbling) after a tap on a day; `selectedDate` holds the day.
// Month steps send nothing.
class Calendar : public core::Component
{
public:
    // Makes a day cell for the calendar's `today`.
    using DateRenderer = std::function<std::unique_ptr<platform::ui::LightElement>(platform::date::TimePoint today)>;

    static constexpr int CELLS = 37;
    static constexpr int COLUMNS = 7;
    // The row height the preferred height counts with.
    static constexpr int buttonHeight = 25;
    static const std::array<QString, 12> monthNames;
    static const std::array<QString, 7> daysNames;

    // Cells of `T`, which must be a light element and an ICalendarDate.
    template <typename T> static DateRenderer rendererOf()
    {
        static_assert(std::is_base_of_v<platform::ui::LightElement, T> && std::is_base_of_v<ICalendarDate, T>);
        return [](platform::date::TimePoint today) { return std::make_unique<T>(today); };
    }

    // Made at once, on today's month, with cells of `dateRenderer` (CalendarDate).
    explicit Calendar(DateRenderer dateRenderer = {});
    ~Calendar() override;

    const platform::date::OptionalDate& selectedDate() const { return selectedDate_; }
    // Another day shows that day's month with the day marked; none removes the mark and
    // keeps the month; the same day again keeps the month the user stepped to.
    void setSelectedDate(platform::date::OptionalDate date);
    const DateRenderer& dateRenderer() const { return dateRenderer_; }

    // Shows the month of `date` (its local day), or only redraws for none.
    void setDate(platform::date::OptionalDate date);
    // Shows that day's month (0 = January) and redraws.
    void setYearMonthDay(int year, int month, int day);
    // Redraws the shown month; nothing before the calendar is made.
    void updateCalendar();
    // Days in the month (0 to 11) of the year, by the Gregorian rule.
    static int getEndDay(int month, int year);

    platform::date::TimePoint today() const { return today_; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }

    // 7 rows of buttonHeight and daysGap, and 23, whatever the month.
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    // The header and the rows the month needs, once laid out.
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;

    // What the grid shows.
    const std::vector<ICalendarDate*>& dayButtons() const { return dayButtons_; }
    ICalendarDate* firstVisibleDate() const { return firstVisibleDate_; }
    ICalendarDate* lastVisibleDate() const { return lastVisibleDate_; }
    platform::ui::TextField* dateLabel() const { return dateLabel_; }
    const std::vector<platform::ui::TextField*>& dateLabels() const { return dateLabels_; }
    IconButton* prevMonthBtn() const { return prevMonthBtn_; }
    IconButton* nextMonthBtn() const { return nextMonthBtn_; }
    platform::ui::DisplayObject* headerBackground() const { return headerBackground_; }
    platform::ui::DisplayObject* topDateSeparator() const { return topDateSeparator_; }
    platform::ui::DisplayObject* bottomDateSeparator() const { return bottomDateSeparator_; }
    platform::ui::DisplayObject* leftDateSeparator() const { return leftDateSeparator_; }
    platform::ui::Shape* gridBackground() const { return gridBackground_; }

protected:
    void readStyles() override;
    void createChildren() override;
    void createBackground() override;
    void createLabelDates();
    void createDates();
    void createHeaderBackground();
    void updateDisplayList(double width, double height) override;

    int daysGap = 0;
    int gap = 0;
    int headerHeight = 0;

private:
    // The separator pictures a style names; none when it names none.
    std::unique_ptr<platform::ui::DisplayObject> makeSeparator(const char* styleName) const;
    // Keeps the cell of the month's first day and puts the left separator beside it.
    void setFirstVisibleDate(ICalendarDate& cell);
    void onNextMonth();
    void onPrevMonth();
    void onDayClick(ICalendarDate& cell);
    // The grid's height, and the calendar's, from the last day's cell.
    void fitToLastVisibleDate();
    double lastVisibleBottom() const;

    platform::date::TimePoint today_;
    platform::date::OptionalDate selectedDate_;
    DateRenderer dateRenderer_;
    int year_ = 1970;
    int month_ = 0;
    int day_ = 1;

    std::vector<ICalendarDate*> dayButtons_;
    ICalendarDate* firstVisibleDate_ = nullptr;
    ICalendarDate* lastVisibleDate_ = nullptr;
    QPointer<platform::ui::TextField> dateLabel_;
    std::vector<platform::ui::TextField*> dateLabels_;
    QPointer<IconButton> prevMonthBtn_;
    QPointer<IconButton> nextMonthBtn_;
    QPointer<platform::ui::DisplayObject> headerBackground_;
    QPointer<platform::ui::DisplayObject> topDateSeparator_;
    QPointer<platform::ui::DisplayObject> bottomDateSeparator_;
    QPointer<platform::ui::DisplayObject> leftDateSeparator_;
    QPointer<platform::ui::Shape> gridBackground_;
    // The height of the last layout; none before it.
    double laidOutHeight_ = 0;
    bool laidOut_ = false;
};

} // namespace tivora::components::raw
