// Writes the large database of the benchmarks as "tivora.db" into the folder given.

#include <filesystem>
#include <iostream>

#include "bench/LargeDatabase.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: large_database_writer FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    auto made = tivora::bench::LargeDatabase::build(folder);
    if (made.error) {
        std::cerr << "large_database_writer: " << made.error->message << "\n";
        return 1;
    }
    std::cout << made.taskCount() << " tasks in " << made.file.string() << "\n";
    return 0;
}
