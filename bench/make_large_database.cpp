// Writes the large database of the benchmarks into a storage folder, where the app
// finds it: STORAGE/data/tivora.db. The whole-process comparisons of the start-up run
// the app and the raw counter program on that file.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "bench/LargeDatabase.h"
#include "model/constants/DatabaseSetup.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_large_database STORAGE_DIR\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::path(argv[1]) / tivora::model::DatabaseSetup::DB_NAME;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "make_large_database: %s\n", error.message().c_str());
        return 1;
    }
    const auto contents = tivora::bench::LargeDatabase::build(file.parent_path());
    if (contents.error) {
        std::fprintf(stderr, "make_large_database: %s\n", contents.error->message.c_str());
        return 1;
    }
    std::printf("%s: %zu tasks, %zu tag links, %zu occurrence dates\n", contents.file.c_str(), contents.taskCount(),
                contents.tagLinks, contents.occurrenceDates);
    return 0;
}
