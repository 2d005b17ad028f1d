#pragma once

#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The Back Burner screen's presenter: its tasks move to Next, Today or the trash.
class BackburnerMainPresenter final : public ListMainPresenter
{
public:
    explicit BackburnerMainPresenter(platform::events::EventDispatcher& dispatcher) : ListMainPresenter(dispatcher) {}

    std::vector<ActionOption> moveOptions() const override;
};

} // namespace tivora::ui::views
