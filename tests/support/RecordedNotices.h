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

    std::vector<std::string> shown;
};

} // namespace tivora::test
