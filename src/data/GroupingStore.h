#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataAccessObject.h"
#include "data/GuardedWriteResultHandler.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::data {

// What the stores of projects, contexts, tags and contacts share: single-row writes,
// deletions by id, and the writes of pulled records. The statement texts are each
// store's own and fixed.
template <typename T> class GroupingStore : public DataAccessObject<T>
{
public:
    using Token = typename DataAccessObject<T>::Token;
    using Record = std::shared_ptr<T>;

    // Deletes the row with the item's id; an item without one deletes nothing.
    Token deleteRow(const T& item) { return deleteById(item.id()); }
    virtual Token deleteById(const std::optional<std::string>& id)
    {
        return run(deleteByIdSql_, {{"id", platform::fields::toValue(id)}});
    }

    // A pulled record, stored as received unless the change log holds a row for it. The
    // log check is part of the write, so a local change logged after the pull was
    // queued cannot be overwritten by it. Answers absent rows when written, an empty
    // list when held back.
    Token singleSyncInsert(const T& record)
    {
        Token token = this->newToken();
        this->sqlService.executeWithResponder(syncInsertSql_, parametersOf(record),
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
                items.push_back({syncInsertSql_, parametersOf(*record), ""});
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
    GroupingStore(SQLService& service, const char* deleteByIdSql, const char* syncInsertSql)
        : DataAccessObject<T>(service), deleteByIdSql_(deleteByIdSql), syncInsertSql_(syncInsertSql)
    {}

    // One statement answered with its rows as `T` (absent for a write).
    Token run(const char* sql, platform::sql::Parameters params)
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
    const char* deleteByIdSql_;
    const char* syncInsertSql_;
};

} // namespace tivora::data
