// Builds the blueprint database shipped with the app from its SQL script, at build time,
// and writes what the app's start-up check needs of that schema (its tables, columns and
// indexes) as a source file, so the check never has to run the script itself.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/sql/Connection.h"
#include "platform/sql/SchemaFacts.h"
#include "platform/sql/ScriptDatabase.h"

namespace {

// Written beside the target and renamed into place, so a build never reads half a file.
bool writeFacts(const std::filesystem::path& database, const std::filesystem::path& output)
{
    tivora::platform::sql::Connection connection;
    if (auto fault = connection.open(database, {tivora::platform::sql::OpenMode::ReadWrite})) {
        std::cerr << "blueprint_builder: " << fault->message << "\n";
        return false;
    }
    auto facts = tivora::platform::sql::readSchema(connection);
    if (!facts.ok()) {
        std::cerr << "blueprint_builder: " << facts.fault().message << "\n";
        return false;
    }
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << "// Made by the build from assets/database/blueprint_v1.sql; not to be edited.\n"
            << tivora::platform::sql::asInitializer(facts.value()) << "\n";
        if (!out) {
            std::cerr << "blueprint_builder: cannot write " << partial << "\n";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, output, error);
    if (error) {
        std::cerr << "blueprint_builder: " << error.message() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: blueprint_builder SCRIPT.sql OUTPUT.db [SCHEMA.inc]\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "blueprint_builder: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream script;
    script << input.rdbuf();

    std::filesystem::path output(argv[2]);
    std::error_code error;
    std::filesystem::create_directories(output.parent_path(), error);
    if (auto fault = tivora::platform::sql::writeDatabaseFromScript(output, script.str())) {
        std::cerr << "blueprint_builder: " << fault->message << "\n";
        return 1;
    }
    if (argc == 4) {
        std::filesystem::path facts(argv[3]);
        std::filesystem::create_directories(facts.parent_path(), error);
        if (!writeFacts(output, facts))
            return 1;
    }
    return 0;
}
