#pragma once

#include "model/vos/DayOfWeekList.h"
#include "model/vos/ISyncable.h"
#include "platform/date/Clock.h"

#include <optional>
#include <string>
#include <vector>

namespace tivora::model {

// The rule of a repeating master, keyed by the master's id and its user.
class Recurrence : public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    Recurrence() = default;
    Recurrence(const Recurrence& other) = default;
    Recurrence& operator=(const Recurrence& other) = default;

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

    // Row forms: the lists as comma-separated text. Setting one replaces its list by
    // the pieces of the text; none or the empty text leaves the list as it is.
    std::string daysOfWeekString() const;
    void setDaysOfWeekString(const Text& text);
    void setDaysOfMonthString(const Text& text);
    void setDaysOfYearString(const Text& text);
    void setWeeksOfYearString(const Text& text);
    void setMonthsOfYearString(const Text& text);
    void setPositionsString(const Text& text);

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
