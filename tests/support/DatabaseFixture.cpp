/*
 * Gives each test its own database file, built in the constructor, and two ways to it: the
 * service, and direct queries that bypass it.
 */
#include "support/DatabaseFixture.h"

#include "model/constants/DatabaseSetup.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/FileQuery.h"

namespace tivora::test {

DatabaseFixture::DatabaseFixture() : file(folder.path() / "tivora.db")
{
    // A failure here marks the test failed but does not stop the constructor.
    auto fault = platform::sql::writeDatabaseFromScript(file, model::DatabaseSetup::blueprintSql());
    if (fault)
        ADD_FAILURE() << "cannot build the test database: " << fault->message;
}

data::SQLService& DatabaseFixture::service()
{
    // Created late, so a test can change the file through exec before the service opens it.
    if (!service_)
        service_ = std::make_unique<data::SQLService>(loop, file);
    return *service_;
}

std::vector<platform::sql::Row> DatabaseFixture::query(std::string_view sql,
                                                       const platform::sql::Parameters& parameters)
{
    return queryFile(file, sql, parameters);
}

std::vector<std::string> DatabaseFixture::column(const std::string& sql, const platform::sql::Parameters& parameters)
{
    return queryColumn(file, sql, parameters);
}

void DatabaseFixture::exec(std::string_view script)
{
    execFile(file, script);
}

} // namespace tivora::test
