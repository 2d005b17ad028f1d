#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/ToggleGroup.h"
#include "ui/views/taskEdit/EditScreen.h"

namespace tivora::ui::views {

// A screen of one coded field of the task: a single, clearable choice of toggles
// (`toggleBar`), each standing for a code. It selects the presenter's index on each
// load of a task and on the field's change event; Done hands the selected toggle's
// code over, or 0 when none is selected.
class TaskToggleEdit : public EditScreen
{
public:
    struct Choice
    {
        std::uint32_t code;
        QString label;
    };

    // A choice for each code, labelled by its code table.
    static std::vector<Choice> labelled(std::initializer_list<std::uint32_t> codes,
                                        std::optional<std::string> (*labelOf)(std::uint32_t code));

    ~TaskToggleEdit() override;

    components::ToggleGroup* toggleBar() const { return toggleBar_; }
    // The code of each toggle, in order.
    const std::vector<std::uint32_t>& codes() const { return codes_; }

protected:
    // The index the presenter selects, and the field's save and revert.
    struct Field
    {
        int (TaskEditPresenter::*read)() const;
        void (TaskEditPresenter::*save)(std::uint32_t code);
        void (TaskEditPresenter::*revert)();
    };

    // `group` takes a toggle for each choice.
    TaskToggleEdit(const char* name, const QString& title, const char* changeEvent, Field field,
                   std::unique_ptr<components::ToggleGroup> group, const std::vector<Choice>& choices);
    // After each tap on a toggle, with the selection before it.
    virtual void tapped(int /*before*/) {}

    // The page the toggles stand on, centred.
    platform::ui::LayoutGroup* page() const { return page_; }

private:
    void done() final;
    void cancel() final;
    void show() final;

    Field field_;
    std::vector<std::uint32_t> codes_;
    QPointer<platform::ui::LayoutGroup> page_;
    QPointer<components::ToggleGroup> toggleBar_;
    int shownIndex_ = components::ToggleGroup::NONE_SELECTED;
    platform::events::Subscription changes_;
};

} // namespace tivora::ui::views
