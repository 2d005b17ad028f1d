#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/vos/ISyncable.h"
#include "platform/date/Clock.h"

namespace tivora::model {

// One written occurrence date of a repeating master. Occurrence dates are only
// created and deleted, never changed, so they have no version and no differences.
class RecurrenceDate : public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    explicit RecurrenceDate(Text id = std::nullopt) : id_(std::move(id)) {}

    // The columns of `recurrence_date`: id, taskId, occurrenceDate, userId.
    static const platform::fields::FieldTable<RecurrenceDate>& fields();
    static const platform::fields::FieldTable<RecurrenceDate>& storedFields() { return fields(); }

    // ISyncable
    std::string entityType() const override { return "RECURRENCE_DATE"; }
    std::optional<std::string> id() const override { return id_; }
    std::optional<std::string> version() const override { return std::string(); }
    std::vector<std::string> getDifferences(const ISyncable&) const override { return {}; }
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    void setId(Text v) { id_ = std::move(v); }
    // The master's id.
    const Text& taskId() const { return taskId_; }
    void setTaskId(Text v) { taskId_ = std::move(v); }
    const Text& userId() const { return userId_; }
    void setUserId(Text v) { userId_ = std::move(v); }
    // A day value.
    const Date& occurrenceDate() const { return occurrenceDate_; }
    void setOccurrenceDate(Date v) { occurrenceDate_ = v; }

private:
    Text id_;
    Text taskId_;
    Text userId_;
    Date occurrenceDate_;
};

} // namespace tivora::model
