#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/runtime/Runtime.h"

namespace {

void printUsage()
{
    std::cout << "Usage: tivora [--storage DIR]\n"
                 "  --storage DIR  keep the app's data under DIR instead of the user's data folder\n";
}

} // namespace

int main(int argc, char** argv)
{
    using tivora::platform::runtime::Runtime;
    using tivora::platform::runtime::RuntimeOptions;

    RuntimeOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--storage") == 0 && i + 1 < argc) {
            options.storageDirectory = std::filesystem::path(argv[++i]);
        } else if (std::strcmp(argv[i], "--help") == 0) {
            printUsage();
            return 0;
        } else {
            std::cerr << "tivora: unknown argument " << argv[i] << "\n";
            printUsage();
            return 2;
        }
    }

    Runtime runtime(options);
    std::cout << "Storage folder: " << runtime.storageDirectory().string() << "\n"
              << "The task database will live at " << (runtime.storageDirectory() / "data" / "tivora.db").string()
              << "\n";
    return 0;
}
