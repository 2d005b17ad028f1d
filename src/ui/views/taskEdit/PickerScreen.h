#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "components/InputTopBar.h"
#include "components/raw/TopBarEdit.h"
#include "layouts/IActiveView.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::ui::views {

class TaskEditPresenter;

// A screen of the task editor's pickers: a column with the editor's top bar ("Cancel"
// at the left, "Done" at the right) over the screen's own controls, on a plain
// background. It is given the shared presenter in `model` when it is first shown and
// shows only what the presenter holds: slid away, by whatever step, it shows the
// presenter's values again, so what was touched and not confirmed is gone next time.
//
// Styles: "backgroundColor" (the screen's paper), "contentPadding" and "contentGap"
// (around and between the controls of a content group).
class PickerScreen : public platform::ui::LayoutGroup, public model::ILateInjection, public layouts::IActiveView
{
    TIVORA_STYLE_TYPE(PickerScreen, LayoutGroup)

public:
    static constexpr const char* ADD_LABEL = "Add";

    ~PickerScreen() override;

    TaskEditPresenter* model() const { return model_; }
    // Follows the presenter's changes from now on and shows what it holds; the same
    // presenter again only shows it again.
    void setModel(TaskEditPresenter* model);

    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    void setActive(bool active) override;

    components::raw::TopBarEdit* topBar() const { return topBar_; }

protected:
    explicit PickerScreen(const QString& title);

    void createChildren() override;
    void updateDisplayList(double width, double height) override;

    // Adds the controls under the top bar.
    virtual void createContent() = 0;
    // Registers the listeners on the new presenter (through `whenModel`).
    virtual void listenToModel() = 0;
    // Shows what the presenter holds; also called once the controls exist.
    virtual void showModel() = 0;
    virtual void done() = 0;
    virtual void cancel() = 0;

    // Adds the row of an input that starts with a capital, showing `prompt` while
    // empty, and an "Add" button; the return key and the button hand its text to
    // `submit`, unless it is blank, and empty it after.
    components::InputTopBar* addInputBar(const QString& prompt, std::function<void(const std::string&)> submit);
    // Adds a column that takes the rest of the screen, its controls as wide as it
    // inside the content padding, the content gap between them.
    platform::ui::LayoutGroup* addContentGroup();
    // Calls `handler` on every `type` the presenter announces, until the next one.
    void whenModel(const char* type, std::function<void()> handler);
    // Takes the keyboard away from a control of this screen that holds it.
    void dropFocus();
    // Whether the controls exist.
    bool created() const { return created_; }

private:
    QString title_;
    TaskEditPresenter* model_ = nullptr;
    bool injected_ = false;
    bool created_ = false;
    QPointer<platform::ui::Shape> background_;
    QPointer<components::raw::TopBarEdit> topBar_;
    std::vector<platform::events::Subscription> modelListeners_;
    platform::events::Subscription submits_;
    platform::events::Subscription doneTaps_;
    platform::events::Subscription cancelTaps_;
};

} // namespace tivora::ui::views
