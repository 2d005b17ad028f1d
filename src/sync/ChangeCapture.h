#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/vos/ChangeLog.h"
#include "model/vos/ChangeResult.h"
#include "model/vos/ISyncable.h"
#include "platform/date/Clock.h"

namespace tivora::sync {

// The change-log records of one change result, all stamped `modifiedOn`: one per
// changed field of an UPDATE (in the order of getDifferences), one with the field "id"
// for a CREATE (from the new item) or a DELETE (from the old item). An UPDATE without
// an old item, or a change without the item it needs, gives none.
std::vector<std::shared_ptr<model::ChangeLog>> changeRecords(const model::ChangeResult& change,
                                                             platform::date::TimePoint modifiedOn);

// Whether the change concerns a shared task and so also goes into the share log: the
// new item when it is a task, else the old one; for an UPDATE either copy being shared
// counts. No other entity type is ever shared.
bool isSharedChange(const model::ChangeResult& change);

// The text form in which a change record carries a value: a text as it is, "true" or
// "false", a number in its shortest decimal form ("NaN" for an unset real), a date as
// local time ("Tue Mar 11 00:00:00 GMT+0100 2025"), and "null" for no value.
std::string changeText(const std::optional<model::TypedValue>& value);

} // namespace tivora::sync
