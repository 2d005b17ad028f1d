#pragma once

#include <string_view>

namespace tivora::model {

// Where the task database lives and what it is built from.
struct DatabaseSetup
{
    // The database file, relative to its base folder.
    static constexpr const char* DB_NAME = "data/tivora.db";
    // The blueprint database, relative to the installation folder.
    static constexpr const char* BLUEPRINT = "assets/database/blueprint_v1.db";
    // The schema version this system works with.
    static constexpr int CURRENT_VERSION = 5;

    // The script the blueprint is built from: the complete current schema, the
    // "version" preference and the default user "1".
    static std::string_view blueprintSql();
};

} // namespace tivora::model
