#pragma once

#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The Next screen's presenter: its tasks move to Today, Back Burner or the trash.
class NextListMainPresenter final : public ListMainPresenter
{
public:
    explicit NextListMainPresenter(platform::events::EventDispatcher& dispatcher) : ListMainPresenter(dispatcher) {}

    std::vector<ActionOption> moveOptions() const override;
};

} // namespace tivora::ui::views
