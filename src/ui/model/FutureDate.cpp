/*
 * Makes the cells of the strip and reads or changes their date through local calendar fields. Each
 * field setter takes the date apart, replaces one field and joins it again; id and label stay as
 * they were. Of the setters here, only setCount announces a change.
 */
#include "ui/model/FutureDate.h"

#include <algorithm>
#include <cctype>

#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::ui {

namespace {

namespace date = platform::date;

std::string upperCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

FutureDate::FutureDate(std::string id, date::TimePoint date, std::string label)
    : id_(std::move(id)), date_(date), label_(std::move(label))
{}

std::shared_ptr<FutureDate> FutureDate::makeDay(date::TimePoint t)
{
    // Id, date and label all come from this midnight, so two times on the same day give cells with
    // equal ids.
    date::TimePoint midnight = date::startOfLocalDay(t);
    return std::make_shared<FutureDate>(date::toLocalText(midnight), midnight,
                                        upperCased(date::formatDate(midnight, "EEE M/D")));
}

std::shared_ptr<FutureDate> FutureDate::makePast(date::TimePoint now)
{
    return std::make_shared<FutureDate>(PAST, date::addDays(date::startOfLocalDay(now), -1), PAST);
}

std::shared_ptr<FutureDate> FutureDate::makeToday(date::TimePoint now)
{
    return std::make_shared<FutureDate>(TODAY, date::startOfLocalDay(now), TODAY);
}

void FutureDate::setCount(int v)
{
    if (v == count_)
        return;
    // Stored before the event goes out, so listeners read the new count.
    count_ = v;
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

int FutureDate::day() const
{
    return date::localFields(date_).day;
}

void FutureDate::setDay(int v)
{
    auto fields = date::localFields(date_);
    fields.day = v;
    date_ = date::fromLocalFields(fields);
}

int FutureDate::month() const
{
    // The calendar fields count months from 1, this class from 0: March is 3 there and 2 here.
    return date::localFields(date_).month - 1;
}

void FutureDate::setMonth(int v)
{
    auto fields = date::localFields(date_);
    // The day is kept, so moving a date on the 31st to a shorter month passes on a day beyond its
    // end.
    fields.month = v + 1;
    date_ = date::fromLocalFields(fields);
}

int FutureDate::year() const
{
    return date::localFields(date_).year;
}

void FutureDate::setYear(int v)
{
    auto fields = date::localFields(date_);
    fields.year = v;
    date_ = date::fromLocalFields(fields);
}

} // namespace tivora::ui
