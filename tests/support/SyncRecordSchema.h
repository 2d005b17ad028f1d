#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/date/Clock.h"

namespace tivora::test {

// The record formats of the sync protocol as the loopback service reads them.
enum class MemberKind { Text, Integer, Boolean, Date };

struct EntitySchema
{
    std::string entityType; // "TASK"
    std::string pushKey;    // the list of a push and a share push: "tasks", "recurrence"
    std::string pullKey;    // the list of a pull answer: "tasks", "recurrences"
    std::string keyMember;  // "id", or "taskId" for a rule
    std::vector<std::pair<std::string, MemberKind>> members;

    std::optional<MemberKind> kindOf(std::string_view member) const;
};

// In the order in which the app walks a pull.
const std::vector<EntitySchema>& entitySchemas();
const EntitySchema* schemaOf(std::string_view entityType);

// A text of 1 to 64 characters.
bool isIdentifier(const nlohmann::json& value);

// The record cut to its type's members (a missing one becomes null); none when the
// key is not an identifier or a member has the wrong JSON type.
std::optional<nlohmann::json> cleanRecord(const EntitySchema& schema, const nlohmann::json& record);

// A change-log value (the app's stored text form, or null) as the member's JSON value;
// none when it does not convert.
std::optional<nlohmann::json> fromLogValue(MemberKind kind, const nlohmann::json& value);

// The device's local date text, "Mon Mar 10 19:00:00 GMT-0500 2025".
std::optional<platform::date::TimePoint> parseDeviceDate(std::string_view text);

} // namespace tivora::test
