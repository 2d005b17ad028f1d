/*
 * Builds a centred group of toggles and ties it to one coded field through the member pointers in
 * `field_`. Toggles and `codes_` are filled in the same order, so the selected index finds its
 * code on Done. Each change of the group runs tapped() with the index held in `shownIndex_`, which
 * show() and the change handler keep up to date.
 */
#include "ui/views/taskEdit/TaskToggleEdit.h"

#include <utility>

#include "components/ToggleButton.h"
#include "components/ToggleTileGroup.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

// A column of toggles takes this share of the screen's width, in percent.
constexpr double GROUP_WIDTH = 80;

} // namespace

TaskToggleEdit::TaskToggleEdit(const char* name, const QString& title, const char* changeEvent, Field field,
                               std::unique_ptr<components::ToggleGroup> group, const std::vector<Choice>& choices)
    : EditScreen(name, title, changeEvent), field_(field)
{
    // A column's toggles are as wide as the column; a grid sizes its tiles itself.
    const bool column = !dynamic_cast<components::ToggleTileGroup*>(group.get());
    std::vector<std::unique_ptr<platform::ui::LightElement>> toggles;
    for (const Choice& choice : choices) {
        auto toggle = std::make_unique<components::ToggleButton>();
        toggle->setLabel(choice.label);
        if (column)
            toggle->setPercentWidth(100);
        toggles.push_back(std::move(toggle));
        // Pushed in step with the toggle, so the toggle at index i stands for `codes_[i]`.
        codes_.push_back(choice.code);
    }
    group->setName("toggleBar");
    if (column)
        group->setPercentWidth(GROUP_WIDTH);
    group->setElements(std::move(toggles));

    auto page = std::make_unique<platform::ui::LayoutGroup>();
    auto centred = std::make_unique<platform::ui::VerticalLayout>();
    centred->setHorizontalAlign(platform::ui::HorizontalAlign::Center);
    centred->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    page->setLayout(std::move(centred));
    // The group's ownership moves into the page; the pointer handed back is kept for later use.
    toggleBar_ = page->addElement(std::move(group));
    page_ = addContent(std::move(page), true);
    changes_ = toggleBar_->listen(components::ToggleGroup::CHANGE, [this](platform::events::Event& event) {
        if (event.target != toggleBar_)
            return;
        // The old index is saved before it is overwritten, since tapped() needs both. With index 3
        // shown, a tap that clears it gives `before` 3 and no selection.
        int before = shownIndex_;
        shownIndex_ = toggleBar_->selectedIndex();
        tapped(before);
        // Read again because tapped() may move the selection; otherwise the next tap would get a
        // stale `before`.
        shownIndex_ = toggleBar_->selectedIndex();
    });
}

TaskToggleEdit::~TaskToggleEdit() = default;

std::vector<TaskToggleEdit::Choice> TaskToggleEdit::labelled(std::initializer_list<std::uint32_t> codes,
                                                             std::optional<std::string> (*labelOf)(std::uint32_t))
{
    std::vector<Choice> choices;
    // A code its table has no label for still gets a toggle, with empty text, so the indexes stay
    // aligned with the codes.
    for (std::uint32_t code : codes)
        choices.push_back({code, QString::fromStdString(labelOf(code).value_or(""))});
    return choices;
}

void TaskToggleEdit::done()
{
    int index = toggleBar_->selectedIndex();
    // An index outside `codes_` counts as no choice: with four codes, 0 to 3 save their code and
    // anything else saves 0.
    bool chosen = index >= 0 && static_cast<std::size_t>(index) < codes_.size();
    (model()->*field_.save)(chosen ? codes_[static_cast<std::size_t>(index)] : 0);
}

void TaskToggleEdit::cancel()
{
    (model()->*field_.revert)();
}

void TaskToggleEdit::show()
{
    toggleBar_->setSelectedIndex((model()->*field_.read)());
    // Taken from the bar and not from the presenter, so the next tap starts from what the bar
    // really holds.
    shownIndex_ = toggleBar_->selectedIndex();
}

} // namespace tivora::ui::views
