/*
 * Turns a before-and-after pair of a model item into change-log records, and tells whether such a
 * change touches a shared task. An update gives one record per differing property, its value
 * written by changeText; a creation or deletion gives a single record for the id. The functions
 * keep no state between calls, and the caller supplies the modification time that each record of a
 * change carries.
 */
#include "sync/ChangeCapture.h"

#include <charconv>
#include <cmath>

#include "model/vos/Task.h"
#include "platform/date/DateText.h"

namespace tivora::sync {

namespace {

namespace pf = platform::fields;
using model::ChangeLog;
using model::ChangeResult;
using model::ISyncable;

constexpr const char* NULL_TEXT = "null";

std::string realText(double number)
{
    // NaN and the infinities are handled first because std::to_chars would spell them "nan" and
    // "inf".
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Without a precision, to_chars writes the shortest text that reads back as the same double
    // (0.1 gives "0.1", 3.0 gives "3"), which fits in 32 characters. It adds no terminator, so the
    // string is built from the range.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc{} ? std::string(buffer, end) : std::string(NULL_TEXT);
}

std::shared_ptr<ChangeLog> recordOf(const ISyncable& item, const char* action, std::string field,
                                    platform::date::TimePoint modifiedOn)
{
    auto record = std::make_shared<ChangeLog>();
    record->entityType = item.entityType();
    record->entityId = item.id();
    record->field = std::move(field);
    record->action = action;
    record->version = item.version();
    record->modifiedOn = modifiedOn;
    return record;
}

// The pointer is borrowed: it stays valid only while the item is alive.
const model::Task* taskOf(const std::shared_ptr<const ISyncable>& item)
{
    return item ? dynamic_cast<const model::Task*>(item.get()) : nullptr;
}

} // namespace

std::vector<std::shared_ptr<ChangeLog>> changeRecords(const ChangeResult& change, platform::date::TimePoint modifiedOn)
{
    std::vector<std::shared_ptr<ChangeLog>> records;
    if (change.changeType == ChangeResult::UPDATE) {
        if (!change.newItem || !change.oldItem)
            return records;
        for (auto& name : change.newItem->getDifferences(*change.oldItem)) {
            auto record = recordOf(*change.newItem, ChangeLog::UPDATE, name, modifiedOn);
            // The record takes the new value; the old one serves only to find the differences.
            record->value = changeText(change.newItem->readProperty(name));
            records.push_back(std::move(record));
        }
    } else if (change.changeType == ChangeResult::CREATE) {
        if (change.newItem)
            records.push_back(recordOf(*change.newItem, ChangeLog::CREATE, "id", modifiedOn));
    } else if (change.changeType == ChangeResult::DELETE) {
        if (change.oldItem)
            records.push_back(recordOf(*change.oldItem, ChangeLog::DELETE, "id", modifiedOn));
    }
    return records;
}

bool isSharedChange(const ChangeResult& change)
{
    const model::Task* newTask = taskOf(change.newItem);
    const model::Task* oldTask = taskOf(change.oldItem);
    const model::Task* task = newTask ? newTask : oldTask;
    if (!task)
        return false;
    if (task->isShared())
        return true;
    // A task that has just stopped being shared still counts: old shared, new unshared gives true
    // for an update.
    return change.changeType == ChangeResult::UPDATE && oldTask && oldTask->isShared();
}

std::string changeText(const std::optional<model::TypedValue>& value)
{
    if (!value)
        return NULL_TEXT;
    // A null real reads the same as a NaN one, while an absent value gives "null".
    if (pf::isNull(value->value))
        return value->type == pf::FieldType::Real ? "NaN" : NULL_TEXT;
    switch (value->type) {
    case pf::FieldType::Text:
        return pf::toText(value->value);
    case pf::FieldType::Boolean:
        return pf::toBoolean(value->value) ? "true" : "false";
    case pf::FieldType::Integer:
        return std::to_string(pf::toInteger(value->value));
    case pf::FieldType::Real:
        return realText(pf::toReal(value->value));
    case pf::FieldType::Date:
        return platform::date::toLocalText(platform::date::fromMs(pf::toInteger(value->value)));
    }
    return NULL_TEXT;
}

} // namespace tivora::sync
