#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/date/Clock.h"
#include "support/SyncRecordSchema.h"

namespace tivora::test {

// What the loopback sync service keeps and how it answers the operations of the sync
// protocol (docs/sync-protocol.md): accounts, one store per account and entity type
// with tombstones, the share space, and a clock that only moves when told. Not
// thread-safe: the service calls it under its lock.
class SyncServiceBackend
{
public:
    using Json = nlohmann::json;

    struct Answer
    {
        int httpStatus = 200;
        Json body;
    };

    explicit SyncServiceBackend(platform::date::TimePoint clock);

    // `body` is whatever the request's body parsed to (null when it is not JSON).
    Answer handle(const std::string& operation, const Json& body);

    std::string addAccount(const std::string& email, const std::string& password, const std::string& name);
    // Stores or replaces a record as if a device had pushed it, stamped with the clock.
    void putRecord(const std::string& accountId, const std::string& entityType, const Json& record);
    void deleteRecord(const std::string& accountId, const std::string& entityType, const std::string& id);
    std::optional<Json> record(const std::string& accountId, const std::string& entityType,
                               const std::string& id) const;
    bool isDeleted(const std::string& accountId, const std::string& entityType, const std::string& id) const;
    // The ids of the live records, in id order.
    std::vector<std::string> recordIds(const std::string& accountId, const std::string& entityType) const;

    std::optional<Json> sharedRecord(const std::string& entityType, const std::string& id) const;
    bool isSharedDeleted(const std::string& entityType, const std::string& id) const;

    platform::date::TimePoint clock() const { return clock_; }
    void setClock(platform::date::TimePoint clock) { clock_ = clock; }

private:
    struct Entry
    {
        Json record;
        bool deleted = false;
        platform::date::TimePoint changedOn;
        std::string sharerId;
        std::string assigneeEmail; // of a shared task, kept for its tombstone
    };
    // Entity type, then the record's key.
    using Store = std::map<std::string, std::map<std::string, Entry>>;
    struct Account
    {
        std::string id;
        std::string email;
        std::string password;
        std::string name;
        Store store;
        std::set<std::string> appliedChanges;
    };
    enum class Space { Account, Share };

    Answer signIn(const Json& body);
    Answer push(Account& account, const Json& body);
    Answer pull(const Account& account, const Json& body);
    Answer fetch(const Account& account, const Json& body);
    Answer sharePush(const Json& body);
    Answer sharePull(const Json& body);

    Account* authenticate(const Json& user);
    // Null when the body is fine; else the refusal to answer.
    std::optional<Answer> readFullRecords(const Json& body, std::map<std::pair<std::string, std::string>, Json>& out,
                                          Json& rejected) const;
    void storeFull(Store& store, const EntitySchema& schema, const Json& record, Space space,
                   const std::string& sharerId);
    void applyLog(Store& store, std::set<std::string>& applied, const Json& log,
                  const std::map<std::pair<std::string, std::string>, Json>& full, Space space,
                  const std::string& sharerId, Json& rejected);
    std::optional<Json> update(Store& store, const EntitySchema& schema, const Json& change);
    void tombstone(Store& store, const EntitySchema& schema, const std::string& id);
    std::string assigneeEmailOf(const Json& task) const;

    platform::date::TimePoint clock_;
    std::vector<Account> accounts_;
    Store share_;
    std::set<std::string> shareApplied_;
    int nextAccount_ = 1;
};

} // namespace tivora::test
