#pragma once

namespace tivora::maps {

// What the user is told when a change they made could not be stored: a title that
// names what failed, and the one text that says what to do about it.
struct FailedChangeMessages
{
    static constexpr const char* TEXT = "The change could not be stored. Please try again.";

    static constexpr const char* TASK_NOT_ADDED = "Task not added";
    static constexpr const char* TASK_NOT_SAVED = "Task not saved";
    static constexpr const char* PROJECT_NOT_ADDED = "Project not added";
    static constexpr const char* PROJECT_NOT_RENAMED = "Project not renamed";
    static constexpr const char* PROJECT_NOT_DELETED = "Project not deleted";
    static constexpr const char* CONTEXT_NOT_ADDED = "Context not added";
    static constexpr const char* CONTEXT_NOT_RENAMED = "Context not renamed";
    static constexpr const char* CONTEXT_NOT_DELETED = "Context not deleted";
    static constexpr const char* TAG_NOT_ADDED = "Tag not added";
    static constexpr const char* TAG_NOT_RENAMED = "Tag not renamed";
    static constexpr const char* TAG_NOT_DELETED = "Tag not deleted";
    static constexpr const char* CONTACT_NOT_ADDED = "Contact not added";
    static constexpr const char* CONTACT_NOT_RENAMED = "Contact not renamed";
    static constexpr const char* CONTACT_NOT_DELETED = "Contact not deleted";
};

} // namespace tivora::maps
