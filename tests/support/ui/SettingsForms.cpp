#include "support/ui/SettingsForms.h"

#include <memory>

#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "support/ui/Finger.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/views/preferences/PreferencesShare.h"
#include "ui/views/preferences/SharePresenter.h"

namespace tivora::testing::ui {

namespace {

// Keeps a presenter on the stage, so that it goes with it.
template <typename P> class PresenterHolder final : public platform::ui::Shape
{
public:
    explicit PresenterHolder(platform::events::EventDispatcher& application) : presenter(application)
    {
        setVisible(false);
    }
    P presenter;
};

template <typename P> P* heldPresenter(StageHarness& harness)
{
    platform::ui::DisplayObject& content = harness.stage().content();
    for (int i = 0; i < content.numChildren(); ++i)
        if (auto* holder = dynamic_cast<PresenterHolder<P>*>(content.getChildAt(i)))
            return &holder->presenter;
    return nullptr;
}

template <typename P> P& presenterOf(StageHarness& harness)
{
    if (P* held = heldPresenter<P>(harness))
        return *held;
    harness.components();
    RawStyleSet::registerAll(harness);
    return harness.add(std::make_unique<PresenterHolder<P>>(harness.application()))->presenter;
}

void tap(StageHarness& harness, const platform::ui::DisplayObject& target)
{
    QPointF middle = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
    Finger finger(harness);
    finger.press(middle);
    finger.release(middle, 60);
    harness.advanceFrames(1);
}

} // namespace

views::SharePresenter* SettingsForms::sharePresenter(StageHarness& harness)
{
    return heldPresenter<views::SharePresenter>(harness);
}

views::PreferencesShare& SettingsForms::sharing(StageHarness& harness)
{
    views::SharePresenter& model = presenterOf<views::SharePresenter>(harness);
    auto screen = std::make_unique<views::PreferencesShare>();
    screen->setLayoutBoundsSize(harness.stage().stageWidth(), harness.stage().stageHeight());
    views::PreferencesShare& shown = *harness.add(std::move(screen));
    shown.setModel(&model);
    harness.advanceFrames(2);
    return shown;
}

views::PreferencesShare& SettingsForms::sharingWithError(StageHarness& harness)
{
    views::PreferencesShare& screen = sharing(harness);
    screen.share()->setEmailLabel("ann.miller@example.com");
    tap(harness, *screen.share()->saveButton());
    harness.advanceFrames(2);
    return screen;
}

} // namespace tivora::testing::ui
