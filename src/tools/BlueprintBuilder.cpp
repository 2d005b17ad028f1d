// Builds the blueprint database shipped with the app from its SQL script, at build time.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/sql/ScriptDatabase.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: blueprint_builder SCRIPT.sql OUTPUT.db\n";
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
    return 0;
}
