/*
 * Converts between value objects and JSON records, driven by the field tables, so there is no
 * mapping code per class beyond a Kind specialization. On the way out toRecord writes the
 * travelling fields through toJson. On the way in mappedRecords sorts out records nobody asked for
 * and hands the rest to fromRecord, which runs the members through check and builds an object when
 * all of them pass. Both directions use the same list from travellingFields, so a field added to a
 * table travels both ways.
 */
#include "sync/RecordMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/date/DateText.h"

namespace tivora::sync {

namespace {

using Json = nlohmann::json;
namespace pf = platform::fields;
namespace date = platform::date;

// What the protocol knows of each class: its entity type, the member that keys its
// records, and the fields of its table that travel.
template <typename T> struct Kind;

// For the classes that use storedFields the table is already the right selection, so `travels`
// lets everything through.
template <> struct Kind<model::Task>
{
    static constexpr const char* entityType = "TASK";
    static constexpr const char* key = "id";
    // The stored columns are what travels; joined names, list flags and derived values stay home.
    static const pf::FieldTable<model::Task>& table() { return model::Task::storedFields(); }
    static bool travels(std::string_view) { return true; }
};

template <> struct Kind<model::Project>
{
    static constexpr const char* entityType = "PROJECT";
    static constexpr const char* key = "id";
    static const pf::FieldTable<model::Project>& table() { return model::Project::storedFields(); }
    static bool travels(std::string_view) { return true; }
};

template <> struct Kind<model::Context>
{
    static constexpr const char* entityType = "CONTEXT";
    static constexpr const char* key = "id";
    static const pf::FieldTable<model::Context>& table() { return model::Context::storedFields(); }
    static bool travels(std::string_view) { return true; }
};

template <> struct Kind<model::Tag>
{
    static constexpr const char* entityType = "TAG";
    static constexpr const char* key = "id";
    static const pf::FieldTable<model::Tag>& table() { return model::Tag::storedFields(); }
    static bool travels(std::string_view) { return true; }
};

template <> struct Kind<model::Contact>
{
    static constexpr const char* entityType = "CONTACT";
    static constexpr const char* key = "id";
    static const pf::FieldTable<model::Contact>& table() { return model::Contact::storedFields(); }
    static bool travels(std::string_view) { return true; }
};

// A rule is keyed by "taskId", and its table comes from fields() instead of storedFields().
// Transient fields are part of that table, so `travels` has to hold them back here.
template <> struct Kind<model::Recurrence>
{
    static constexpr const char* entityType = "RECURRENCE";
    static constexpr const char* key = "taskId";
    static const pf::FieldTable<model::Recurrence>& table() { return model::Recurrence::fields(); }
    static bool travels(std::string_view name) { return !model::Recurrence::isTransient(name); }
};

template <> struct Kind<model::RecurrenceDate>
{
    static constexpr const char* entityType = "RECURRENCE_DATE";
    static constexpr const char* key = "id";
    static const pf::FieldTable<model::RecurrenceDate>& table() { return model::RecurrenceDate::fields(); }
    static bool travels(std::string_view) { return true; }
};

// Serves toRecord and toRecords, which use the table and `travels`. The entity type and the key
// are read on the way in, a path that is not instantiated for ChangeLog.
template <> struct Kind<model::ChangeLog>
{
    static constexpr const char* entityType = "";
    static constexpr const char* key = "id";
    static const pf::FieldTable<model::ChangeLog>& table() { return model::ChangeLog::storedFields(); }
    static bool travels(std::string_view) { return true; }
};

template <typename T> const std::vector<const pf::Field<T>*>& travellingFields()
{
    // Built once per class on first use. The entries point into the table, so table() must return
    // a reference to something that outlives the calls, not to a temporary.
    static const std::vector<const pf::Field<T>*> fields = [] {
        std::vector<const pf::Field<T>*> out;
        for (const auto& field : Kind<T>::table().fields())
            if (Kind<T>::travels(field.name))
                out.push_back(&field);
        return out;
    }();
    return fields;
}

Json toJson(pf::FieldType type, const pf::Value& value)
{
    // Must come before the switch, as the conversions below expect a value of their type.
    if (pf::isNull(value))
        return nullptr;
    switch (type) {
    case pf::FieldType::Text:
        return pf::toText(value);
    case pf::FieldType::Integer:
        return pf::toInteger(value);
    case pf::FieldType::Real: {
        double real = pf::toReal(value);
        // JSON has no NaN or infinity, so a real that holds one goes out as null, and fromRecord
        // reads that null back as no value.
        return std::isfinite(real) ? Json(real) : Json(nullptr);
    }
    case pf::FieldType::Boolean:
        return pf::toBoolean(value);
    case pf::FieldType::Date:
        // A date is held as a count of milliseconds, so it passes through toInteger before it
        // becomes text.
        return date::toIsoUtc(date::fromMs(pf::toInteger(value)));
    }
    return nullptr;
}

// Members that hold an identifier: the key and the references to other records.
bool isIdentifierMember(std::string_view name)
{
    return name == "id" || name.ends_with("Id");
}

bool isIdentifier(const Json& value)
{
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    // The length is counted in bytes of UTF-8, so a letter such as é counts as two.
    return !text.empty() && text.size() <= maxIdLength;
}

// The member as a stored value, or the reason it cannot be one.
struct Checked
{
    // Empty when the member was refused; `problem` is then set. A null never gets this far, as
    // fromRecord deals with it first.
    std::optional<pf::Value> value;
    std::string problem;
};

// Converts one member that is present and not null. Types are matched strictly: "5" is no number
// and 1 is no boolean. A text that names another record may be empty here; the key has passed
// isIdentifier before this is called.
Checked check(const std::string& name, pf::FieldType type, const Json& member)
{
    auto wrong = [&](const char* what) { return Checked{std::nullopt, "member \"" + name + "\" " + what}; };
    switch (type) {
    case pf::FieldType::Text: {
        if (!member.is_string())
            return wrong("is not a text");
        const auto& text = member.get_ref<const std::string&>();
        // A name ending in "Id" is held to 64 bytes, other texts to 1048576.
        if (text.size() > (isIdentifierMember(name) ? maxIdLength : maxTextBytes))
            return wrong("is too long");
        return {pf::Value{text}, {}};
    }
    case pf::FieldType::Integer: {
        // Every whole-number property of the records is a count, a code or an order,
        // none of them negative.
        constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
        // Goes by how the number is written: 3 passes, 3.0 is a floating-point value in the JSON
        // library and is refused.
        if (!member.is_number_integer())
            return wrong("is not a whole number");
        // 2147483647 passes, 2147483648 and -1 do not. The library keeps signed and unsigned
        // numbers apart, and comparing the unsigned ones as unsigned avoids turning a number above
        // the signed range into a negative one first.
        bool inRange = member.is_number_unsigned()
                           ? member.get<std::uint64_t>() <= static_cast<std::uint64_t>(largest)
                           : member.get<std::int64_t>() >= 0 && member.get<std::int64_t>() <= largest;
        if (!inRange)
            return wrong("is out of range");
        return {pf::Value{member.get<std::int64_t>()}, {}};
    }
    case pf::FieldType::Real: {
        // Whole numbers are accepted too, so 5 is taken as 5.0.
        if (!member.is_number() || !std::isfinite(member.get<double>()))
            return wrong("is not a number");
        return {pf::Value{member.get<double>()}, {}};
    }
    case pf::FieldType::Boolean:
        if (!member.is_boolean())
            return wrong("is not true or false");
        return {pf::toValue(member.get<bool>()), {}};
    case pf::FieldType::Date: {
        // A member that is not a string ends up as an empty instant, just like a text that does
        // not parse, so both give the same reason.
        auto instant = member.is_string() ? date::parseIsoUtc(member.get_ref<const std::string&>()) : std::nullopt;
        if (!instant)
            return wrong("is not an ISO 8601 UTC date");
        return {pf::Value{date::toMs(*instant)}, {}};
    }
    }
    // Reached when `type` is none of the values in the switch, so a new field type without a case
    // has its records refused instead of stored unchecked.
    return wrong("has an unknown type");
}

bool holdsNoValue(pf::FieldType type)
{
    // Types for which an absent member is set to null explicitly. Integer and Boolean are not
    // among them, so fromRecord leaves those fields as the new object has them.
    return type == pf::FieldType::Text || type == pf::FieldType::Date || type == pf::FieldType::Real;
}

} // namespace

template <typename T> nlohmann::json toRecord(const T& item)
{
    Json record = Json::object();
    // A field without a value is written as null and not left out, so records of one class have
    // the same members.
    for (const auto* field : travellingFields<T>())
        record[field->name] = toJson(field->type, field->get(item));
    return record;
}

template <typename T> nlohmann::json toRecords(const std::vector<std::shared_ptr<T>>& items)
{
    Json list = Json::array();
    for (const auto& item : items)
        if (item)
            list.push_back(toRecord(*item));
    return list;
}

nlohmann::json toPushLists(const LogRecords& records, bool share)
{
    Json lists = Json::object();
    lists["log"] = toRecords(records.log);
    lists["tasks"] = toRecords(records.tasks);
    lists["projects"] = toRecords(records.projects);
    lists["contacts"] = toRecords(records.contacts);
    // For a share push the four lists below are absent from the object, not present as empty
    // arrays.
    if (share)
        return lists;
    lists["contexts"] = toRecords(records.contexts);
    lists["tags"] = toRecords(records.tags);
    lists["recurrence"] = toRecords(records.recurrence);
    lists["recurrenceDates"] = toRecords(records.recurrenceDates);
    return lists;
}

nlohmann::json credentialsOf(const model::User& user)
{
    // A value the user lacks becomes null, so the four members are present in any case.
    auto text = [](const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); };
    return Json{{"id", text(user.id())},
                {"email", text(user.email())},
                {"password", text(user.password())},
                {"registeredUserId", text(user.registeredUserId())}};
}

