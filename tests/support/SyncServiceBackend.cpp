/*
 * Plays the sync service in memory. `handle` takes an operation name and a JSON body, checks both,
 * and returns an HTTP status with an answer body; the other public methods let a test seed and
 * read the same data directly. Items live in one store per account and in a share space common to
 * all accounts. A changed entry is stamped from the service clock, and pulls compare that stamp
 * with the caller's `since`. Deletions leave tombstones, so a pull can report them. Nothing here
 * locks, so callers on several threads must take turns.
 */
#include "support/SyncServiceBackend.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/date/DateText.h"

namespace tivora::test {

namespace {

using Json = nlohmann::json;
namespace date = platform::date;

// The refusal text in `fetch` spells this number out, so the two have to change together.
constexpr std::size_t maxFetchIds = 10;
constexpr const char* invalidLoginText = "The e-mail address or the password is not right.";

Json envelope(const std::string& status, const std::string& code, const std::string& text)
{
    return Json{{"status", status}, {"code", code}, {"text", text}};
}

Json success()
{
    return envelope("1", "", "");
}

// A refusal still travels as HTTP 200; the client learns of it from status "0" and the code.
SyncServiceBackend::Answer refuse(const std::string& code, const std::string& text)
{
    return {200, envelope("0", code, text)};
}

SyncServiceBackend::Answer invalidRequest(const std::string& text)
{
    return refuse("ERROR_INVALID_REQUEST", text);
}

std::string lowerCase(std::string text)
{
    // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A missing member, one that is not a string and an `object` that is no object all read as an
// empty text, so this can be used on input that has not been checked yet.
std::string textOf(const Json& object, const char* member)
{
    if (!object.is_object())
        return {};
    auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json rejection(const std::string& entityType, const std::string& entityId, const std::string& field,
               const std::string& code, const std::string& text)
{
    Json out{{"entityType", entityType}, {"entityId", entityId}, {"code", code}, {"text", text}};
    // The member is left out, not sent empty, when the rejection concerns a whole record.
    if (!field.empty())
        out["field"] = field;
    return out;
}

std::optional<date::TimePoint> sinceOf(const Json& body)
{
    std::string since = textOf(body, "since");
    return date::parseIsoUtc(since);
}

// Whether `incoming` is an older copy than `stored`, by their modification times.
bool isOlder(const Json& incoming, const Json& stored)
{
    auto incomingOn = date::parseIsoUtc(textOf(incoming, "lastModifiedOn"));
    auto storedOn = date::parseIsoUtc(textOf(stored, "lastModifiedOn"));
    // Equal times do not count as older, and neither does a copy whose time cannot be read on
    // either side; `storeFull` then lets the incoming copy replace the stored one in the share
    // space.
    return incomingOn && storedOn && *incomingOn < *storedOn;
}

// The checked head of a change-log row. The value and version stay in the raw row, where `update`
// reads them; `schema` points into the static schema table and is not owned.
struct Change
{
    const EntitySchema* schema = nullptr;
    std::string entityId;
    std::string action;
    std::string field;
};

// Checks the shape of a row before anything acts on it. `update` reads `entityId` and `field` from
// the raw row without looking whether they exist, so a test loosened here would break it. An
// UPDATE must name a field; a CREATE or DELETE need not. Whether the field exists and the value
// fits is decided later, in `update`.
std::optional<Change> readChange(const Json& change)
{
    if (!change.is_object())
        return std::nullopt;
    Change out;
    out.schema = schemaOf(textOf(change, "entityType"));
    auto id = change.find("entityId");
    out.action = textOf(change, "action");
    out.field = textOf(change, "field");
    auto value = change.find("value");
    auto version = change.find("version");
    bool valueOk = value == change.end() || value->is_null() || value->is_string();
    bool versionOk = version == change.end() || version->is_null() || version->is_string();
    bool actionOk = out.action == "CREATE" || out.action == "UPDATE" || out.action == "DELETE";
    if (!out.schema || id == change.end() || !isIdentifier(*id) || !actionOk || !valueOk || !versionOk ||
        (out.action == "UPDATE" && out.field.empty()))
        return std::nullopt;
    out.entityId = id->get<std::string>();
    return out;
}

} // namespace

SyncServiceBackend::SyncServiceBackend(date::TimePoint clock) : clock_(clock) {}

// The checks run from the outside in: an unknown operation gives HTTP 404 even with a bad body,
// and a known one with a bad body gives a refusal. `signIn` and the two share operations read the
// identity from the body themselves, so they branch off before `authenticate`; `push`, `pull` and
// `fetch` get the account it finds.
SyncServiceBackend::Answer SyncServiceBackend::handle(const std::string& operation, const Json& body)
{
    static const std::set<std::string> operations = {"signIn", "push", "pull", "fetch", "sharePush", "sharePull"};
    if (!operations.contains(operation))
        return {404, envelope("0", "ERROR_UNKNOWN_OPERATION", "There is no such operation.")};
    if (!body.is_object())
        return invalidRequest("The request is not a JSON object.");
    if (operation == "signIn")
        return signIn(body);
    if (operation == "sharePush")
        return sharePush(body);
    if (operation == "sharePull")
        return sharePull(body);

    auto user = body.find("user");
    if (user == body.end() || !user->is_object())
        return invalidRequest("The request names no user.");
    Account* account = authenticate(*user);
    if (!account)
        return refuse("INVALID_LOGIN", invalidLoginText);
    if (operation == "push")
        return push(*account, body);
    if (operation == "pull")
        return pull(*account, body);
    // Only "fetch" is left at this point, because the set above has turned unknown names away. A
    // new operation needs both a name in the set and a branch before this line.
    return fetch(*account, body);
}

std::string SyncServiceBackend::addAccount(const std::string& email, const std::string& password,
                                           const std::string& name)
{
    Account account;
    account.id = "acc-" + std::to_string(nextAccount_++);
    account.email = email;
    account.password = password;
    account.name = name;
    accounts_.push_back(std::move(account));
    return accounts_.back().id;
}

// Seeds an item as if the service had it already. Unlike a pushed record, it replaces whatever is
// stored and brings a deleted item back. An unknown account or type, or a record that
// `cleanRecord` refuses, changes nothing and is not reported.
void SyncServiceBackend::putRecord(const std::string& accountId, const std::string& entityType, const Json& record)
{
    const EntitySchema* schema = schemaOf(entityType);
    auto cleaned = schema ? cleanRecord(*schema, record) : std::nullopt;
    for (auto& account : accounts_) {
        if (account.id != accountId || !cleaned)
            continue;
        Entry& entry = account.store[entityType][(*cleaned)[schema->keyMember].get<std::string>()];
        entry.record = *cleaned;
        entry.deleted = false;
        entry.changedOn = clock_;
    }
}

// Goes through the same `tombstone` as a pushed deletion, so an id that was never stored still
// gets an entry that pulls will list.
void SyncServiceBackend::deleteRecord(const std::string& accountId, const std::string& entityType,
                                      const std::string& id)
{
    const EntitySchema* schema = schemaOf(entityType);
    for (auto& account : accounts_)
        if (account.id == accountId && schema)
            tombstone(account.store, *schema, id);
}

// A deleted item reads as none, just like one that was never stored; `isDeleted` tells the two
// apart.
std::optional<Json> SyncServiceBackend::record(const std::string& accountId, const std::string& entityType,
                                               const std::string& id) const
{
    for (const auto& account : accounts_) {
        if (account.id != accountId)
            continue;
        auto type = account.store.find(entityType);
        if (type == account.store.end())
            return std::nullopt;
        auto found = type->second.find(id);
        if (found == type->second.end() || found->second.deleted)
            return std::nullopt;
        return found->second.record;
    }
    return std::nullopt;
}

// True only where a tombstone exists, so an id the account has never seen gives false.
bool SyncServiceBackend::isDeleted(const std::string& accountId, const std::string& entityType,
                                   const std::string& id) const
{
    for (const auto& account : accounts_) {
        if (account.id != accountId)
            continue;
        auto type = account.store.find(entityType);
        if (type == account.store.end())
            return false;
        auto found = type->second.find(id);
        return found != type->second.end() && found->second.deleted;
    }
    return false;
}

std::vector<std::string> SyncServiceBackend::recordIds(const std::string& accountId,
                                                       const std::string& entityType) const
{
    std::vector<std::string> out;
    for (const auto& account : accounts_) {
        if (account.id != accountId)
            continue;
        auto type = account.store.find(entityType);
        if (type == account.store.end())
            break;
        for (const auto& [id, entry] : type->second)
            if (!entry.deleted)
                out.push_back(id);
    }
    return out;
}

std::optional<Json> SyncServiceBackend::sharedRecord(const std::string& entityType, const std::string& id) const
{
    auto type = share_.find(entityType);
    if (type == share_.end())
        return std::nullopt;
    auto found = type->second.find(id);
    if (found == type->second.end() || found->second.deleted)
        return std::nullopt;
    return found->second.record;
}

bool SyncServiceBackend::isSharedDeleted(const std::string& entityType, const std::string& id) const
{
    auto type = share_.find(entityType);
    if (type == share_.end())
        return false;
    auto found = type->second.find(id);
    return found != type->second.end() && found->second.deleted;
}

SyncServiceBackend::Answer SyncServiceBackend::signIn(const Json& body)
{
    auto email = body.find("email");
    auto password = body.find("password");
    if (email == body.end() || !email->is_string() || password == body.end() || !password->is_string())
        return invalidRequest("The sign-in needs an e-mail address and a password.");
    for (const auto& account : accounts_) {
        // The address matches whatever its case, the password only exactly. A wrong address and a
        // wrong password end in the same refusal below.
        if (lowerCase(account.email) == lowerCase(email->get<std::string>()) && account.password == *password) {
            Json answer = success();
            answer["user"] = Json{{"id", account.id}, {"name", account.name}};
            return {200, answer};
        }
    }
    return refuse("INVALID_LOGIN", invalidLoginText);
}

// Finds the account by the credentials that come with the request. `registeredUserId` may be
// missing, but when it is given it must be the id of the account that the address and password
// lead to. The pointer refers to the entry inside `accounts_`, so it is meant for the current
// request and not for keeping.
SyncServiceBackend::Account* SyncServiceBackend::authenticate(const Json& user)
{
    std::string email = lowerCase(textOf(user, "email"));
    std::string password = textOf(user, "password");
    std::string accountId = textOf(user, "registeredUserId");
    for (auto& account : accounts_) {
        if (lowerCase(account.email) == email && account.password == password &&
            (accountId.empty() || accountId == account.id))
            return &account;
    }
    return nullptr;
}

// Gathers the full records of a push before anything is stored. A member that should be a list and
// is not refuses the whole request, while a single bad record only adds to `rejected` and the
// others go on. The result is keyed by type and id, so of two records with the same key the later
// one counts. No value returned means the push may proceed.
std::optional<SyncServiceBackend::Answer>
SyncServiceBackend::readFullRecords(const Json& body, std::map<std::pair<std::string, std::string>, Json>& out,
                                    Json& rejected) const
{
    for (const auto& schema : entitySchemas()) {
        auto list = body.find(schema.pushKey);
        if (list == body.end() || list->is_null())
            continue;
        if (!list->is_array())
            return invalidRequest("\"" + schema.pushKey + "\" is not a list.");
        for (const auto& record : *list) {
            if (auto cleaned = cleanRecord(schema, record)) {
                // Copied out first, because the next line moves the record away.
                std::string key = (*cleaned)[schema.keyMember].get<std::string>();
                out[{schema.entityType, key}] = std::move(*cleaned);
            } else {
                rejected.push_back(rejection(schema.entityType, textOf(record, schema.keyMember.c_str()), "",
                                             "ERROR_INVALID_RECORD", "The record is not valid."));
            }
        }
    }
    // The log is tested here, ahead of its use in `applyLog`, so a malformed one refuses the
    // request while the stores are still untouched.
    auto log = body.find("log");
    if (log != body.end() && !log->is_null() && !log->is_array())
        return invalidRequest("\"log\" is not a list.");
    return std::nullopt;
}

// Stores a whole record unless the space's rules favour what is there. In an account a known id is
// left as it is, so only new items get in. In the share space a differing copy replaces the stored
// one unless it is older: with 10:00 stored, a copy of 09:00 is dropped and one of 11:00 is taken.
void SyncServiceBackend::storeFull(Store& store, const EntitySchema& schema, const Json& record, Space space,
                                   const std::string& sharerId)
{
    auto& items = store[schema.entityType];
    std::string key = record[schema.keyMember].get<std::string>();
    auto found = items.find(key);
    if (found != items.end()) {
        // An account keeps what it has: its newer state and its deletions win. A
        // deletion met again is stamped anew, so the sender's next pull lists it.
        if (found->second.deleted) {
            found->second.changedOn = clock_;
            return;
        }
        if (space == Space::Account)
            return;
        // Returning without a new stamp keeps an unchanged record out of later share pulls.
        if (found->second.record == record || isOlder(record, found->second.record))
            return;
    }
    Entry& entry = items[key];
    entry.record = record;
    entry.deleted = false;
    entry.changedOn = clock_;
    // The first sharer stays on the entry even when someone else pushes a newer copy; `sharePull`
    // uses this id to decide who sees the item.
    if (entry.sharerId.empty())
        entry.sharerId = sharerId;
}

// Applies the rows in the order they came, so an UPDATE can rely on a CREATE earlier in the same
// log. A row that fails is added to `rejected` and the rest go on. `applied` outlives the request
// and holds the rows that went through, which is what makes a repeated push harmless to later
// changes.
void SyncServiceBackend::applyLog(Store& store, std::set<std::string>& applied, const Json& log,
                                  const std::map<std::pair<std::string, std::string>, Json>& full, Space space,
                                  const std::string& sharerId, Json& rejected)
{
    // A log sent as null passes the earlier check and ends here as an empty one.
    if (!log.is_array())
        return;
    for (const auto& raw : log) {
        auto change = readChange(raw);
        if (!change) {
            rejected.push_back(rejection(textOf(raw, "entityType"), textOf(raw, "entityId"), textOf(raw, "field"),
                                         "ERROR_INVALID_RECORD", "The change-log record is not valid."));
            continue;
        }
        // A chunk pushed again after a lost answer brings the same log rows: skipping
        // them keeps a later change of a field from being undone by an earlier one.
        // Row ids alone are not unique (a rule's backup row shares its task's id).
        std::string replayKey;
        // Row "7" that updates the title of task "t1" gives the parts 7, TASK, t1, title and
        // UPDATE, joined by line breaks. A row without an id gets no key and is applied each time
        // it arrives.
        if (std::string rowId = textOf(raw, "id"); !rowId.empty())
            replayKey = rowId + '\n' + change->schema->entityType + '\n' + change->entityId + '\n' + change->field +
                        '\n' + change->action;
        if (!replayKey.empty() && applied.contains(replayKey))
            continue;
        const EntitySchema& schema = *change->schema;
        if (change->action == "CREATE") {
            auto record = full.find({schema.entityType, change->entityId});
            if (record == full.end()) {
                rejected.push_back(rejection(schema.entityType, change->entityId, "", "ERROR_MISSING_RECORD",
                                             "The creation carries no record."));
                continue;
            }
            // In the share space the record is in place already, since `sharePush` stores the full
            // records before it applies the log.
            if (space == Space::Account)
                storeFull(store, schema, record->second, space, sharerId);
        } else if (change->action == "UPDATE") {
            if (auto refused = update(store, schema, raw)) {
                rejected.push_back(std::move(*refused));
                continue;
            }
        } else {
            // The sharer is set before the deletion because the item may be new to the share
            // space; without an owner, the tombstone would not show up in the sharer's own pull.
            auto& entry = store[schema.entityType][change->entityId];
            if (entry.sharerId.empty())
                entry.sharerId = sharerId;
            tombstone(store, schema, change->entityId);
        }
        // Rejected rows have left the loop by now, so they are not remembered and get a new try
        // when they are pushed again.
        if (!replayKey.empty())
            applied.insert(replayKey);
    }
}

// Changes one field of a stored item and returns the rejection if it cannot. The row must have
// passed `readChange`. The tests go from the item to the field to the value, and the record is
// written only after the last of them, so a refused change leaves its content as it was.
std::optional<Json> SyncServiceBackend::update(Store& store, const EntitySchema& schema, const Json& change)
{
    std::string id = change["entityId"].get<std::string>();
    std::string field = change["field"].get<std::string>();
    auto refused = [&](const char* code, const char* text) {
        return rejection(schema.entityType, id, field, code, text);
    };
    auto& items = store[schema.entityType];
    auto found = items.find(id);
    if (found == items.end())
        return refused("ERROR_UNKNOWN_ITEM", "No such item.");
    if (found->second.deleted) {
        // The new stamp makes the sender's next pull list the id again, and a fetch then reports
        // it as deleted.
        found->second.changedOn = clock_;
        return refused("ERROR_ITEM_DELETED", "The item is deleted.");
    }
    auto kind = schema.kindOf(field);
    // The key is refused like an unknown field, because the entry is filed under it and the two
    // would no longer agree.
    if (!kind || field == schema.keyMember)
        return refused("ERROR_UNKNOWN_FIELD", "No such field.");
    auto valueMember = change.find("value");
    // A row without a value counts as null and clears the field.
    auto value = fromLogValue(*kind, valueMember == change.end() ? Json() : *valueMember);
    if (!value)
        return refused("ERROR_INVALID_VALUE", "The value does not fit the field.");

    Json& record = found->second.record;
    auto version = change.find("version");
    // The version is carried over only when the type has that member and the row brings a text;
    // for a RECURRENCE_DATE it is ignored.
    bool versioned = schema.kindOf("version").has_value() && version != change.end() && version->is_string();
    // Nothing is stamped for a repeat, so other devices are not told of it. An equal value with a
    // new version still counts as a change.
    if (record[field] == *value && (!versioned || record["version"] == *version))
        return std::nullopt; // the same change again
    record[field] = *value;
    if (versioned)
        record["version"] = *version;
    found->second.changedOn = clock_;
    return std::nullopt;
}

// Turns an entry into a deletion mark, creating the entry if the id is unknown. A second deletion
// returns early and keeps the first stamp.
void SyncServiceBackend::tombstone(Store& store, const EntitySchema& schema, const std::string& id)
{
    Entry& entry = store[schema.entityType][id];
    if (entry.deleted)
        return;
    // Has to happen before the record is cut down to its key: the assignee is found through the
    // task's `assignedToId`, which is gone afterwards, and `sharePull` still has to tell that
    // person of the deletion.
    if (schema.entityType == "TASK" && entry.record.is_object())
        entry.assigneeEmail = assigneeEmailOf(entry.record);
    entry.record = Json{{schema.keyMember, id}};
    entry.deleted = true;
    entry.changedOn = clock_;
}

// Follows the task's `assignedToId` to a contact in the share space and returns its address in
// lower case, ready to compare. An unassigned task and a contact that is unknown or deleted give
// an empty text.
std::string SyncServiceBackend::assigneeEmailOf(const Json& task) const
{
    std::string contactId = textOf(task, "assignedToId");
    auto contacts = share_.find("CONTACT");
    if (contactId.empty() || contacts == share_.end())
        return {};
    auto contact = contacts->second.find(contactId);
    if (contact == contacts->second.end() || contact->second.deleted)
        return {};
    return lowerCase(textOf(contact->second.record, "email"));
}

// The log runs before the records it does not name are stored. An UPDATE therefore finds only
// items that were known before or were created by an earlier row, and a record whose id the log
// deletes meets the tombstone and does not come back.
SyncServiceBackend::Answer SyncServiceBackend::push(Account& account, const Json& body)
{
    Json rejected = Json::array();
    std::map<std::pair<std::string, std::string>, Json> full;
    if (auto refused = readFullRecords(body, full, rejected))
        return *refused;
    auto log = body.find("log");
    applyLog(account.store, account.appliedChanges, log == body.end() ? Json::array() : *log, full, Space::Account, "",
             rejected);
    // Records that no creation named are stored the same way (they change nothing
    // when the account knows them).
    for (const auto& [key, record] : full)
        storeFull(account.store, *schemaOf(key.first), record, Space::Account, "");
    Json answer = success();
    answer["rejected"] = rejected;
    return {200, answer};
}

// Lists the ids that changed, not the records; the client asks for those with `fetch`. Deleted ids
// are among them, as only the fetch tells the two apart.
SyncServiceBackend::Answer SyncServiceBackend::pull(const Account& account, const Json& body)
{
    auto since = sinceOf(body);
    if (!since)
        return invalidRequest("\"since\" is not an ISO 8601 UTC time.");
    // The time is taken before the scan: whatever is stored meanwhile is at or after
    // it and is listed by the next pull.
    date::TimePoint now = clock_;
    Json answer = success();
    answer["serverTime"] = date::toIsoUtc(now);
    for (const auto& schema : entitySchemas()) {
        std::vector<std::pair<date::TimePoint, std::string>> changed;
        auto type = account.store.find(schema.entityType);
        if (type != account.store.end())
            for (const auto& [id, entry] : type->second)
                if (entry.changedOn >= *since)
                    changed.emplace_back(entry.changedOn, id);
        // Oldest change first, and by id where the stamps are equal, so the answer does not vary
        // between runs.
        std::sort(changed.begin(), changed.end());
        Json ids = Json::array();
        for (const auto& [on, id] : changed)
            ids.push_back(id);
        // Set even when nothing changed, so the answer has a list for each type.
        answer[schema.pullKey] = ids;
    }
    return {200, answer};
}

// Splits the requested ids into full records and deleted ids, in the order they were asked for. An
// id the account does not know appears in neither list, which is the only sign of it. More than 10
// ids refuse the request as a whole instead of cutting the list.
SyncServiceBackend::Answer SyncServiceBackend::fetch(const Account& account, const Json& body)
{
    auto type = body.find("entityType");
    auto ids = body.find("ids");
    if (type == body.end() || !type->is_string() || ids == body.end() || !ids->is_array() ||
        !std::all_of(ids->begin(), ids->end(), [](const Json& id) { return isIdentifier(id); }))
        return invalidRequest("A fetch needs an entity type and a list of ids.");
    const EntitySchema* schema = schemaOf(type->get<std::string>());
    if (!schema)
        return refuse("ERROR_UNKNOWN_ENTITY_TYPE", "There is no such entity type.");
    if (ids->size() > maxFetchIds)
        return refuse("ERROR_TOO_MANY_IDS", "A fetch takes at most 10 ids.");
    Json records = Json::array();
    Json deleted = Json::array();
    auto items = account.store.find(schema->entityType);
    for (const auto& id : *ids) {
        if (items == account.store.end())
            break;
        auto found = items->second.find(id.get<std::string>());
        if (found == items->second.end())
            continue;
        if (found->second.deleted)
            deleted.push_back(id);
        else
            records.push_back(found->second.record);
    }
    Json answer = success();
    answer["records"] = records;
    answer["deleted"] = deleted;
    return {200, answer};
}

// Takes the sharer from the user's id alone and stores into the space common to all accounts. The
// records go in before the log, so a deletion in the same push has the last word over the copy
// sent with it.
SyncServiceBackend::Answer SyncServiceBackend::sharePush(const Json& body)
{
    auto user = body.find("user");
    // A missing id is read as null, which `isIdentifier` refuses, so one test covers missing,
    // wrong and overlong ids.
    if (user == body.end() || !user->is_object() || !isIdentifier(user->value("id", Json())))
        return invalidRequest("The share push names no user.");
    std::string sharerId = (*user)["id"].get<std::string>();
    Json rejected = Json::array();
    std::map<std::pair<std::string, std::string>, Json> full;
    if (auto refused = readFullRecords(body, full, rejected))
        return *refused;
    // The records are the sharer's current copies; the log then brings the deletions.
    // Contacts come before tasks in the schema order, so a task finds its assignee.
    for (const auto& schema : entitySchemas())
        for (const auto& [key, record] : full)
            if (key.first == schema.entityType)
                storeFull(share_, schema, record, Space::Share, sharerId);
    auto log = body.find("log");
    applyLog(share_, shareApplied_, log == body.end() ? Json::array() : *log, full, Space::Share, sharerId, rejected);
    Json answer = success();
    answer["rejected"] = rejected;
    return {200, answer};
}

// Answers with whole task records, so no fetch follows. A caller sees the tasks they shared and
// those assigned to their address; the other types in the share space serve to find the assignee
// and are not returned.
SyncServiceBackend::Answer SyncServiceBackend::sharePull(const Json& body)
{
    auto user = body.find("user");
    if (user == body.end() || !user->is_object() || !isIdentifier(user->value("id", Json())))
        return invalidRequest("The share pull names no user.");
    auto since = sinceOf(body);
    if (!since)
        return invalidRequest("\"since\" is not an ISO 8601 UTC time.");
    std::string userId = (*user)["id"].get<std::string>();
    std::string email = lowerCase(textOf(*user, "email"));
    date::TimePoint now = clock_;
    Json tasks = Json::array();
    Json deleted = Json::array();
    auto items = share_.find("TASK");
    if (items != share_.end()) {
        for (const auto& [id, entry] : items->second) {
            if (entry.changedOn < *since)
                continue;
            // A live task is judged by its contact as it is now, so a changed assignment or
            // address takes effect at once. A deleted one has only the address that `tombstone`
            // saved.
            std::string assignee = entry.deleted ? entry.assigneeEmail : assigneeEmailOf(entry.record);
            // The test for an empty address is needed because an unassigned task also has an empty
            // assignee: without it, a caller who sends no address would match all of those tasks.
            if (entry.sharerId != userId && (email.empty() || assignee != email))
                continue;
            if (entry.deleted)
                deleted.push_back(id);
            else
                tasks.push_back(entry.record);
        }
    }
    Json answer = success();
    answer["serverTime"] = date::toIsoUtc(now);
    answer["tasks"] = tasks;
    answer["deleted"] = deleted;
    return {200, answer};
}

} // namespace tivora::test
