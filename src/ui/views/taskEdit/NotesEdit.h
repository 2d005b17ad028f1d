#pragma once

#include "ui/views/taskEdit/TaskTextEdit.h"

namespace tivora::ui::views {

// The notes screen "notes-edit": the notes are trimmed when saved.
class NotesEdit final : public TaskTextEdit
{
public:
    NotesEdit();

private:
    std::string read(const TaskEditPresenter& model) const override;
    void save(TaskEditPresenter& model, const std::string& text) override;
    void revert(TaskEditPresenter& model) override;
};

} // namespace tivora::ui::views
