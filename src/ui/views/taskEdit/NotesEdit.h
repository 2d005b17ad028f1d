#pragma once

#include "ui/views/taskEdit/TaskTextEdit.h"

namespace tivora::ui::views {

// The notes screen "notes-edit": the notes are trimmed when saved.
class NotesEdit final : public TaskTextEdit
{
public:
    NotesEdit();
};

} // namespace tivora::ui::views
