/*
 * Keeps the table of record formats and the conversions that decide what may enter a store. A
 * pushed record goes through `cleanRecord`, which cuts and checks it as a whole; a single field
 * change goes through `fromLogValue`, which turns the log's text into the JSON value the member
 * has in a full record. Both work by the member kinds of the one table built in `makeSchemas`, and
 * both refuse by returning no value.
 */
#include "support/SyncRecordSchema.h"

#include <charconv>

#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::test {

namespace {

using Json = nlohmann::json;
using K = MemberKind;
namespace date = platform::date;

// The push and pull lists share a name except for RECURRENCE, which is also the one type keyed by
// `taskId`. The order counts: CONTACT stands before TASK, so code that walks the table handles
// contacts first. RECURRENCE_DATE has neither a version nor a modification time, so rules that
// rest on those do not touch it.
std::vector<EntitySchema> makeSchemas()
{
    return {
        {"PROJECT",
         "projects",
         "projects",
         "id",
         {{"id", K::Text},
          {"userId", K::Text},
          {"createdOn", K::Date},
          {"name", K::Text},
          {"isDirty", K::Boolean},
          {"lastModifiedOn", K::Date},
          {"version", K::Text}}},
        {"CONTEXT",
         "contexts",
         "contexts",
         "id",
         {{"id", K::Text},
          {"userId", K::Text},
          {"name", K::Text},
          {"lastModifiedOn", K::Date},
          {"version", K::Text},
          {"isDirty", K::Boolean},
          {"createdOn", K::Date}}},
        {"TAG",
         "tags",
         "tags",
         "id",
         {{"id", K::Text},
          {"userId", K::Text},
          {"name", K::Text},
          {"taskCount", K::Integer},
          {"isDirty", K::Boolean},
          {"lastUsed", K::Date},
          {"lastModifiedOn", K::Date},
          {"version", K::Text},
          {"createdOn", K::Date}}},
        {"CONTACT",
         "contacts",
         "contacts",
         "id",
         {{"userId", K::Text},
          {"createdOn", K::Date},
          {"id", K::Text},
          {"name", K::Text},
          {"email", K::Text},
          {"isDirty", K::Boolean},
          {"lastModifiedOn", K::Date},
          {"version", K::Text}}},
        {"TASK",
         "tasks",
         "tasks",
         "id",
         {{"id", K::Text},
          {"title", K::Text},
          {"description", K::Text},
          {"priority", K::Integer},
          {"customTime", K::Integer},
          {"time", K::Integer},
          {"energy", K::Integer},
          {"contextId", K::Text},
          {"assignedToId", K::Text},
          {"assignedOn", K::Date},
          {"projectId", K::Text},
          {"flag", K::Integer},
          {"scheduleDate", K::Date},
          {"dueDate", K::Date},
          {"tags", K::Text},
          {"isProcessed", K::Boolean},
          {"isToday", K::Boolean},
          {"isDelayed", K::Boolean},
          {"isArchived", K::Boolean},
          {"isDeleted", K::Boolean},
          {"isShared", K::Boolean},
          {"isDone", K::Boolean},
          {"doneOn", K::Date},
          {"isDirty", K::Boolean},
          {"lastModifiedOn", K::Date},
          {"version", K::Text},
          {"userId", K::Text},
          {"sourceId", K::Text},
          {"createdOn", K::Date},
          {"recurringTaskId", K::Text},
          {"occurrenceDate", K::Date},
          {"isRecurringMaster", K::Boolean}}},
        {"RECURRENCE",
         "recurrence",
         "recurrences",
         "taskId",
         {{"taskId", K::Text},
          {"userId", K::Text},
          {"lastModifiedOn", K::Date},
          {"type", K::Text},
          {"frequency", K::Text},
          {"interval", K::Integer},
          {"startOn", K::Date},
          {"endOn", K::Date},
          {"endOnCount", K::Integer},
          {"nextSchedule", K::Date},
          {"startOnCompletion", K::Boolean},
          {"maxDateAdded", K::Date},
          {"lastOccurrenceAdded", K::Date},
          {"currentCount", K::Integer},
          {"version", K::Text},
          {"daysOfWeekString", K::Text},
          {"daysOfMonthString", K::Text},
          {"daysOfYearString", K::Text},
          {"weeksOfYearString", K::Text},
          {"monthsOfYearString", K::Text},
          {"positionsString", K::Text}}},
        {"RECURRENCE_DATE",
         "recurrenceDates",
         "recurrenceDates",
         "id",
         {{"id", K::Text}, {"taskId", K::Text}, {"userId", K::Text}, {"occurrenceDate", K::Date}}},
    };
}

// Null fits each kind, which is how a member without a value is held. An Integer must be a JSON
// integer, so 3 passes and 3.0 does not. A Date must be ISO UTC text; the device's own date form
// is taken by `fromLogValue` alone.
bool hasKind(MemberKind kind, const Json& value)
{
    if (value.is_null())
        return true;
    switch (kind) {
    case K::Text:
        return value.is_string();
    case K::Integer:
        return value.is_number_integer();
    case K::Boolean:
        return value.is_boolean();
    case K::Date:
        return value.is_string() && date::parseIsoUtc(value.get<std::string>()).has_value();
    }
    return false;
}

// Reads the whole text as a number or nothing: "07" gives 7, while "7a" stops before the end and
// gives none.
std::optional<int> number(std::string_view text)
{
    int out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return out;
}

// Splits at spaces and drops empty pieces, so a double space makes no extra word. The views point
// into the caller's text and last no longer than it does.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        auto next = text.find(' ', at);
        if (next == std::string_view::npos)
            next = text.size();
        if (next > at)
            out.push_back(text.substr(at, next - at));
        at = next + 1;
    }
    return out;
}

} // namespace

