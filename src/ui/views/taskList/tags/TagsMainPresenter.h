#pragma once

#include "ui/views/taskList/MultiListPresenter.h"

namespace tivora::ui::views {

// The presenter of one tag's tasks: a tag's screen offers no tag filter.
class TagsMainPresenter final : public MultiListPresenter
{
public:
    explicit TagsMainPresenter(platform::events::EventDispatcher& dispatcher);

    Tags* tags() override { return nullptr; }

protected:
    std::optional<std::string> itemIdOf(const model::TaskList& list) const override;
};

} // namespace tivora::ui::views
