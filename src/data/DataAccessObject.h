#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AsyncResultHandler.h"
#include "data/ItemAnswers.h"
#include "data/RowMapping.h"
#include "data/SQLService.h"
#include "events/SQLResultEvent.h"
#include "platform/async/AsyncToken.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ids/Uuid.h"

namespace tivora::data {

// The base of the stores: the service, the row class `T` of their typed queries and
// the query of `getAll`. Every operation returns its token at once and answers it
// later, through the queue; nothing is answered during the call.
template <typename T = platform::sql::Row> class DataAccessObject : public platform::events::EventDispatcher
{
public:
    using Token = platform::async::AsyncToken<Rows<T>>;

    explicit DataAccessObject(SQLService& service) : sqlService(service) {}

    // The loop its answers come on.
    platform::loop::RunLoop& runLoop() const { return sqlService.runLoop(); }

    // Every row of `sqlGetAll` as `T`, absent when there is none. A store without a
    // list query answers with a fault.
    virtual Token getAll()
    {
        Token token = newToken<T>();
        if (!sqlGetAll) {
            token.fail(platform::async::Fault{"NO_QUERY", "this store offers no list of all its rows", ""});
            return token;
        }
        sqlService.executeWithResponder(*sqlGetAll, {}, std::make_shared<AsyncResultHandler<T>>(token));
        return token;
    }

    // The callbacks of writes that report by event on the store instead of a token.
    void sqlResultHandler(const platform::sql::StatementResult& result)
    {
        events::SQLResultEvent event(events::SQLResultEvent::RESULT);
        event.data = result.data.value_or(std::vector<platform::sql::Row>{});
        dispatchEvent(event);
    }
    void sqlErrorHandler(const platform::async::Fault& error)
    {
        events::SQLResultEvent event(events::SQLResultEvent::ERROR);
        event.data = error;
        dispatchEvent(event);
    }

    // Answers `token` with absent rows once every request queued before has answered:
    // for operations that find nothing to run.
    template <typename U> void emptyResultFunction(platform::async::AsyncToken<Rows<U>> token)
    {
        sqlService.executeWithResponder("SELECT 1 WHERE 0 = 1", {}, std::make_shared<AsyncResultHandler<U>>(token));
    }

protected:
    template <typename U = T> platform::async::AsyncToken<Rows<U>> newToken() const
    {
        return platform::async::AsyncToken<Rows<U>>(sqlService.runLoop());
    }

    // An item about to be inserted: a fresh id and version, modified and created now,
    // dirty. Written into the caller's object; fields `T` lacks are skipped.
    static void stampInsert(T& item)
    {
        auto now = platform::fields::Value{platform::date::toMs(platform::date::now())};
        set(item, "id", platform::fields::Value{platform::ids::newId()});
        set(item, "lastModifiedOn", now);
        set(item, "version", platform::fields::Value{platform::ids::newId()});
        set(item, "isDirty", platform::fields::Value{std::int64_t{1}});
        set(item, "createdOn", now);
    }
    // An item about to be updated: modified now, a fresh version, dirty.
    static void stampUpdate(T& item)
    {
        set(item, "lastModifiedOn", platform::fields::Value{platform::date::toMs(platform::date::now())});
        set(item, "version", platform::fields::Value{platform::ids::newId()});
        set(item, "isDirty", platform::fields::Value{std::int64_t{1}});
    }

    // Runs `operation` (item -> token of rows) for every item in order. The answer
    // comes once all have answered: the first fault when any failed, else the last
    // item's rows. With no item, absent rows after everything queued before.
    template <typename U, typename Item, typename Operation>
    platform::async::AsyncToken<Rows<U>> eachItem(const std::vector<Item>& items, Operation operation)
    {
        if (items.empty()) {
            auto token = newToken<U>();
            emptyResultFunction<U>(token);
            return token;
        }
        std::vector<platform::async::AsyncToken<Rows<U>>> tokens;
        tokens.reserve(items.size());
        for (const auto& item : items)
            tokens.push_back(operation(item));
        return answerAfterAll(sqlService.runLoop(), tokens);
    }

    std::optional<std::string> sqlGetAll;
    SQLService& sqlService;

private:
    static void set(T& item, std::string_view name, const platform::fields::Value& value)
    {
        T::fields().set(item, name, value);
    }
};

} // namespace tivora::data
