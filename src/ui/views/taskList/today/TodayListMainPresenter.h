#pragma once

#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The Today screen's presenter: its tasks move to Next, Back Burner or the trash.
class TodayListMainPresenter final : public ListMainPresenter
{
public:
    explicit TodayListMainPresenter(platform::events::EventDispatcher& dispatcher) : ListMainPresenter(dispatcher) {}

    std::vector<ActionOption> moveOptions() const override;
};

} // namespace tivora::ui::views
