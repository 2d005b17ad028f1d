#pragma once

#include <string>

#include "shell/Notices.h"

namespace tivora::bench {

// The notices of the screens, which a benchmark does not look at.
class QuietNotices final : public shell::Notices
{
public:
    void show(const std::string&) override {}
    void showError(const std::string&, const std::string&) override {}
};

// A key for the benchmarks only; the app's key is a build setting.
constexpr const char* PASSWORD_KEY = "2b7e151628aed2a6abf7158809cf4f3c";

} // namespace tivora::bench
