/*
 * Draws one month at a time into a fixed set of day cells that are built once and then relabelled,
 * shown or hidden. createChildren makes the parts and ends with a first draw; later the setters,
 * the arrows and taps on days change the held month or chosen date and redraw through
 * updateCalendar. updateDisplayList places the cells, hidden ones included, so after a month step
 * fitToLastVisibleDate can read the new height from cells already in place. Months count from 0
 * here but from 1 in CalendarFields, so one is added or taken off wherever the two meet.
 */
#include "components/raw/Calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "components/raw/CalendarDate.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "core/WholeNumber.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/MouseEvent.h"

namespace tivora::components::raw {

using platform::date::CalendarFields;
using platform::date::OptionalDate;
using platform::date::TimePoint;
using platform::ui::DisplayObject;
using platform::ui::TextField;

namespace {

constexpr const char* SELECT = "select";
// A side left to the element's own size.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
// What the preferred height adds to the seven rows.
constexpr int HEADER_ALLOWANCE = 23;

bool sameLocalDay(const CalendarFields& fields, int year, int month, int day)
{
    return fields.year == year && fields.month == month + 1 && fields.day == day;
}

// 0 (Sunday) to 6: the weekday of a calendar day, which is the same in every zone.
int weekdayOf(int year, int month, int day)
{
    using namespace std::chrono;
    // chrono counts months from 1, hence the added one: year 2024, month 2, day 1 is 1 March 2024,
    // a Friday, and gives 5.
    auto date = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month + 1)) /
                std::chrono::day(static_cast<unsigned>(day));
    return static_cast<int>(weekday(sys_days(date)).c_encoding());
}

} // namespace

const std::array<QString, 12> Calendar::monthNames = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
const std::array<QString, 7> Calendar::daysNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

Calendar::Calendar(DateRenderer dateRenderer)
    : today_(platform::date::startOfLocalDay(platform::date::now())),
      dateRenderer_(dateRenderer ? std::move(dateRenderer) : rendererOf<CalendarDate>())
{
    // The date fields must be set before init, because the first draw at the end of createChildren
    // has no selected date and takes its month from them. today_ and dateRenderer_ are needed by
    // then too, since createDates passes one to the other.
    CalendarFields today = platform::date::localFields(today_);
    year_ = today.year;
    month_ = today.month - 1;
    day_ = today.day;
    init();
}

Calendar::~Calendar() = default;

void Calendar::setSelectedDate(OptionalDate date)
{
    if (selectedDate_ && date) {
        CalendarFields held = platform::date::localFields(*selectedDate_);
        CalendarFields given = platform::date::localFields(*date);
        // Both moments lie on one local day, so they fall on the same side of today's midnight and
        // the cell's mark cannot change. Going from 09:00 to 17:00 of a day therefore only stores
        // the new moment, without a redraw.
        if (sameLocalDay(held, given.year, given.month - 1, given.day)) {
            // The shown month stays where the user stepped to.
            selectedDate_ = date;
            return;
        }
    }
    selectedDate_ = date;
    setDate(date);
}

void Calendar::setDate(OptionalDate date)
{
    if (date) {
        CalendarFields local = platform::date::localFields(*date);
        year_ = local.year;
        month_ = local.month - 1;
        day_ = local.day;
    }
    updateCalendar();
}

// month must be 0 to 11, as it indexes monthNames. day marks nothing in the grid; it is kept for
// the arrows, which carry it into the next month.
void Calendar::setYearMonthDay(int year, int month, int day)
{
    year_ = year;
    month_ = month;
    day_ = day;
    updateCalendar();
}

int Calendar::getEndDay(int month, int year)
{
    switch (month) {
    case 1:
        // 2024 and 2000 give 29 days, 2023 and 1900 give 28.
        return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 29 : 28;
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    default:
        return 31;
    }
}

