#include "support/DatabaseFixture.h"

#include "model/constants/DatabaseSetup.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"

namespace tivora::test {

DatabaseFixture::DatabaseFixture() : file(folder.path() / "tivora.db")
{
    auto fault = platform::sql::writeDatabaseFromScript(file, model::DatabaseSetup::blueprintSql());
    if (fault)
        ADD_FAILURE() << "cannot build the test database: " << fault->message;
}

data::SQLService& DatabaseFixture::service()
{
    if (!service_)
        service_ = std::make_unique<data::SQLService>(loop, file);
    return *service_;
}

std::vector<platform::sql::Row> DatabaseFixture::query(std::string_view sql,
                                                       const platform::sql::Parameters& parameters)
{
    platform::sql::Connection connection;
    if (auto fault = connection.open(file, {platform::sql::OpenMode::ReadWrite}))
        ADD_FAILURE() << fault->message;
    auto outcome = connection.execute(sql, parameters);
    if (!outcome.ok()) {
        ADD_FAILURE() << outcome.fault().message << " in " << sql;
        return {};
    }
    return outcome.value().data.value_or(std::vector<platform::sql::Row>{});
}

void DatabaseFixture::exec(std::string_view script)
{
    platform::sql::Connection connection;
    if (auto fault = connection.open(file, {platform::sql::OpenMode::ReadWrite}))
        ADD_FAILURE() << fault->message;
    if (auto fault = connection.executeScript(script))
        ADD_FAILURE() << fault->message << " in " << script;
}

} // namespace tivora::test
