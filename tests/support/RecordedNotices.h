#pragma once

#include <string>
#include <vector>

#include "shell/Notices.h"

namespace tivora::test {

// The notices the event maps showed, in order, instead of drawing them.
class RecordedNotices : public shell::Notices
{
public:
    void show(const std::string& text) override { shown.push_back(text); }
    void showError(const std::string& title, const std::string& text) override { errors.push_back({title, text}); }

    struct Error
    {
        std::string title;
        std::string text;
        bool operator==(const Error&) const = default;
    };

    std::vector<std::string> shown;
    std::vector<Error> errors;
};

} // namespace tivora::test
