#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataAccessObject.h"
#include "data/GroupingTable.h"
#include "data/GuardedWriteResultHandler.h"
#include "data/SqlText.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::data {

// What the stores of projects, contexts, tags and contacts share: single-row writes,
// deletions by id, and the writes of pulled records. Their statements are made once,
// from the record's stored fields and the store's GroupingTable; the reads are each
// store's own. Every text is fixed.
template <typename T> class GroupingStore : public DataAccessObject<T>
{
public:
    using Token = typename DataAccessObject<T>::Token;
    using Record = std::shared_ptr<T>;

    // Stamps the caller's item (id, version, times, dirty), then inserts it.
    Token insertRow(T& item)
    {
        this->stampInsert(item);
        return insertStamped(item);
    }
    // Stamps the caller's item (version, modified, dirty), then writes it over the row
    // with its id; the row keeps its id, owner and creation time.
    Token updateRow(T& item)
    {
        this->stampUpdate(item);
        return updateStamped(item);
    }

    // Deletes the row with the item's id; an item without one deletes nothing.
    Token deleteRow(const T& item) { return deleteById(item.id()); }
    virtual Token deleteById(const std::optional<std::string>& id)
    {
        return run(sql_.deleteById, {{"id", platform::fields::toValue(id)}});
    }

    // A pulled record, stored as received unless the change log holds a row for it. The
    // log check is part of the write, so a local change logged after the pull was
    // queued cannot be overwritten by it. Answers absent rows when written, an empty
    // list when held back.
    Token singleSyncInsert(const T& record)
    {
        Token token = this->newToken();
        this->sqlService.executeWithResponder(sql_.syncInsert, parametersOf(record),
                                              std::make_shared<GuardedWriteResultHandler<T>>(token));
        return token;
    }
    // The writes of singleSyncInsert for a fetch's records, each guarded as there, in
    // one transaction: answers, per record, whether it was written (false: held back).
    // A failing write keeps none of them and faults the token. No record: an empty list.
    platform::async::AsyncToken<std::vector<bool>> syncInsertAll(const std::vector<Record>& records)
    {
        platform::async::AsyncToken<std::vector<bool>> token(this->sqlService.runLoop());
        std::vector<BatchItem> items;
        for (const auto& record : records)
            if (record)
                items.push_back({sql_.syncInsert, parametersOf(*record), ""});
        this->sqlService.executeTransaction(std::move(items),
                                            std::make_shared<BatchResponder>(
                                                [token](const BatchOutcomeList& outcomes) {
                                                    std::vector<bool> written;
                                                    for (const auto& outcome : outcomes)
                                                        written.push_back(outcome.result.rowsAffected > 0);
                                                    token.resolve(std::move(written));
                                                },
                                                [token](const platform::async::Fault& fault) { token.fail(fault); }));
        return token;
    }
    // One pulled write per record, in list order. The answer comes when all have
    // answered: the first fault, else the last record's answer; with no record, absent
    // rows after everything queued before.
    Token syncOverwrite(const std::vector<Record>& records)
    {
        return this->template eachItem<T>(records, [this](const Record& record) {
            if (record)
                return singleSyncInsert(*record);
            Token missing = this->newToken();
            missing.fail(platform::async::Fault{"MISSING_RECORD", "a pulled record is missing", ""});
            return missing;
        });
    }
    // One deletion per id, in list order, answering as syncOverwrite does.
    Token syncDelete(const std::vector<std::string>& ids)
    {
        return this->template eachItem<T>(ids, [this](const std::string& id) { return deleteById(id); });
    }

protected:
    GroupingStore(SQLService& service, const GroupingTable& table)
        : DataAccessObject<T>(service), sql_(table, sqlText::columnsOf(T::storedFields()), T::ENTITY_TYPE)
    {}

    const GroupingSql& sql() const { return sql_; }
    // The writes of insertRow and updateRow once the item is stamped.
    Token insertStamped(T& item) { return run(sql_.insert, parametersOf(item)); }
    Token updateStamped(T& item) { return run(sql_.update, parametersOf(item)); }

    // One statement answered with its rows as `T` (absent for a write).
    Token run(const std::string& sql, platform::sql::Parameters params)
    {
        Token token = this->newToken();
        this->sqlService.executeWithResponder(sql, std::move(params), std::make_shared<AsyncResultHandler<T>>(token));
        return token;
    }

    // Today's day value as the totals compare with it, read at each call.
    static platform::sql::Parameters todayParameters()
    {
        return {{"todaysDate", platform::date::toMs(platform::date::todayDayValue())}};
    }

private:
    GroupingSql sql_;
};

} // namespace tivora::data
