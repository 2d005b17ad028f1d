/*
 * Puts the sharing and account screens on a stage and brings them into a chosen state by typing,
 * tapping and answering in place of the services. A presenter sits in an invisible holder among
 * the stage's children, where it is found again by type, so repeated calls share one presenter
 * while each adds a new screen. A screen is first added, given its presenter and run for two
 * frames; only then are its inner panels used. The account scenes add the user and sync state
 * next, and the scene's own action last.
 */
#include "support/ui/SettingsForms.h"

#include <QRgb>
#include <memory>
#include <string>

#include "events/RegisteredUserStateEvent.h"
#include "model/vos/User.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "support/ui/Finger.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/views/preferences/PreferencesShare.h"
#include "ui/views/preferences/PreferencesTivoraSync.h"
#include "ui/views/preferences/SharePresenter.h"
#include "ui/views/preferences/SyncPresenter.h"
#include "ui/views/preferences/TivoraSync.h"

namespace tivora::testing::ui {

namespace {

constexpr QRgb SETTINGS_SLATE = 0x3B3F47;

// Keeps a presenter on the stage, so that it goes with it.
template <typename P> class PresenterHolder final : public platform::ui::Shape
{
public:
    // Hidden, because the holder is on the stage only for its lifetime and has nothing to show.
    explicit PresenterHolder(platform::events::EventDispatcher& application) : presenter(application)
    {
        setVisible(false);
    }
    P presenter;
};

// Looks only at the direct children of the stage's content and tells holders apart by their
// template type. Gives null when no presenter of this type was made yet, so asking never creates
// one.
template <typename P> P* heldPresenter(StageHarness& harness)
{
    platform::ui::DisplayObject& content = harness.stage().content();
    for (int i = 0; i < content.numChildren(); ++i)
        if (auto* holder = dynamic_cast<PresenterHolder<P>*>(content.getChildAt(i)))
            return &holder->presenter;
    return nullptr;
}

// Returns the presenter already on the stage, or makes it. The components and the style set are
// prepared only on the second path, before the holder is added, so a screen should be created
// after this call.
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
    // Press and release share this one point, the target's middle in stage coordinates, so no
    // movement can turn the tap into a drag. The target has to be laid out, as its size is used
    // here.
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
    // Comes before the screen is made, because the first call also registers the styles the screen
    // is shown with.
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
    // The button can be tapped because sharing() has already run the frames that lay it out.
    tap(harness, *screen.share()->saveButton());
    harness.advanceFrames(2);
    return screen;
}

views::SyncPresenter* SettingsForms::syncPresenter(StageHarness& harness)
{
    return heldPresenter<views::SyncPresenter>(harness);
}

views::PreferencesTivoraSync& SettingsForms::account(StageHarness& harness, AccountScene scene)
{
    views::SyncPresenter& model = presenterOf<views::SyncPresenter>(harness);
    // The settings' slate, which the settings stack draws behind its screens.
    harness.stage().setColor(SETTINGS_SLATE);
    model.setRecoveryLink(std::string(RECOVERY_PAGE));
    auto screen = std::make_unique<views::PreferencesTivoraSync>();
    screen->setLayoutBoundsSize(harness.stage().stageWidth(), harness.stage().stageHeight());
    views::PreferencesTivoraSync& shown = *harness.add(std::move(screen));
    shown.setModel(&model);
    harness.advanceFrames(2);

    auto user = std::make_shared<model::User>();
    user->setId(std::string("u1"));
    // Four scenes remain signed in: SignedIn, UpdatingLogin, Syncing and Warning. In the other
    // three the user has an id but no address and no registration.
    const bool signedIn =
        scene != AccountScene::SignedOut && scene != AccountScene::Checking && scene != AccountScene::Refused;
    if (signedIn) {
        user->setEmail(std::string(ACCOUNT_ADDRESS));
        user->setIsRegistered(true);
        user->setRegisteredUserId(std::string("a1"));
    }
    // The user is handed over only when its fields are complete, so the presenter never sees it
    // half filled.
    model.setUser(user);
    model.setSyncEnabled(true);
    // A fixed local time, so that the pictures do not change with the day they are made.
    model.setSyncedOn(platform::date::fromLocalFields({2026, 3, 9, 21, 5, 0, 0}));
    model.setSyncStatus("sleeping");
    views::TivoraSync& panel = *shown.tivoraSync();
    // Fills only the inputs. The scenes call saveUserInfo themselves instead of tapping a button,
    // so the same login is given twice: once to be seen, once to be saved.
    auto typed = [&panel](const char* email, const char* password) {
        panel.emailInput()->setText(email);
        panel.passwordInput()->setText(password);
    };
    // Plays the service's reply by dispatching it on the application dispatcher that the presenter
    // was built with.
    auto answer = [&harness](const char* type, platform::async::Fault fault) {
        events::RegisteredUserStateEvent event(type);
        event.fault = std::move(fault);
        harness.application().dispatchEvent(event);
    };
    switch (scene) {
    case AccountScene::SignedOut:
    case AccountScene::SignedIn:
        break;
    // Both scenes save a login and send no answer, so the check stays open. What sets them apart
    // is the user above: unregistered for Checking, registered for UpdatingLogin.
    case AccountScene::Checking:
    case AccountScene::UpdatingLogin:
        typed(ACCOUNT_ADDRESS, "correct horse");
        model.saveUserInfo(ACCOUNT_ADDRESS, "correct horse");
        break;
    case AccountScene::Syncing:
        // Replaces the "sleeping" status that all scenes start from.
        model.setSyncStatus("syncing");
        break;
    case AccountScene::Warning:
        typed("ada.lovelace@example.org", "another horse");
        model.saveUserInfo("ada.lovelace@example.org", "another horse");
        // The answer follows the save, since it is the reply to that request; the fault's code
        // tells this case from a refused login.
        answer(events::RegisteredUserStateEvent::UPDATE_ERROR, {"SWITCH_ACCOUNT", "Switch account error", ""});
        break;
    case AccountScene::Refused:
        typed(ACCOUNT_ADDRESS, "wrong horse");
        model.saveUserInfo(ACCOUNT_ADDRESS, "wrong horse");
        answer(events::RegisteredUserStateEvent::VALIDATE_ERROR,
               {views::SyncPresenter::INVALID_LOGIN, "The email or password you entered is incorrect.", ""});
        break;
    }
    // Shared by all scenes, so that what the last step started has frames to show itself before
    // the picture is taken.
    harness.advanceFrames(30);
    return shown;
}

} // namespace tivora::testing::ui