void Calendar::updateCalendar()
{
    // The cells are reached through raw pointers and filled by index, so nothing is drawn until
    // createDates has added the full set.
    if (dayButtons_.size() != CELLS)
        return;
    const int first = weekdayOf(year_, month_, 1);
    const int days = getEndDay(month_, year_);
    const CalendarFields today = platform::date::localFields(today_);
    std::optional<CalendarFields> chosen;
    if (selectedDate_)
        chosen = platform::date::localFields(*selectedDate_);
    // today_ is a local midnight, so a choice at 00:00 today still counts as not past, while 23:59
    // yesterday is past and shows as due.
    const bool chosenNotPast = selectedDate_ && *selectedDate_ >= today_;

    for (int i = 0; i < CELLS; ++i) {
        ICalendarDate& cell = *dayButtons_[static_cast<std::size_t>(i)];
        // The cell index is the weekday of the 1st plus the days since. In March 2024 first is 5
        // and days is 31: cells 5 to 35 show 1 to 31, and cells 0 to 4 and 36 are hidden. The
        // longest case, 31 days from a Saturday, ends at cell 36, the last one.
        if (i < first || i >= first + days) {
            // Hidden cells keep their place and their last values.
            cell.showAsCurrentMonth(false);
            continue;
        }
        const int day = i + 1 - first;
        cell.showAsCurrentMonth(true);
        cell.setLabel(QString::number(day));
        cell.setItemIndex(day);
        // Cells are reused from month to month, so the old marks are cleared before today and the
        // chosen day are marked again.
        cell.setHighlighted(false);
        cell.setSelected(false);
        cell.setDue(false);
        if (i == first)
            setFirstVisibleDate(cell);
        if (sameLocalDay(today, year_, month_, day))
            cell.setHighlighted(true);
        if (chosen && sameLocalDay(*chosen, year_, month_, day)) {
            cell.setSelected(chosenNotPast);
            cell.setDue(!chosenNotPast);
            // A mark on today hides the today look.
            cell.setHighlighted(false);
        }
        lastVisibleDate_ = &cell;
    }
    // Highlight and due changes only flag a CalendarDate, so its look is brought up to date here,
    // after the marks have their final values.
    for (ICalendarDate* cell : dayButtons_)
        cell->validateNow();
    dateLabel_->setText(monthNames[static_cast<std::size_t>(month_)] + "  " + QString::number(year_));
    fitToLastVisibleDate();
}

double Calendar::getPreferredBoundsHeight(bool) const
{
    return COLUMNS * (buttonHeight + daysGap) + HEADER_ALLOWANCE;
}

double Calendar::getLayoutBoundsHeight(bool postLayoutTransform) const
{
    return laidOut_ ? laidOutHeight_ : Component::getLayoutBoundsHeight(postLayoutTransform);
}

void Calendar::readStyles()
{
    Component::readStyles();
    daysGap = core::wholeNumber(getStyle("daysGap").number(0));
    gap = core::wholeNumber(getStyle("gap").number(0));
    headerHeight = core::wholeNumber(getStyle("headerHeight").number(0));
}

void Calendar::createChildren()
{
    createHeaderBackground();
    createBackground();
    dateLabel_ = addChild(core::TextUtil::createSimpleTextField(
        core::TextUtil::getStyleClient(getStyle("labelMonthStyle").text().toStdString())));
    dateLabel_->setMouseEnabled(false);
    prevMonthBtn_ = addChild(std::make_unique<IconButton>(getStyle("previousMonthStyle").text().toStdString()));
    prevMonthBtn_->addEventListener(platform::ui::MouseEvent::CLICK,
                                    [this](platform::events::Event&) { onPrevMonth(); });
    nextMonthBtn_ = addChild(std::make_unique<IconButton>(getStyle("nextMonthStyle").text().toStdString()));
    nextMonthBtn_->addEventListener(platform::ui::MouseEvent::CLICK,
                                    [this](platform::events::Event&) { onNextMonth(); });
    createLabelDates();
    createDates();
    // This must come last: the draw it starts uses dateLabel_, gridBackground_ and the full set of
    // cells. With no selected date it keeps the month set in the constructor.
    setDate(selectedDate_);
}

