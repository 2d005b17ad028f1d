#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "components/Text.h"
#include "components/raw/Button.h"
#include "core/BaseComponent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/TextInput.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/Switcher.h"
#include "widgets/callout/ErrorPopup.h"
#include "widgets/panels/WarningPanel.h"

namespace tivora::ui::views {

// The account panel: the sign-in form (heading, sign-in button or progress display,
// e-mail and password inputs with their error callouts), the sync block (title,
// switch, last-sync line), the unlink block (title, message, button) and, when asked
// for, the account-switch warning. It holds no account logic: it shows the state and
// texts it is given and announces what the user does.
//
// A property set before the children exist is stored and used when they are made;
// later it takes effect at once, except the progress texts (read at the next state
// display) and the error texts (applied only once the inputs exist).
//
// The progress display, the two blocks and the warning are made the first time they
// are needed and afterwards only shown and hidden (the warning added and removed), so
// the warning keeps its last choice and the switch its value.
//
// Styles: "titleStyle" (heading and block titles), "buttonStyle" (the raw style of
// both buttons), "inputStyle", "switcherStyle", "footerStyle" (last-sync line and
// unlink message), "progressLabelStyle", "background" with "slices" (the sign-in part
// and each block), the paddings and "gap".
//
// Announces, not bubbling: "login" (the sign-in button, or Enter in either input),
// "unlink" (the unlink button), "sync" (the switch changed: read `syncSelected`),
// "warning" (Continue of the warning: read `warningMergeOption`).
class TivoraSync : public core::BaseComponent
{
    TIVORA_STYLE_TYPE(TivoraSync, BaseComponent)

public:
    // The states, as the account presenter names them.
    static constexpr const char* LOGGED_OUT = "logOut";
    static constexpr const char* VALIDATING = "validating";
    static constexpr const char* LOGGED_IN = "logIn";
    static constexpr const char* LOGGED_IN_VALIDATING = "logInValidating";
    static constexpr const char* SYNCING = "syncing";

    static constexpr const char* LOGIN = "login";
    static constexpr const char* UNLINK = "unlink";
    static constexpr const char* SYNC = "sync";
    static constexpr const char* WARNING = "warning";

    static constexpr const char* SIGN_IN = "Sign In";
    static constexpr const char* UPDATE_LOGIN = "Update Login";
    static constexpr const char* EMAIL_PROMPT = "Email";
    static constexpr const char* PASSWORD_PROMPT = "Password";

    // The declaration the panel wears unless its owner names another.
    static constexpr const char* STYLE_NAME = "tivoraSync";

    TivoraSync();
    ~TivoraSync() override;

    const QString& currentState() const { return currentState_; }
    // Every assignment shows the state again, also an unchanged one.
    void setCurrentState(const QString& state);
    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    const QString& syncTitle() const { return syncTitle_; }
    void setSyncTitle(const QString& title);
    // The switch's own value once it exists.
    bool syncSelected() const;
    void setSyncSelected(bool selected);
    bool showWarning() const { return showWarning_; }
    void setShowWarning(bool show);
    const QString& unlinkTitle() const { return unlinkTitle_; }
    void setUnlinkTitle(const QString& title);
    const QString& unlinkLabel() const { return unlinkLabel_; }
    void setUnlinkLabel(const QString& label);
    const QString& unlinkMessage() const { return unlinkMessage_; }
    void setUnlinkMessage(const QString& message);
    const QString& lastSyncDateLabel() const { return lastSyncDateLabel_; }
    void setLastSyncDateLabel(const QString& label);
    const QString& progressLoginLabel() const { return progressLoginLabel_; }
    void setProgressLoginLabel(const QString& label) { progressLoginLabel_ = label; }
    const QString& progressLabel() const { return progressLabel_; }
    void setProgressLabel(const QString& label) { progressLabel_ = label; }
    // The input's current text once it exists.
    QString emailLabel() const;
    void setEmailLabel(const QString& text);
    QString passwordLabel() const;
    void setPasswordLabel(const QString& text);
    // The input's current error text; set before the inputs exist it is dropped.
    QString emailErrorString() const;
    void setEmailErrorString(const QString& error);
    QString passwordErrorString() const;
    void setPasswordErrorString(const QString& error);
    // What the password's callout shows under its error text (a link record shows as
    // a tappable line); set it before the error text it goes with.
    const widgets::ErrorData& passwordErrorData() const { return passwordPopup_.data; }
    void setPasswordErrorData(const widgets::ErrorData& data);
    // The warning's choice: true for merging the data (also before it exists).
    bool warningMergeOption() const;

