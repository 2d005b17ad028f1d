#pragma once

#include "ui/views/taskList/PlainListPresenter.h"

namespace tivora::ui::views {

// The archives screen's presenter: done tasks, newest first, which can go to the trash.
class ArchivesMainPresenter final : public PlainListPresenter
{
public:
    explicit ArchivesMainPresenter(platform::events::EventDispatcher& dispatcher) : PlainListPresenter(dispatcher) {}

    // The selected tasks go to the trash; with none, nothing is sent.
    void deleteTasks();
    void print();
};

} // namespace tivora::ui::views
