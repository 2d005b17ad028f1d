#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vos/DayOfWeekList.h"
#include "model/vos/ISyncable.h"
#include "model/vos/RecurringOption.h"
#include "platform/date/Clock.h"

namespace tivora::model {

// The rule of a repeating master, keyed by the master's id and its user. A copy owns
// its lists: changing one rule never shows in another.
class Recurrence : public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    Recurrence() = default;
    Recurrence(const Recurrence& other) = default;
    Recurrence& operator=(const Recurrence& other) = default;
    void copyFrom(const Recurrence& other) { *this = other; }

    // The row and record form: every field under its own name, the lists as their
    // comma-separated text forms (the columns of `recurrence`), followed by the names
    // the rule queries select the lists under (daysOfWeekString ... positionsString).
    static const platform::fields::FieldTable<Recurrence>& fields();
    // The columns of `recurrence`: what the task store writes of a rule.
    static const platform::fields::FieldTable<Recurrence>& storedFields();
    // Fields of the table that stay out of the record sent to the sync service: the six
    // lists, which travel as their text forms (daysOfWeekString and the others) instead,
    // so the other side repeats the rule exactly.
    static bool isTransient(std::string_view name);

    // ISyncable
    std::string entityType() const override { return "RECURRENCE"; }
    std::optional<std::string> id() const override { return taskId_; }
    std::optional<std::string> version() const override { return version_; }
    std::vector<std::string> getDifferences(const ISyncable& other) const override;
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    const Text& taskId() const { return taskId_; }
    void setTaskId(Text v) { taskId_ = std::move(v); }
    const Text& userId() const { return userId_; }
    void setUserId(Text v) { userId_ = std::move(v); }
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v) { lastModifiedOn_ = v; }
    const Text& type() const { return type_; }
    void setType(Text v) { type_ = std::move(v); }
    const Text& frequency() const { return frequency_; }
    void setFrequency(Text v) { frequency_ = std::move(v); }
    int interval() const { return interval_; }
    void setInterval(int v) { interval_ = v; }
    const Date& startOn() const { return startOn_; }
    void setStartOn(Date v) { startOn_ = v; }
    const Date& endOn() const { return endOn_; }
    void setEndOn(Date v) { endOn_ = v; }
    int endOnCount() const { return endOnCount_; }
    void setEndOnCount(int v) { endOnCount_ = v; }
    const Date& nextSchedule() const { return nextSchedule_; }
    void setNextSchedule(Date v) { nextSchedule_ = v; }
    bool startOnCompletion() const { return startOnCompletion_; }
    void setStartOnCompletion(bool v) { startOnCompletion_ = v; }
    const Date& maxDateAdded() const { return maxDateAdded_; }
    void setMaxDateAdded(Date v) { maxDateAdded_ = v; }
    const Date& lastOccurrenceAdded() const { return lastOccurrenceAdded_; }
    void setLastOccurrenceAdded(Date v) { lastOccurrenceAdded_ = v; }
    int currentCount() const { return currentCount_; }
    void setCurrentCount(int v) { currentCount_ = v; }
    void setVersion(Text v) { version_ = std::move(v); }

    const std::vector<int>& daysOfMonth() const { return daysOfMonth_; }
    void setDaysOfMonth(std::vector<int> v) { daysOfMonth_ = std::move(v); }
    const DayOfWeekList& daysOfWeek() const { return daysOfWeek_; }
    void setDaysOfWeek(DayOfWeekList v) { daysOfWeek_ = std::move(v); }
    const std::vector<int>& daysOfYear() const { return daysOfYear_; }
    void setDaysOfYear(std::vector<int> v) { daysOfYear_ = std::move(v); }
    const std::vector<int>& monthsOfYear() const { return monthsOfYear_; }
    void setMonthsOfYear(std::vector<int> v) { monthsOfYear_ = std::move(v); }
    const std::vector<int>& weeksOfYear() const { return weeksOfYear_; }
    void setWeeksOfYear(std::vector<int> v) { weeksOfYear_ = std::move(v); }
    const std::vector<int>& positions() const { return positions_; }
    void setPositions(std::vector<int> v) { positions_ = std::move(v); }

    // Row forms: the lists as comma-separated text ("1,15,-1", "MO,TU:2"; an empty
    // list as the empty text). Setting one replaces its list by the pieces of the text;
    // none or the empty text leaves the list as it is, and a piece that is no whole
    // number (or no day entry) is left out.
    std::string daysOfWeekString() const;
    void setDaysOfWeekString(const Text& text);
    std::string daysOfMonthString() const;
    void setDaysOfMonthString(const Text& text);
    std::string daysOfYearString() const;
    void setDaysOfYearString(const Text& text);
    std::string weeksOfYearString() const;
    void setWeeksOfYearString(const Text& text);
    std::string monthsOfYearString() const;
    void setMonthsOfYearString(const Text& text);
    std::string positionsString() const;
    void setPositionsString(const Text& text);

    // `startOn` as the local midnight of its calendar day; writing a local date sets
    // `startOn` to the day value of its local calendar day (none clears it).
    Date localStartOn() const;
    void setLocalStartOn(Date local);

    // The first day of the rule on or after `from`, periods counted from `from`;
    // none when the rule ends first or can never match.
    Date getFirstOccurence(platform::date::TimePoint from) const;
    // The rule's days from `from` to `to` (none = open end), ascending, periods
    // counted from `startOn`; empty without a start. `maxCount` of 1 or more stops
    // after the period in which that many days are reached.
    std::vector<platform::date::TimePoint> getOccurenceDates(platform::date::TimePoint from, Date to = std::nullopt,
                                                             int maxCount = 0) const;
    // The rule's days after `after` up to `to`, periods counted from `startOn`, the
    // later days of the period that holds `after` included: writing dates ahead goes on
    // from the last one written without a gap.
    std::vector<platform::date::TimePoint> getOccurenceDatesAfter(platform::date::TimePoint after, Date to,
                                                                  int maxCount = 0) const;

    // The rule as the user reads it: "Every week on Monday, Wednesday and Friday",
    // "3 weeks after completion".
    std::string toString() const;

    // Fills the rule from a repeat editor's choice, and describes the rule as one.
    void populateFromOptions(const RecurringOption& option);
    RecurringOption getAsOptions() const;

private:
    Text taskId_;
    Text userId_;
    Date lastModifiedOn_;
    Text type_;
    Text frequency_;
    int interval_ = 1;
    Date startOn_;
    Date endOn_;
    int endOnCount_ = 0;
    Date nextSchedule_;
    bool startOnCompletion_ = false;
    Date maxDateAdded_;
    Date lastOccurrenceAdded_;
    int currentCount_ = 0;
    Text version_;
    std::vector<int> daysOfMonth_;
    DayOfWeekList daysOfWeek_;
    std::vector<int> daysOfYear_;
    std::vector<int> monthsOfYear_;
    std::vector<int> weeksOfYear_;
    std::vector<int> positions_;
};

} // namespace tivora::model
