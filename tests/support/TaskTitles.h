#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/vos/lists/TaskList.h"

namespace tivora::test {

// The titles of a list's tasks in its order; none for a list not loaded yet.
inline std::vector<std::string> titles(const std::shared_ptr<model::TaskList>& list)
{
    std::vector<std::string> out;
    if (list)
        for (const auto& task : *list)
            out.push_back(task->title().value_or(""));
    return out;
}

} // namespace tivora::test
