#pragma once

#include "ui/views/taskList/MultiListPresenter.h"

namespace tivora::ui::views {

// The presenter of one context's tasks: a context's screen offers no context filter.
class ContextsMainPresenter final : public MultiListPresenter
{
public:
    explicit ContextsMainPresenter(platform::events::EventDispatcher& dispatcher);

    Names* contexts() override { return nullptr; }

protected:
    std::optional<std::string> itemIdOf(const model::TaskList& list) const override;
};

} // namespace tivora::ui::views