    // The sign-in part only: its insets, the taller of heading and sign-in button, and
    // both inputs with a gap above each; the blocks and the warning are drawn below.
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    platform::ui::TextField* heading() const { return heading_; }
    components::raw::Button* signInButton() const { return signInButton_; }
    platform::ui::TextInput* emailInput() const { return emailInput_; }
    platform::ui::TextInput* passwordInput() const { return passwordInput_; }
    const widgets::ErrorPopup& emailPopup() const { return emailPopup_; }
    const widgets::ErrorPopup& passwordPopup() const { return passwordPopup_; }
    // The parts made on first need; none before.
    widgets::ProgressIndicator* progressIndicator() const { return progressIndicator_; }
    platform::ui::TextField* progressText() const { return progressText_; }
    widgets::WarningPanel* warningPanel() const { return warningPanel_; }

    // One of the two blocks below the sign-in part.
    struct Block
    {
        QPointer<platform::ui::DisplayObject> background;
        QPointer<platform::ui::TextField> title;
        QPointer<components::Text> footer;
        // The switch or the unlink button, at the block's right.
        QPointer<platform::ui::DisplayObject> control;

        bool made() const { return title != nullptr; }
        bool shown() const;
    };
    const Block& syncBlock() const { return syncBlock_; }
    const Block& unlinkBlock() const { return unlinkBlock_; }
    widgets::Switcher* syncSwitch() const;
    components::raw::Button* unlinkButton() const;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void showCurrentState();
    void showProgress(const QString& text);
    void hideProgress();
    void makeProgressDisplay();
    void makeSyncBlock();
    void makeUnlinkBlock();
    void setBlocksVisible(bool visible);
    void makeWarningPanel();
    void addWarningPanel();
    void removeWarningPanel();
    void keepWarningOnTop();

    std::unique_ptr<platform::ui::TextField> textFieldIn(const char* styleOfStyle) const;
    std::unique_ptr<components::Text> footerText(const QString& text) const;
    std::unique_ptr<components::raw::Button> button(const QString& label) const;
    std::unique_ptr<platform::ui::TextInput> input(const QString& prompt, const QString& text);
    void announce(const char* type);

    // The height of the heading's row and of the sign-in part.
    double topRowHeight() const;
    double signInHeight() const;
    void layoutTopRow(double width);
    double layoutBlock(const Block& block, const QString& title, double top, double width);
    // Both inputs measured now, so the panel is drawn whole inside one layout.
    void validateInputs() const;

    QString currentState_ = LOGGED_OUT;
    QString title_;
    QString syncTitle_ = "Enable Syncing";
    bool syncSelected_ = false;
    bool showWarning_ = false;
    QString unlinkTitle_ = "Unlink Account";
    QString unlinkLabel_ = "Unlink Now";
    QString unlinkMessage_ = "Unlink account will not delete your tasks.";
    QString lastSyncDateLabel_;
    QString progressLoginLabel_ = "Checking Login";
    QString progressLabel_ = "Syncing";
    QString emailLabel_;
    QString passwordLabel_;

    QPointer<platform::ui::TextField> heading_;
    QPointer<components::raw::Button> signInButton_;
    QPointer<platform::ui::TextInput> passwordInput_;
    QPointer<platform::ui::TextInput> emailInput_;
    widgets::ErrorPopup passwordPopup_;
    widgets::ErrorPopup emailPopup_;

    // The indicator is off the display list (here) while no progress state shows.
    QPointer<widgets::ProgressIndicator> progressIndicator_;
    std::unique_ptr<widgets::ProgressIndicator> parkedIndicator_;
    QPointer<platform::ui::TextField> progressText_;

    Block syncBlock_;
    Block unlinkBlock_;

    QPointer<widgets::WarningPanel> warningPanel_;
    std::unique_ptr<widgets::WarningPanel> parkedWarning_;

    platform::events::Subscription signInClicks_;
    platform::events::Subscription emailEnters_;
    platform::events::Subscription passwordEnters_;
    platform::events::Subscription switchChanges_;
    platform::events::Subscription unlinkClicks_;
    platform::events::Subscription warningConfirms_;
};

} // namespace tivora::ui::views
