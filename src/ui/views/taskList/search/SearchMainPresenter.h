#pragma once

#include <string>

#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The search screen's presenter: it offers no move target, and its inline help shows
// until the first search of the run, whatever that search finds.
class SearchMainPresenter final : public ListMainPresenter
{
public:
    static constexpr const char* SEARCH_CHANGED = "searchChanged";

    explicit SearchMainPresenter(platform::events::EventDispatcher& dispatcher) : ListMainPresenter(dispatcher) {}

    bool showInlineHelp() const override { return !searched_; }
    bool showMove() const override { return false; }
    // Asks for the tasks matching `text` as typed (an empty text too), then for the
    // search screen with the text.
    void search(const std::string& text);

private:
    bool searched_ = false;
};

} // namespace tivora::ui::views
