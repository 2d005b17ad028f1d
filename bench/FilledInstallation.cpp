/*
 * Builds two database files from scripts, the blueprint alone and then the blueprint followed by
 * the caller's statements, making each parent folder first.
 */
#include "bench/FilledInstallation.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "model/constants/DatabaseSetup.h"
#include "platform/sql/ScriptDatabase.h"

namespace tivora::bench {

void writeFilledInstallation(const std::filesystem::path& folder, std::string_view fill)
{
    using model::DatabaseSetup;
    const std::string blueprint(DatabaseSetup::blueprintSql());
    // An empty `fill` gives both files the same script.
    for (auto [file, script] :
         {std::pair{folder / "app" / DatabaseSetup::BLUEPRINT, blueprint},
          std::pair{folder / "storage" / DatabaseSetup::DB_NAME, blueprint + std::string(fill)}}) {
        // A folder that already exists is no error here.
        std::filesystem::create_directories(file.parent_path());
        if (auto fault = platform::sql::writeDatabaseFromScript(file, script)) {
            std::fprintf(stderr, "The database could not be made: %s\n", fault->message.c_str());
            std::abort();
        }
    }
}

} // namespace tivora::bench
