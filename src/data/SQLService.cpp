/*
 * Passes statements and batches to the one runner and can hold them back for a while. The request
 * methods wrap their arguments in a closure and give it to send, which runs it at once or, while
 * holding is on, keeps it in held_. stopHolding turns holding off and posts sendHeld to the loop;
 * in the time between, new reads go ahead of held reads, while a request that may write sends the
 * held ones first.
 */
#include "data/SQLService.h"

#include <cctype>
#include <string_view>

namespace tivora::data {

namespace {
// A statement that begins with SELECT only reads; anything else may write.
bool onlyReads(std::string_view sql)
{
    // Case and leading white space do not matter, so "  select 1" counts as a read. A text that
    // begins with WITH or with a comment counts as a write, which is the careful side: it merely
    // loses the chance to overtake.
    std::size_t start = 0;
    while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql[start])))
        ++start;
    constexpr std::string_view select = "SELECT";
    if (sql.size() - start < select.size())
        return false;
    for (std::size_t i = 0; i < select.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(sql[start + i])) != select[i])
            return false;
    return true;
}
} // namespace

template <typename Request> void SQLService::send(bool readOnly, Request request)
{
    if (held_->holding) {
        // Stays true until sendHeld, so one held write makes the whole held list something that no
        // later read may pass.
        held_->anyWrite = held_->anyWrite || !readOnly;
        held_->requests.emplace_back(std::move(request));
        return;
    }
    // A read may overtake held reads only: one overtaking a held write would answer as
    // of a moment before that write.
    if (!held_->requests.empty() && (!readOnly || held_->anyWrite))
        sendHeld();
    request();
}

SQLService::SQLService(platform::loop::RunLoop& loop, const std::filesystem::path& file)
    : sqlRunner_(std::make_unique<SQLRunnerTransactionalUnpooled>(loop, file))
{}

void SQLService::execute(std::string sql, platform::sql::Parameters parameters, Responder::ResultFunction result,
                         Responder::ErrorFunction error)
{
    executeWithResponder(std::move(sql), std::move(parameters),
                         std::make_shared<Responder>(std::move(result), std::move(error)));
}

void SQLService::executeWithResponder(std::string sql, platform::sql::Parameters parameters,
                                      std::shared_ptr<Responder> responder)
{
    // Has to be worked out before the closure below moves the text away.
    const bool readOnly = onlyReads(sql);
    send(readOnly,
         [this, sql = std::move(sql), parameters = std::move(parameters), responder = std::move(responder)]() mutable {
             sqlRunner_->execute(std::move(sql), std::move(parameters), std::move(responder));
         });
}

void SQLService::executeTransaction(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder)
{
    send(false, [this, items = std::move(items), responder = std::move(responder)]() mutable {
        sqlRunner_->executeTransaction(std::move(items), std::move(responder));
    });
}

void SQLService::executeReads(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder)
{
    // Marked as a read on the caller's word, since the texts of the items are not looked at; a
    // writing statement passed here could overtake held reads.
    send(true, [this, items = std::move(items), responder = std::move(responder)]() mutable {
        sqlRunner_->executeTransaction(std::move(items), std::move(responder), BatchLock::Read);
    });
}

void SQLService::holdRequests()
{
    held_->holding = true;
}

void SQLService::stopHolding()
{
    held_->holding = false;
    // held_ is the only lasting owner of the state, so the weak pointer is empty once the service
    // is gone and the posted call then leaves `this` alone. If the requests were already sent, the
    // call finds an empty list.
    runLoop().post([this, held = std::weak_ptr<Held>(held_)] {
        if (held.lock())
            sendHeld();
    });
}

void SQLService::sendHeld()
{
    // The state is reset before the first request runs, so a call that comes back into send is
    // treated as an ordinary one. Left set, anyWrite would stop later reads from passing a list
    // that holds only reads.
    held_->holding = false;
    held_->anyWrite = false;
    auto requests = std::move(held_->requests);
    held_->requests.clear();
    for (auto& request : requests)
        request();
}

} // namespace tivora::data
