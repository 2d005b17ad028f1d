#pragma once

#include "ui/views/taskList/MultiListPresenter.h"

namespace tivora::ui::views {

// The presenter of one project's tasks; all seven filters are offered.
class ProjectsMainPresenter final : public MultiListPresenter
{
public:
    explicit ProjectsMainPresenter(platform::events::EventDispatcher& dispatcher);

protected:
    std::optional<std::string> itemIdOf(const model::TaskList& list) const override;
};

} // namespace tivora::ui::views
