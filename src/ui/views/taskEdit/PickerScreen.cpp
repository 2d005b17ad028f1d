/*
 * Provides the common frame of the picker screens and keeps them in step with a shared presenter.
 * setModel subscribes through the subclass's listenToModel, createChildren builds the top bar and
 * the subclass's createContent, and whichever comes second triggers the first showModel. Done and
 * Cancel taps end in the subclass's done and cancel. The presenter is held as a plain pointer, so
 * it must outlive its use here or be replaced through setModel.
 */
#include "ui/views/taskEdit/PickerScreen.h"

#include "platform/text/Trimmed.h"
#include "platform/ui/Stage.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

PickerScreen::PickerScreen(const QString& title) : title_(title)
{
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    column->setGap(0);
    setLayout(std::move(column));
}

PickerScreen::~PickerScreen() = default;

void PickerScreen::setModel(TaskEditPresenter* model)
{
    // The same presenter must not be subscribed twice, or each change would be handled twice; a
    // new one first drops the old one's subscriptions.
    if (model != model_) {
        modelListeners_.clear();
        model_ = model;
        if (model_)
            listenToModel();
    }
    if (model_ && created_)
        showModel();
}

void PickerScreen::setActive(bool active)
{
    // Refreshes on leaving, not on entering, so the values are already right when the screen
    // slides in again.
    if (!active && model_ && created_)
        showModel();
}

void PickerScreen::whenModel(const char* type, std::function<void()> handler)
{
    // Needs a presenter, so call it from listenToModel; setModel clears the subscriptions kept
    // here.
    modelListeners_.push_back(
        model_->listen(type, [handler = std::move(handler)](platform::events::Event&) { handler(); }));
}

components::InputTopBar* PickerScreen::addInputBar(const QString& prompt,
                                                   std::function<void(const std::string&)> submit)
{
    auto made = std::make_unique<components::InputTopBar>();
    made->setRightLabel(ADD_LABEL);
    made->setPercentWidth(100);
    components::InputTopBar* bar = addElement(std::move(made));
    if (bar->input())
        bar->input()->setPrompt(prompt);
    platform::events::EventDispatcher& submits = *bar;
    // One subscription is kept, so a second bar on the same screen would silence the first. The
    // text is tested trimmed but passed on as typed.
    submits_ = submits.listen(components::InputTopBar::SUBMIT, [this, bar, submit = std::move(submit)](auto&) {
        const std::string text = bar->text().toStdString();
        // A blank name adds nothing, and the input keeps it and the keyboard.
        if (!model_ || platform::text::trimmed(text).empty())
            return;
        submit(text);
        bar->setText(QString());
    });
    return bar;
}

platform::ui::LayoutGroup* PickerScreen::addContentGroup()
{
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    const double padding = getStyle("contentPadding").number(0);
    column->setPaddingLeft(padding);
    column->setPaddingRight(padding);
    column->setPaddingTop(padding);
    column->setPaddingBottom(padding);
    column->setGap(getStyle("contentGap").number(0));
    auto group = std::make_unique<platform::ui::LayoutGroup>();
    group->setLayout(std::move(column));
    group->setPercentWidth(100);
    group->setPercentHeight(100);
    return addElement(std::move(group));
}

void PickerScreen::dropFocus()
{
    platform::ui::Stage* shownOn = stage();
    if (!shownOn || !shownOn->focus())
        return;
    // Walks up from the focused object, since the focus may sit on a part deep inside a control;
    // focus held outside this screen is left alone.
    for (const platform::ui::DisplayObject* holder = shownOn->focus(); holder; holder = holder->displayParent())
        if (holder == this) {
            shownOn->setFocus(nullptr);
            return;
        }
}

void PickerScreen::createChildren()
{
    LayoutGroup::createChildren();
    // Added first so that it lies behind the bar and the controls.
    background_ = addChild(std::make_unique<platform::ui::Shape>());
    auto bar = std::make_unique<components::raw::TopBarEdit>();
    bar->setTitle(title_);
    bar->setPercentWidth(100);
    topBar_ = addElement(std::move(bar));
    platform::events::EventDispatcher& buttons = *topBar_;
    doneTaps_ = buttons.listen(components::raw::TopBarBase::DONE, [this](platform::events::Event&) { done(); });
    cancelTaps_ = buttons.listen(components::raw::TopBarBase::CANCEL, [this](platform::events::Event&) { cancel(); });
    createContent();
    // Set only after createContent, because showModel implementations use it to tell whether their
    // controls exist.
    created_ = true;
    if (model_)
        showModel();
}

void PickerScreen::updateDisplayList(double width, double height)
{
    LayoutGroup::updateDisplayList(width, height);
    if (!background_)
        return;
    auto& paper = background_->graphics();
    paper.clear();
    paper.beginFill(getStyle("backgroundColor").color(0xFFFFFF));
    paper.drawRect(0, 0, width, height);
    paper.endFill();
}

} // namespace tivora::ui::views
