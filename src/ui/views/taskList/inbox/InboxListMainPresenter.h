#pragma once

#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The Inbox screen's presenter: its tasks move to Next, Today, Back Burner or the trash.
class InboxListMainPresenter final : public ListMainPresenter
{
public:
    explicit InboxListMainPresenter(platform::events::EventDispatcher& dispatcher) : ListMainPresenter(dispatcher) {}

    std::vector<ActionOption> moveOptions() const override;
};

} // namespace tivora::ui::views
