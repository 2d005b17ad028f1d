#pragma once

#include <optional>
#include <string>

#include "platform/date/Clock.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// One record of the change log: one changed field of one item, or the creation or
// deletion of one item ("id" as its field). Stored as one row of sync_log or
// sync_log_share, one column per field under the field's name.
struct ChangeLog
{
    static constexpr const char* UPDATE = "UPDATE";
    static constexpr const char* DELETE = "DELETE";
    static constexpr const char* CREATE = "CREATE";

    std::optional<std::string> id;
    // "TASK", "PROJECT", "CONTEXT", "TAG", "CONTACT", "RECURRENCE" or "RECURRENCE_DATE".
    std::optional<std::string> entityType;
    // For "RECURRENCE" the id of the master task that owns the rule.
    std::optional<std::string> entityId;
    // The changed property of an UPDATE; "id" for CREATE and DELETE.
    std::optional<std::string> field;
    platform::date::OptionalDate modifiedOn;
    std::optional<std::string> action;
    // The text form of the new value of an UPDATE.
    std::optional<std::string> value;
    // Set only on the creation records a backup writes for data that was never logged.
    bool isBackup = false;
    std::optional<std::string> userId;
    // The item's version after the change (the removed item's for a DELETE).
    std::optional<std::string> version;

    // The columns of sync_log and sync_log_share, by name.
    static const platform::fields::FieldTable<ChangeLog>& fields();
    static const platform::fields::FieldTable<ChangeLog>& storedFields() { return fields(); }
};

} // namespace tivora::model
