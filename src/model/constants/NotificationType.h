#pragma once

#include <string>

namespace tivora::model {

// The kinds of activity entries. Error entries may carry a more specific type that
// begins with "ERROR" ("ERROR_LOGIN"), or the service's own code.
struct NotificationType
{
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* TASK_ADDED = "TASK_ADDED";
    static constexpr const char* TASK_UPDATED = "TASK_UPDATED";
    static constexpr const char* TASK_COMPLETED = "TASK_COMPLETED";
    static constexpr const char* TASK_UNCOMPLETED = "TASK_UNCOMPLETED";
    static constexpr const char* TASK_DELETED = "TASK_DELETED";

    // "ERROR" for every type that begins with "ERROR" (case-sensitive), else the type.
    static std::string getGenericType(const std::string& type)
    {
        return type.rfind(ERROR, 0) == 0 ? std::string(ERROR) : type;
    }
};

} // namespace tivora::model
