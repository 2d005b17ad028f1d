#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/vos/User.h"
#include "sync/Syncing.h"

namespace tivora::sync {

// The records of the sync protocol (docs/sync-protocol.md) and the value objects they
// stand for, through the classes' field tables. A record holds the members that
// travel, under their property names: texts as strings, whole numbers as numbers,
// booleans as true/false, dates as ISO 8601 UTC with milliseconds, no value as null.
//
// Mapped for Task, Project, Context, Tag, Contact, Recurrence and RecurrenceDate both
// ways; ChangeLog records only travel out.

// The longest identifier a pulled record may carry.
inline constexpr std::size_t maxIdLength = 64;
// The longest text member a pulled record may carry, in bytes.
inline constexpr std::size_t maxTextBytes = 1024 * 1024;

// Why a pulled record was left out. Names the member at fault, never its value.
struct RecordRejection
{
    std::string entityType;
    // The record's key when it is a readable identifier, else empty.
    std::string id;
    std::string reason;
};

template <typename T> struct MappedRecords
{
    std::vector<std::shared_ptr<T>> items;
    std::vector<RecordRejection> rejected;
    // Records left out because their key is not among the ids asked for.
    std::size_t unasked = 0;
};

template <typename T> nlohmann::json toRecord(const T& item);
// A JSON array of the items' records, in order.
template <typename T> nlohmann::json toRecords(const std::vector<std::shared_ptr<T>>& items);

// The lists of a push: "log", "tasks", "projects", "contexts", "tags", "contacts",
// "recurrence" and "recurrenceDates"; of a share push only "log", "tasks", "projects"
// and "contacts".
nlohmann::json toPushLists(const LogRecords& records, bool share = false);

// The account user of the account operations (local id, e-mail address, password,
// account id), and the user of the sharing operations (local id, name, e-mail).
nlohmann::json credentialsOf(const model::User& user);
nlohmann::json shareUserOf(const model::User& user);

// A new value object from a pulled record, or none when the record is not an object,
// its key is not an identifier of 1 to 64 characters, or a member has the wrong type
// or size; the record is then taken as a whole or not at all. Members the object does
// not carry are ignored; a missing or null member leaves a text or date without a
// value and a number or flag at its default.
template <typename T> std::shared_ptr<T> fromRecord(const nlohmann::json& record, RecordRejection* rejection = nullptr);
// Every record of a JSON array that passes, in order, and a rejection for each one
// that does not (a value that is no array is one rejection).
template <typename T> MappedRecords<T> fromRecords(const nlohmann::json& records);
// The same for the records of a fetch, keeping only those whose key is one of `asked`:
// an answer is taken for the items the request named, never for others.
template <typename T>
MappedRecords<T> fromRecords(const nlohmann::json& records, const std::vector<std::string>& asked);

// The identifiers of an answer's id list ("deleted", the lists of a pull); entries that
// are no identifier are left out and counted in `skipped`.
std::vector<std::string> identifiersOf(const nlohmann::json& list, std::size_t* skipped = nullptr);

} // namespace tivora::sync
