#pragma once

#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The Waiting screen's presenter: its tasks move only to the trash.
class WaitingMainPresenter final : public ListMainPresenter
{
public:
    explicit WaitingMainPresenter(platform::events::EventDispatcher& dispatcher) : ListMainPresenter(dispatcher) {}

    std::vector<ActionOption> moveOptions() const override;
};

} // namespace tivora::ui::views