void Calendar::createBackground()
{
    auto grid = std::make_unique<platform::ui::Shape>();
    grid->graphics().beginFill(getStyle("backgroundColor").color(), 1);
    // The 10 by 10 square is only a starting size; fitToLastVisibleDate sizes it to the shown rows
    // once there is a layout.
    grid->graphics().drawRect(0, 0, 10, 10);
    grid->graphics().endFill();
    gridBackground_ = addChild(std::move(grid));
    if (auto top = makeSeparator("dateSeparator"))
        topDateSeparator_ = addChild(std::move(top));
    if (auto bottom = makeSeparator("dateSeparator"))
        bottomDateSeparator_ = addChild(std::move(bottom));
    if (auto left = makeSeparator("verticalDateSeparator"))
        leftDateSeparator_ = addChild(std::move(left));
}

std::unique_ptr<DisplayObject> Calendar::makeSeparator(const char* styleName) const
{
    return core::StyledElements::make(getStyle(styleName), {});
}

void Calendar::createLabelDates()
{
    const platform::ui::StyleSource* dayStyle =
        core::TextUtil::getStyleClient(getStyle("labelDayStyle").text().toStdString());
    for (const QString& name : daysNames) {
        TextField* label = addChild(core::TextUtil::createSimpleTextField(dayStyle));
        label->setMouseEnabled(false);
        label->setText(name);
        dateLabels_.push_back(label);
    }
}

void Calendar::createDates()
{
    for (int i = 0; i < CELLS; ++i) {
        std::unique_ptr<platform::ui::LightElement> made = dateRenderer_(today_);
        // The cell interface is taken before ownership moves to addChild; the raw pointer then
        // stands for the same object. A dateRenderer must return elements that also implement
        // ICalendarDate, because updateCalendar calls that interface on them.
        auto* cell = dynamic_cast<ICalendarDate*>(made.get());
        platform::ui::LightElement* element = addChild(std::move(made));
        // The listener keeps the cell and not a day number, since the day a cell stands for
        // changes with the month and is read at the tap.
        element->addEventListener(platform::ui::MouseEvent::CLICK,
                                  [this, cell](platform::events::Event&) { onDayClick(*cell); });
        dayButtons_.push_back(cell);
    }
}

void Calendar::createHeaderBackground()
{
    if (std::unique_ptr<DisplayObject> header = core::StyledElements::make(getStyle("headerBackground"), {}))
        headerBackground_ = addChild(std::move(header));
}

void Calendar::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    if (headerBackground_)
        setElementSize(*headerBackground_, width, NONE);
    setElementPosition(*dateLabel_, (width - dateLabel_->textWidth()) / 2, paddingTop);
    prevMonthBtn_->setLayoutBoundsSize(NONE, NONE);
    setElementPosition(*prevMonthBtn_, paddingLeft, 0);
    nextMonthBtn_->setLayoutBoundsSize(NONE, NONE);
    setElementPosition(*nextMonthBtn_, width - nextMonthBtn_->getLayoutBoundsWidth() - paddingRight, 0);

    const int whole = core::wholeNumber(width);
    // Pixels left over by the division go one each to the leftmost columns, so a row fills the
    // whole width. A width of 320 leaves 5: five cells are 46 wide and two are 45, and 5 * 46 + 2
    // * 45 = 320.
    const int wider = whole % COLUMNS;
    const int column = (whole - wider) / COLUMNS;
    for (int k = 0; k < COLUMNS; ++k) {
        TextField& name = *dateLabels_[static_cast<std::size_t>(k)];
        setElementPosition(name, k * column + (column - name.textWidth()) / 2,
                           std::trunc(headerHeight - name.textHeight() - gap / 2.0));
    }

    double x = 0;
    for (int i = 0; i < CELLS; ++i) {
        platform::ui::LightElement& cell = dayButtons_[static_cast<std::size_t>(i)]->element();
        const int row = i / COLUMNS;
        const int col = i % COLUMNS;
        if (col == 0)
            x = 0;
        const double cellHeight = cell.getPreferredBoundsHeight();
        const double cellWidth = column + (col < wider ? 1 : 0);
        cell.setLayoutBoundsSize(cellWidth, cellHeight);
        // With a header of 50, a gap of 1 and cells 40 high, row 2 starts at 50 + 1 + 2 * 41 =
        // 133. The height is the cell's own preferred one, not buttonHeight.
        cell.setLayoutBoundsPosition(x, headerHeight + daysGap + row * (cellHeight + daysGap));
        x += cellWidth;
    }

    if (topDateSeparator_) {
        setElementSize(*topDateSeparator_, width, NONE);
        setElementPosition(*topDateSeparator_, 0, headerHeight);
    }
    // Both values are set before fitToLastVisibleDate: the flag lets it size the background and
    // separator, and the height matches what it works out, so it does not invalidate the parent
    // from inside a layout pass.
    laidOut_ = true;
    // The header and the rows the month needs: a layout pass tells nobody again.
    laidOutHeight_ = lastVisibleBottom();
    fitToLastVisibleDate();
    // The first day's cell may have moved or changed height in this pass, so the left separator is
    // placed again.
    if (firstVisibleDate_)
        setFirstVisibleDate(*firstVisibleDate_);
}