nlohmann::json shareUserOf(const model::User& user)
{
    auto text = [](const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); };
    // Carries the name in place of the password and the account id that credentialsOf sends.
    return Json{{"id", text(user.id())}, {"name", text(user.name())}, {"email", text(user.email())}};
}

template <typename T> std::shared_ptr<T> fromRecord(const nlohmann::json& record, RecordRejection* rejection)
{
    // Fills in the rejection when the caller wants one and gives the null result, so a refusal is
    // one return statement.
    auto reject = [&](std::string id, std::string reason) -> std::shared_ptr<T> {
        if (rejection)
            *rejection = RecordRejection{Kind<T>::entityType, std::move(id), std::move(reason)};
        return nullptr;
    };
    if (!record.is_object())
        return reject("", "the record is not an object");
    auto key = record.find(Kind<T>::key);
    // The key is tested ahead of the other members so that later rejections can name the record.
    // When the key itself fails, the rejection has an empty id.
    if (key == record.end() || !isIdentifier(*key))
        return reject("", std::string("member \"") + Kind<T>::key + "\" is not an identifier of 1 to 64 characters");
    std::string id = key->template get<std::string>();

    // Every member is checked before the object is touched.
    std::vector<std::pair<const pf::Field<T>*, pf::Value>> values;
    // Walks the table and not the record, which is why members unknown to the class have no
    // effect.
    for (const auto* field : travellingFields<T>()) {
        auto member = record.find(field->name);
        if (member == record.end() || member->is_null()) {
            // A missing text is queued as a null, overriding whatever the constructor set; a
            // missing count or flag is skipped and keeps its default.
            if (holdsNoValue(field->type))
                values.emplace_back(field, pf::Value{});
            continue;
        }
        Checked checked = check(field->name, field->type, *member);
        if (!checked.value)
            return reject(id, checked.problem);
        values.emplace_back(field, std::move(*checked.value));
    }
    auto item = std::make_shared<T>();
    for (const auto& [field, value] : values)
        field->set(*item, value);
    return item;
}

