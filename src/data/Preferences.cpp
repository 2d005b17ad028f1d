/*
 * Stores and loads settings as plain records and converts times and switches between their stored
 * and their typed form. Both queries turn raw rows into records with the same helper and settle a
 * token of their own type, while the conversions are static and touch no database.
 */
#include "data/Preferences.h"

#include "platform/date/DateText.h"

namespace tivora::data {

namespace {
using events::PreferenceRecord;
using platform::fields::Value;

// OR REPLACE finds the row to replace through the table's unique key; without a conflict on it a
// new row is added.
constexpr const char* sqlSave = "INSERT OR REPLACE INTO preference (id, value, userId) VALUES (:id, :value, :userId)";
// `=` never matches NULL, so rows without a user need their own test. A key stored both ways comes
// back twice.
constexpr const char* sqlForUser = "SELECT id, value, userId FROM preference WHERE userId = :userId OR userId IS NULL";

// A column missing from the row reads as a default Value.
Value columnOf(const platform::sql::Row& row, const char* name)
{
    auto found = row.find(name);
    return found == row.end() ? Value{} : found->second;
}

Preferences::PreferenceRows recordsOf(const std::optional<std::vector<platform::sql::Row>>& rows)
{
    if (!rows)
        return std::nullopt;
    std::vector<PreferenceRecord> records;
    records.reserve(rows->size());
    for (const auto& row : *rows)
        records.push_back(PreferenceRecord{platform::fields::toOptionalText(columnOf(row, "id")),
                                           columnOf(row, "value"),
                                           platform::fields::toOptionalText(columnOf(row, "userId"))});
    return records;
}
} // namespace

Preferences::Preferences(SQLService& service) : DataAccessObject(service) {}

Preferences::PreferenceToken Preferences::save(const PreferenceRecord& row)
{
    // The callbacks capture the token and not `this`, so the answer does not depend on this store
    // still existing.
    PreferenceToken token(sqlService.runLoop());
    platform::sql::Parameters params{{"id", platform::fields::toValue(row.id)},
                                     {"value", row.value},
                                     {"userId", platform::fields::toValue(row.userId)}};
    sqlService.execute(
        sqlSave, std::move(params),
        [token](const platform::sql::StatementResult& result) { token.resolve(recordsOf(result.data)); },
        [token](const platform::async::Fault& error) { token.fail(error); });
    return token;
}

Preferences::PreferenceToken Preferences::getAllPreferences(const std::string& userId)
{
    PreferenceToken token(sqlService.runLoop());
    sqlService.execute(
        sqlForUser, {{"userId", userId}},
        [token](const platform::sql::StatementResult& result) { token.resolve(recordsOf(result.data)); },
        [token](const platform::async::Fault& error) { token.fail(error); });
    return token;
}

Value Preferences::timeValue(platform::date::TimePoint time)
{
    return Value{platform::date::toUtcText(time)};
}

platform::date::OptionalDate Preferences::timeOf(const Value& value)
{
    // A value held as a number is not read as a time.
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return std::nullopt;
    return platform::date::parseUtcText(*text);
}

// A saved 1 that comes back as "1" is on; the number 2 and the texts "1.0" and "true" are off.
bool Preferences::isOn(const Value& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number == 1;
    if (const auto* real = std::get_if<double>(&value))
        return *real == 1.0;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text == "1";
    return false;
}

} // namespace tivora::data