void Calendar::setFirstVisibleDate(ICalendarDate& cell)
{
    firstVisibleDate_ = &cell;
    if (!leftDateSeparator_)
        return;
    platform::ui::LightElement& element = cell.element();
    setElementSize(*leftDateSeparator_, NONE, element.getLayoutBoundsHeight());
    setElementPosition(*leftDateSeparator_, element.getLayoutBoundsX() - leftDateSeparator_->width(), headerHeight + 1);
}

double Calendar::lastVisibleBottom() const
{
    if (!lastVisibleDate_)
        return headerHeight;
    platform::ui::LightElement& last = lastVisibleDate_->element();
    return last.getLayoutBoundsY() + last.getLayoutBoundsHeight();
}

void Calendar::fitToLastVisibleDate()
{
    // A month of 28 days from a Sunday ends at cell 27 and needs four rows; one of 31 days from a
    // Saturday ends at cell 36 and needs six.
    const double gridHeight = lastVisibleBottom() - headerHeight;
    setElementPosition(*gridBackground_, 0, headerHeight);
    if (laidOut_)
        setElementSize(*gridBackground_, layoutWidth(), gridHeight);
    if (bottomDateSeparator_ && lastVisibleDate_) {
        if (laidOut_)
            setElementSize(*bottomDateSeparator_, layoutWidth(), NONE);
        setElementPosition(*bottomDateSeparator_, 0, lastVisibleDate_->element().getLayoutBoundsY());
    }
    if (!laidOut_)
        return;
    const double height = headerHeight + gridHeight;
    // The parent is asked for a new layout only when the number of rows changes the height.
    if (height == laidOutHeight_)
        return;
    laidOutHeight_ = height;
    invalidateParentSizeAndDisplayList();
}

void Calendar::onNextMonth()
{
    int year = month_ == 11 ? year_ + 1 : year_;
    int month = month_ == 11 ? 0 : month_ + 1;
    // The day is cut to the new month's length: 31 January 2024 steps to 29 February. The cut day
    // is what is kept, so the next step gives 29 March. selectedDate_ is not touched.
    setYearMonthDay(year, month, std::min(day_, getEndDay(month, year)));
}

void Calendar::onPrevMonth()
{
    int year = month_ == 0 ? year_ - 1 : year_;
    int month = month_ == 0 ? 11 : month_ - 1;
    setYearMonthDay(year, month, std::min(day_, getEndDay(month, year)));
}

void Calendar::onDayClick(ICalendarDate& cell)
{
    day_ = cell.itemIndex();
    // The choice is stored with its time fields at zero, so tapping today is not taken for a past
    // day.
    selectedDate_ = platform::date::fromLocalFields({year_, month_ + 1, day_, 0, 0, 0, 0});
    updateCalendar();
    // Sent after the redraw, so listeners find selectedDate and the marks already changed. Tapping
    // the chosen day again sends it too.
    platform::events::Event select(SELECT);
    dispatchEvent(select);
}

} // namespace tivora::components::raw
