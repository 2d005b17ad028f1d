#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "components/raw/TopBarEdit.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::ui::views {

class TaskEditPresenter;

// What the task editor's screens share: a column with the editor's bar ("Cancel" at
// the left, "Done" at the right) over the screen's own content, on the style
// "backgroundColor". The screen is given the shared presenter in `model` when it is
// first shown; from then on it shows the presenter's values again on the presenter's
// events it watches. The bar's buttons do nothing before the screen has a presenter.
class EditScreen : public platform::ui::LayoutGroup, public model::ILateInjection
{
public:
    ~EditScreen() override;

    TaskEditPresenter* model() const { return model_; }
    // The same presenter again changes nothing.
    void setModel(TaskEditPresenter* model);
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarEdit* topBar() const { return topBar_; }

protected:
    // `name` is the screen's node in the navigation tree, `title` its bar's title,
    // `changeEvent` the presenter's event of the screen's field, if any.
    EditScreen(const char* name, const QString& title, const char* changeEvent = nullptr);

    // Adds an element under the bar, as wide as the screen; `fill` gives it the height
    // the bar leaves.
    template <typename T> T* addContent(std::unique_ptr<T> element, bool fill = false)
    {
        element->setPercentWidth(100);
        if (fill)
            element->setPercentHeight(100);
        return addElement(std::move(element));
    }

    virtual void done() = 0;
    virtual void cancel() = 0;
    // A new presenter: the screen shows its values now, on each loaded task and on the
    // field's change event.
    virtual void modelChanged(TaskEditPresenter& model);
    // Shows the presenter's values; a task is loaded.
    virtual void show() {}
    // Runs `show` on each announcement of `type` by the presenter, until it changes.
    void watch(const char* type, std::function<void()> show);

    void updateDisplayList(double width, double height) override;

private:
    void showLoaded();

    const char* changeEvent_;
    QPointer<components::raw::TopBarEdit> topBar_;
    TaskEditPresenter* model_ = nullptr;
    bool injected_ = false;
    std::vector<platform::events::Subscription> barButtons_;
    std::vector<platform::events::Subscription> watched_;
};

} // namespace tivora::ui::views
