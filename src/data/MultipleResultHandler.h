#pragma once

#include <deque>
#include <memory>
#include <string>

#include "data/KeyedResult.h"
#include "data/SQLService.h"
#include "platform/async/AsyncToken.h"

namespace tivora::data {

// A keyed sequence of statements, not a transaction: each step is queued when the one
// before has answered, so other requests run in between. Steps sharing a key join
// their rows in step order. The first error faults the token and ends the sequence;
// the steps already run stay done. Made with std::make_shared.
class MultipleResultHandler : public std::enable_shared_from_this<MultipleResultHandler>
{
public:
    using Token = platform::async::AsyncToken<KeyedResult>;

    // With `emptyResultAsArray` every key collects the rows of its steps in a list
    // (empty when none matched); without, every key ends absent and the answer only
    // tells that the sequence completed.
    MultipleResultHandler(Token token, SQLService& service, bool emptyResultAsArray = false);

    void addStatement(std::string key, std::string sql, platform::sql::Parameters params = {});
    // Runs the sequence; called once, after the last `addStatement`. A sequence without
    // steps answers after every request already waiting, like one with steps.
    void start();
    void sequentialResult(const std::string& key, const platform::sql::StatementResult& result);
    void errorFunction(const platform::async::Fault& error);

protected:
    Token token;

private:
    struct Step
    {
        std::string text;
        platform::sql::Parameters params;
        std::string key;
    };

    void finish();

    SQLService& service_;
    bool emptyResultAsArray_;
    KeyedResult data_;
    std::deque<Step> statements_;
    bool ranAny_ = false;
};

} // namespace tivora::data