std::optional<MemberKind> EntitySchema::kindOf(std::string_view member) const
{
    for (const auto& [name, kind] : members)
        if (name == member)
            return kind;
    return std::nullopt;
}

const std::vector<EntitySchema>& entitySchemas()
{
    static const std::vector<EntitySchema> schemas = makeSchemas();
    return schemas;
}

const EntitySchema* schemaOf(std::string_view entityType)
{
    for (const auto& schema : entitySchemas())
        if (schema.entityType == entityType)
            return &schema;
    return nullptr;
}

// The limit counts bytes, not letters. The type test must come first, since `get_ref` throws on a
// value that is not a string.
bool isIdentifier(const Json& value)
{
    return value.is_string() && !value.get_ref<const std::string&>().empty() &&
           value.get_ref<const std::string&>().size() <= 64;
}

std::optional<Json> cleanRecord(const EntitySchema& schema, const Json& record)
{
    if (!record.is_object())
        return std::nullopt;
    // `hasKind` would let a null key through, so the key gets its own, stricter test before the
    // members are looked at.
    auto key = record.find(schema.keyMember);
    if (key == record.end() || !isIdentifier(*key))
        return std::nullopt;
    Json out = Json::object();
    // Walking the schema instead of the input drops unknown members and gives the cleaned records
    // of a type the same set of members, so comparing two copies compares their values alone.
    for (const auto& [name, kind] : schema.members) {
        auto found = record.find(name);
        Json value = found == record.end() ? Json() : *found;
        if (!hasKind(kind, value))
            return std::nullopt;
        out[name] = value;
    }
    return out;
}

// Two kinds of nothing come back: no value means the text does not convert, a JSON null means the
// member is cleared. The text "null" clears a member of any kind, a Text one included.
std::optional<Json> fromLogValue(MemberKind kind, const Json& value)
{
    if (value.is_null())
        return Json();
    if (!value.is_string())
        return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "null")
        return Json();
    switch (kind) {
    case K::Text:
        return Json(text);
    case K::Integer: {
        if (text == "NaN")
            return Json();
        long long out = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        return Json(out);
    }
    case K::Boolean:
        if (text == "true" || text == "1")
            return Json(true);
        if (text == "false" || text == "0")
            return Json(false);
        return std::nullopt;
    // Either form is rewritten as ISO UTC text, so a changed date reads like one from a full
    // record.
    case K::Date: {
        auto instant = date::parseIsoUtc(text);
        if (!instant)
            instant = parseDeviceDate(text);
        if (!instant)
            return std::nullopt;
        return Json(date::toIsoUtc(*instant));
    }
    }
    return std::nullopt;
}

// Turns a local time and its offset into an instant. For "Mon Mar 10 19:00:00 GMT-0500 2025" the
// month is 3 and the offset (5 * 60 + 0) * 60 * 1000 = 18,000,000 ms, negated for the minus sign.
// Subtracting it moves 19:00 on by five hours, to 00:00 UTC on March 11. The weekday plays no
// part.
std::optional<date::TimePoint> parseDeviceDate(std::string_view text)
{
    // weekday month day hh:mm:ss GMT±hhmm year
    auto parts = words(text);
    // The lengths are settled before the characters are read, because the fixed positions here and
    // below, such as the zone's sign at index 3, exist only in words of 8 characters.
    if (parts.size() != 6 || parts[3].size() != 8 || parts[3][2] != ':' || parts[3][5] != ':' || parts[4].size() != 8 ||
        !parts[4].starts_with("GMT") || (parts[4][3] != '+' && parts[4][3] != '-'))
        return std::nullopt;
    int month = -1;
    for (int i = 0; i < 12; ++i)
        if (parts[1] == date::shortMonthNames[i])
            month = i + 1;
    auto day = number(parts[2]);
    auto hour = number(parts[3].substr(0, 2));
    auto minute = number(parts[3].substr(3, 2));
    auto second = number(parts[3].substr(6, 2));
    auto offsetHours = number(parts[4].substr(4, 2));
    auto offsetMinutes = number(parts[4].substr(6, 2));
    auto year = number(parts[5]);
    if (month < 0 || !day || !hour || !minute || !second || !offsetHours || !offsetMinutes || !year)
        return std::nullopt;
    // Comes after the test for missing parts, since `daysInMonth` needs a known month and year.
    if (*day < 1 || *day > date::daysInMonth(*year, month) || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    date::CalendarFields fields{*year, month, *day, *hour, *minute, *second};
    std::int64_t offsetMs = (*offsetHours * 60 + *offsetMinutes) * 60 * 1000;
    if (parts[4][3] == '-')
        offsetMs = -offsetMs;
    return date::fromMs(date::toMs(date::fromUtcFields(fields)) - offsetMs);
}

} // namespace tivora::test