namespace {
// Sorts records into three groups. With a and b asked for, a valid a goes to `items`, a c raises
// `unasked`, and a b with a malformed member goes to `rejected`. A null `asked` turns the first
// filter off, while an empty list counts every record with a text key as unasked.
template <typename T>
MappedRecords<T> mappedRecords(const nlohmann::json& records, const std::vector<std::string>* asked)
{
    MappedRecords<T> out;
    if (!records.is_array()) {
        out.rejected.push_back(RecordRejection{Kind<T>::entityType, "", "the records are not a list"});
        return out;
    }
    auto wasAsked = [asked](const Json& record) {
        if (!asked || !record.is_object())
            return true;
        auto key = record.find(Kind<T>::key);
        // A record without a readable key is rejected by the checks, not counted here.
        if (key == record.end() || !key->is_string())
            return true;
        return std::find(asked->begin(), asked->end(), key->template get_ref<const std::string&>()) != asked->end();
    };
    for (const auto& record : records) {
        // Comes before the checks, so a malformed record of an id outside the request is counted
        // as unasked and gets no rejection.
        if (!wasAsked(record)) {
            ++out.unasked;
            continue;
        }
        // Made anew for each record, since it is moved into the list when the record fails.
        RecordRejection rejection;
        if (auto item = fromRecord<T>(record, &rejection))
            out.items.push_back(std::move(item));
        else
            out.rejected.push_back(std::move(rejection));
    }
    return out;
}
} // namespace

