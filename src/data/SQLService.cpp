#include "data/SQLService.h"

namespace tivora::data {

SQLService::SQLService(platform::loop::RunLoop& loop, const std::filesystem::path& file)
    : sqlRunner_(std::make_unique<SQLRunnerTransactionalUnpooled>(loop, file))
{}

void SQLService::execute(std::string sql, platform::sql::Parameters parameters, Responder::ResultFunction result,
                         Responder::ErrorFunction error)
{
    sqlRunner_->execute(std::move(sql), std::move(parameters),
                        std::make_shared<Responder>(std::move(result), std::move(error)));
}

void SQLService::executeWithResponder(std::string sql, platform::sql::Parameters parameters,
                                      std::shared_ptr<Responder> responder)
{
    sqlRunner_->execute(std::move(sql), std::move(parameters), std::move(responder));
}

void SQLService::executeTransaction(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder)
{
    sqlRunner_->executeTransaction(std::move(items), std::move(responder));
}

void SQLService::executeReads(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder)
{
    sqlRunner_->executeTransaction(std::move(items), std::move(responder), BatchLock::Read);
}

} // namespace tivora::data
