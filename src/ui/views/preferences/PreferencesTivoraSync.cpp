/*
 * Connects the account panel to its presenter. Panel events are turned into presenter calls
 * through subscriptions in actions_, made once in the constructor. Presenter events run small show
 * methods through subscriptions in values_, rebuilt by setModel(). Each show method reads the
 * current value back from the presenter, so the same methods serve for the first fill and for
 * later changes.
 */
#include "ui/views/preferences/PreferencesTivoraSync.h"

#include <QString>

#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/SyncPresenter.h"
#include "widgets/callout/IErrorContent.h"

namespace tivora::ui::views {

namespace {

// Qt reads the std::string as UTF-8.
QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

PreferencesTivoraSync::PreferencesTivoraSync()
{
    setLayout(screenColumn());
    topBar_ = addElement(backBar<components::raw::TopBarPreference>(TITLE, model_, back_));

    auto panel = std::make_unique<TivoraSync>();
    panel->setStyleName(TivoraSync::STYLE_NAME);
    panel->setTitle(HEADING);
    panel->setPercentWidth(100);
    panel->setPercentHeight(100);
    tivoraSync_ = addElement(std::move(panel));

    platform::events::EventDispatcher& panelEvents = *tivoraSync_;
    // Wraps each action in a listener that does nothing while there is no presenter. The listener
    // holds `call` by value and reaches the panel through the member, so it does not depend on
    // this constructor's locals after it returns.
    auto on = [this, &panelEvents](const char* type, auto call) {
        actions_.push_back(panelEvents.listen(type, [this, call](platform::events::Event&) {
            if (model_)
                call(*model_, *tivoraSync_);
        }));
    };
    on(TivoraSync::LOGIN, [](SyncPresenter& model, TivoraSync& panel) {
        model.saveUserInfo(panel.emailLabel().toStdString(), panel.passwordLabel().toStdString());
    });
    // The warning's answer sends the address and password again, together with the chosen merge
    // option, since the panel's inputs are the source of both.
    on(TivoraSync::WARNING, [](SyncPresenter& model, TivoraSync& panel) {
        model.confirmSaveUserInfo(panel.emailLabel().toStdString(), panel.passwordLabel().toStdString(),
                                  panel.warningMergeOption());
    });
    on(TivoraSync::UNLINK, [](SyncPresenter& model, TivoraSync&) { model.removeAccount(); });
    on(TivoraSync::SYNC, [](SyncPresenter& model, TivoraSync& panel) { model.changeSync(panel.syncSelected()); });
}

PreferencesTivoraSync::~PreferencesTivoraSync() = default;

void PreferencesTivoraSync::setModel(SyncPresenter* model)
{
    model_ = model;
    // Ends the following of the former presenter before the null check. The panel keeps the values
    // it last showed when the new model is null.
    values_.clear();
    if (!model_)
        return;
    platform::events::EventDispatcher& presenter = *model_;
    // The listener stores the method pointer by value, and the method uses model_ when the event
    // arrives. That is why model_ must be set before anything is followed.
    auto follow = [this, &presenter](const char* type, void (PreferencesTivoraSync::*show)()) {
        values_.push_back(presenter.listen(type, [this, show](platform::events::Event&) { (this->*show)(); }));
    };
    follow(SyncPresenter::STATE_CHANGED, &PreferencesTivoraSync::showState);
    follow(SyncPresenter::USER_CHANGED, &PreferencesTivoraSync::showEmail);
    follow(SyncPresenter::EMAIL_ERROR_STRING_CHANGED, &PreferencesTivoraSync::showEmailError);
    follow(SyncPresenter::PASSWORD_ERROR_STRING_CHANGED, &PreferencesTivoraSync::showPasswordCheck);
    follow(SyncPresenter::ERROR_STRING_CHANGED, &PreferencesTivoraSync::showRefusal);
    follow(SyncPresenter::SYNC_ENABLED_CHANGED, &PreferencesTivoraSync::showSyncEnabled);
    follow(SyncPresenter::SYNCED_ON_CHANGED, &PreferencesTivoraSync::showSyncedOn);
    follow(SyncPresenter::WARNING_VISIBLE_CHANGED, &PreferencesTivoraSync::showWarning);

    // First fill, as the events only report later changes. The password check is not called by
    // name here: showRefusal() falls back to it when there is no refusal, and calling it
    // afterwards would replace a refusal's message.
    showEmail();
    showSyncEnabled();
    showSyncedOn();
    showWarning();
    showState();
    showEmailError();
    showRefusal();
}

void PreferencesTivoraSync::showState()
{
    tivoraSync_->setCurrentState(text(model_->state()));
}

void PreferencesTivoraSync::showEmail()
{
    tivoraSync_->setEmailLabel(text(model_->email()));
}

void PreferencesTivoraSync::showEmailError()
{
    tivoraSync_->setEmailErrorString(text(model_->emailErrorString()));
}

// Shares one place in the panel with showRefusal(), so whichever runs last is what the user sees.
// The link data is reset first; without that, a link from an earlier refusal would stay beside a
// plain input error.
void PreferencesTivoraSync::showPasswordCheck()
{
    tivoraSync_->setPasswordErrorData(widgets::ErrorData());
    tivoraSync_->setPasswordErrorString(text(model_->passwordErrorString()));
}

void PreferencesTivoraSync::showRefusal()
{
    // A stored user row empties the message: the password's own check shows again.
    const std::string& refused = model_->errorString();
    if (refused.empty()) {
        showPasswordCheck();
        return;
    }
    // Stays at its default when the presenter offers no link, which also replaces the link of a
    // previous refusal.
    widgets::ErrorData data;
    if (const auto& link = model_->errorData())
        data = widgets::ErrorLink{text(link->text), text(link->link)};
    // The link goes with the text it belongs to: given first.
    tivoraSync_->setPasswordErrorData(data);
    tivoraSync_->setPasswordErrorString(text(refused));
}

void PreferencesTivoraSync::showSyncEnabled()
{
    tivoraSync_->setSyncSelected(model_->syncEnabled());
}

void PreferencesTivoraSync::showSyncedOn()
{
    tivoraSync_->setLastSyncDateLabel(text(model_->syncedOnString()));
}

void PreferencesTivoraSync::showWarning()
{
    tivoraSync_->setShowWarning(model_->warningVisible());
}

} // namespace tivora::ui::views