template <typename T> MappedRecords<T> fromRecords(const nlohmann::json& records)
{
    return mappedRecords<T>(records, nullptr);
}

template <typename T> MappedRecords<T> fromRecords(const nlohmann::json& records, const std::vector<std::string>& asked)
{
    return mappedRecords<T>(records, &asked);
}

// Order and duplicates are kept; PullLists takes note of duplicates itself. From the entries "a",
// 7 and "" it returns a and counts two skipped.
std::vector<std::string> identifiersOf(const nlohmann::json& list, std::size_t* skipped)
{
    std::vector<std::string> ids;
    std::size_t left = 0;
    if (list.is_array()) {
        for (const auto& entry : list) {
            if (isIdentifier(entry))
                ids.push_back(entry.get<std::string>());
            else
                ++left;
        }
    } else if (!list.is_null()) {
        // A value that is neither a list nor null counts as one skipped entry. Callers can thus
        // tell it from a missing list, which gives no ids and a count of 0, by testing the count
        // alone.
        ++left;
    }
    if (skipped)
        *skipped = left;
    return ids;
}

// The templates are defined in this source file, so the classes used elsewhere need their
// instantiations here. A new record class takes a Kind specialization and a line below.
#define TIVORA_SYNC_RECORD_KIND(T)                                                                                     \
    template nlohmann::json toRecord<T>(const T&);                                                                     \
    template nlohmann::json toRecords<T>(const std::vector<std::shared_ptr<T>>&);                                      \
    template std::shared_ptr<T> fromRecord<T>(const nlohmann::json&, RecordRejection*);                                \
    template MappedRecords<T> fromRecords<T>(const nlohmann::json&);                                                   \
    template MappedRecords<T> fromRecords<T>(const nlohmann::json&, const std::vector<std::string>&);

TIVORA_SYNC_RECORD_KIND(model::Task)
TIVORA_SYNC_RECORD_KIND(model::Project)
TIVORA_SYNC_RECORD_KIND(model::Context)
TIVORA_SYNC_RECORD_KIND(model::Tag)
TIVORA_SYNC_RECORD_KIND(model::Contact)
TIVORA_SYNC_RECORD_KIND(model::Recurrence)
TIVORA_SYNC_RECORD_KIND(model::RecurrenceDate)
#undef TIVORA_SYNC_RECORD_KIND

template nlohmann::json toRecord<model::ChangeLog>(const model::ChangeLog&);
// ChangeLog stops at the two outgoing functions; a call of fromRecord for it would compile against
// the header but fail to link.
template nlohmann::json toRecords<model::ChangeLog>(const std::vector<std::shared_ptr<model::ChangeLog>>&);

} // namespace tivora::sync
