#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/vos/DayOfWeekList.h"
#include "platform/date/Clock.h"

namespace tivora::model {

// The choice of a repeat editor, convertible to and from a rule.
class RecurringOption
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    // The kinds of choice, also a rule's type.
    static constexpr const char* NONE = "NONE";
    static constexpr const char* DAILY = "DAILY";
    static constexpr const char* DAILY_MULTIPLE = "DAILY_MULTIPLE";
    static constexpr const char* WEEKLY = "WEEKLY";
    static constexpr const char* WEEKLY_MULTIPLE = "WEEKLY_MULTIPLE";
    static constexpr const char* WEEKLY_DAY_OF_WEEK = "WEEKLY_DAY_OF_WEEK";
    static constexpr const char* MONTHLY = "MONTHLY";
    static constexpr const char* MONTHLY_MULTIPLE = "MONTHLY_MULTIPLE";
    static constexpr const char* MONTHLY_BY_DAY = "MONTHLY_BY_DAY";
    static constexpr const char* MONTHLY_LAST_DAY = "MONTHLY_LAST_DAY";
    static constexpr const char* YEARLY = "YEARLY";
    static constexpr const char* YEARLY_MULTIPLE = "YEARLY_MULTIPLE";

    // The editor's own ids.
    static constexpr const char* UI_NONE = "NONE";
    static constexpr const char* UI_DAILY = "DAILY";
    static constexpr const char* UI_WEEKLY = "WEEKLY";
    static constexpr const char* UI_MONTHLY = "MONTHLY";
    static constexpr const char* UI_YEARLY = "YEARLY";
    static constexpr const char* UI_MULTIPLE = "MULTIPLE";
    static constexpr const char* UI_WEEKLY_DAY_OF_WEEK = "WEEKLY_DAY_OF_WEEK";
    static constexpr const char* UI_DAY_OF_MONTH = "MONTHLY_BY_DAY";

    // The label of an editor id ("Never", "Every day" ...); none for any other id.
    static std::optional<std::string> getUILabel(std::string_view id);

    const Text& type() const { return type_; }
    void setType(Text v) { type_ = std::move(v); }
    int interval() const { return interval_; }
    void setInterval(int v) { interval_ = v; }
    const std::optional<DayOfWeekList>& days() const { return days_; }
    void setDays(std::optional<DayOfWeekList> v) { days_ = std::move(v); }
    bool startOnCompletion() const { return startOnCompletion_; }
    void setStartOnCompletion(bool v) { startOnCompletion_ = v; }
    // A day value.
    const Date& startOnDate() const { return startOnDate_; }
    void setStartOnDate(Date v) { startOnDate_ = v; }

    // The rule frequency of the kind; the empty text for "NONE" and unknown kinds.
    std::string frequency() const;
    // `startOnDate` as local midnight of its calendar day, and back.
    Date localStartDate() const;
    void setLocalStartDate(Date local);

private:
    Text type_ = std::string(NONE);
    int interval_ = 1;
    std::optional<DayOfWeekList> days_;
    bool startOnCompletion_ = false;
    Date startOnDate_;
};

} // namespace tivora::model
