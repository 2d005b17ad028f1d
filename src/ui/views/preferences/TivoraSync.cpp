/*
 * Draws the account panel for one of five states and announces what the user does in it, leaving
 * the checks to its listener. A table maps each state to a button or progress text and to the
 * visibility of the sync and unlink blocks. Those blocks, the progress display and the warning are
 * made on first need and then kept. The spinner and the warning move between the display list and
 * an owning "parked" pointer. The layout runs from the top down, each part starting from the
 * bottom edge of the one before.
 */
#include "ui/views/preferences/TivoraSync.h"

#include <algorithm>
#include <cmath>

#include "core/ElementSizing.h"
#include "core/TextUtil.h"
#include "platform/ui/MouseEvent.h"

namespace tivora::ui::views {

namespace {

using platform::ui::TextInput;

// What each state shows: a progress text in place of the sign-in button (none: the
// button), and whether the two blocks show.
enum class Progress { None, Login, Sync };

// The label is null in the rows with a progress text; showCurrentState reads it only in the branch
// without one, and a new row must keep to that.
struct StateLook
{
    const char* state;
    Progress progress;
    bool blocks;
    // The sign-in button's label where it shows.
    const char* buttonLabel;
};

// The first row doubles as the look for unknown states, so signed out has to stay first. A new
// state needs a row here to get a look of its own.
constexpr StateLook LOOKS[] = {
    {TivoraSync::LOGGED_OUT, Progress::None, false, TivoraSync::SIGN_IN},
    {TivoraSync::VALIDATING, Progress::Login, false, nullptr},
    {TivoraSync::LOGGED_IN, Progress::None, true, TivoraSync::UPDATE_LOGIN},
    {TivoraSync::LOGGED_IN_VALIDATING, Progress::Login, true, nullptr},
    {TivoraSync::SYNCING, Progress::Sync, true, nullptr},
};

// An unknown state shows as signed out.
const StateLook& lookOf(const QString& state)
{
    for (const StateLook& look : LOOKS)
        if (state == look.state)
            return look;
    return LOOKS[0];
}

// The warning's words; its look comes from its own declaration.
constexpr const char* WARNING_TITLE = "WARNING";
constexpr const char* WARNING_TEXT = "You have signed in under a different account than what is currently being used. "
                                     "We need to know how to handle your existing task data.";
constexpr const char* WARNING_MERGE = "<b>Merge the data</b> Keep all the records.";
constexpr const char* WARNING_FRESH = "<b>Start fresh</b> Deletes all the old records";
constexpr const char* WARNING_BUTTON = "Continue";

// The widgets sheet's spinner.
constexpr const char* PROGRESS_INDICATOR_STYLE = "progressIndicator";

// The progress text stands this many gaps left of the spinner.
constexpr double PROGRESS_TEXT_GAPS = 1.5;

// Sizes in whole pixels, so that edges meet the insets exactly and the pictures are
// cut where they are placed.
double preferredWidthOf(const platform::ui::DisplayObject& element)
{
    // Elements that take part in the layout are asked for their preferred size, others for their
    // present one. Rounding goes up, so 40.2 becomes 41 and nothing is clipped by a fraction.
    if (const auto* layout = dynamic_cast<const platform::ui::ILayoutElement*>(&element))
        return std::ceil(layout->getPreferredBoundsWidth());
    return std::ceil(element.width());
}

double preferredHeightOf(const platform::ui::DisplayObject& element)
{
    if (const auto* layout = dynamic_cast<const platform::ui::ILayoutElement*>(&element))
        return std::ceil(layout->getPreferredBoundsHeight());
    return std::ceil(element.height());
}

// A one-line field showing `text`, cut with "..." to `room`.
void showCut(platform::ui::TextField& field, const QString& text, double room)
{
    // The whole text is set again first because the field may still hold a version cut for a
    // narrower panel; without this a title could not grow back when the room does.
    field.setText(text);
    // Dropping the fraction keeps the cut text inside the room: 99.7 allows 99. A negative room
    // counts as 0.
    if (field.width() > room)
        core::TextUtil::adjustTextSize(field, static_cast<int>(std::max(0.0, room)));
}

} // namespace

// The title can stand for the whole block because setBlocksVisible switches the parts of a block
// together.
bool TivoraSync::Block::shown() const
{
    return made() && title->isVisible();
}

TivoraSync::TivoraSync()
{
    setStyleName(platform::ui::StyleName(STYLE_NAME));
}

TivoraSync::~TivoraSync() = default;

// Properties.

void TivoraSync::setCurrentState(const QString& state)
{
    // Before creation the state is only kept, since showCurrentState needs the sign-in button;
    // createChildren ends by showing the kept state.
    currentState_ = state;
    if (creationComplete())
        showCurrentState();
}

void TivoraSync::setTitle(const QString& title)
{
    title_ = title;
    if (heading_) {
        // The heading takes the full title here, and the layout requested next cuts it to the room
        // left beside the button or progress display.
        heading_->setText(title_);
        invalidateDisplayList();
    }
}

void TivoraSync::setSyncTitle(const QString& title)
{
    syncTitle_ = title;
    if (syncBlock_.made()) {
        syncBlock_.title->setText(syncTitle_);
        invalidateDisplayList();
    }
}

// Once the switch exists it holds the truth, because a user's tap does not change syncSelected_.
// The stored value serves to start the switch in makeSyncBlock.
bool TivoraSync::syncSelected() const
{
    if (widgets::Switcher* toggle = syncSwitch())
        return toggle->selected();
    return syncSelected_;
}

void TivoraSync::setSyncSelected(bool selected)
{
    syncSelected_ = selected;
    if (widgets::Switcher* toggle = syncSwitch())
        toggle->setSelected(selected);
}

void TivoraSync::setShowWarning(bool show)
{
    // Before creation the wish is only noted, and createChildren acts on it.
    showWarning_ = show;
    if (!creationComplete())
        return;
    if (show)
        addWarningPanel();
    else
        removeWarningPanel();
}

void TivoraSync::setUnlinkTitle(const QString& title)
{
    unlinkTitle_ = title;
    if (unlinkBlock_.made()) {
        unlinkBlock_.title->setText(unlinkTitle_);
        invalidateDisplayList();
    }
}

void TivoraSync::setUnlinkLabel(const QString& label)
{
    unlinkLabel_ = label;
    if (components::raw::Button* unlink = unlinkButton()) {
        unlink->setLabel(unlinkLabel_);
        invalidateDisplayList();
    }
}

void TivoraSync::setUnlinkMessage(const QString& message)
{
    unlinkMessage_ = message;
    if (unlinkBlock_.made()) {
        // The message may wrap to another number of lines, which moves everything that layoutBlock
        // centres, so a new layout is needed.
        unlinkBlock_.footer->setText(unlinkMessage_);
        invalidateDisplayList();
    }
}

void TivoraSync::setLastSyncDateLabel(const QString& label)
{
    lastSyncDateLabel_ = label;
    if (syncBlock_.made()) {
        // An empty label is allowed: layoutBlock then counts no height for the footer and centres
        // the title alone.
        syncBlock_.footer->setText(lastSyncDateLabel_);
        invalidateDisplayList();
    }
}

QString TivoraSync::emailLabel() const
{
    return emailInput_ ? emailInput_->text() : emailLabel_;
}

void TivoraSync::setEmailLabel(const QString& text)
{
    emailLabel_ = text;
    if (emailInput_)
        emailInput_->setText(text);
}

QString TivoraSync::passwordLabel() const
{
    return passwordInput_ ? passwordInput_->text() : passwordLabel_;
}

void TivoraSync::setPasswordLabel(const QString& text)
{
    passwordLabel_ = text;
    if (passwordInput_)
        passwordInput_->setText(text);
}

QString TivoraSync::emailErrorString() const
{
    return emailInput_ ? emailInput_->errorString() : QString();
}

// Unlike the input texts, an error is not stored for later; without an input the call has no
// effect.
void TivoraSync::setEmailErrorString(const QString& error)
{
    if (emailInput_)
        emailInput_->setErrorString(error);
}

QString TivoraSync::passwordErrorString() const
{
    return passwordInput_ ? passwordInput_->errorString() : QString();
}

void TivoraSync::setPasswordErrorString(const QString& error)
{
    if (passwordInput_)
        passwordInput_->setErrorString(error);
}

void TivoraSync::setPasswordErrorData(const widgets::ErrorData& data)
{
    passwordPopup_.data = data;
    // An open callout shows the new link at once; a closed one takes it when it opens.
    if (widgets::IErrorContent* content = passwordPopup_.errorContent())
        content->setData(data);
}

// The panel is on display, parked or not yet made. Parking keeps the object, so the user's choice
// survives hiding the warning; before there is a panel, merging is the default.
bool TivoraSync::warningMergeOption() const
{
    if (warningPanel_)
        return warningPanel_->mergeOption;
    return parkedWarning_ ? parkedWarning_->mergeOption : true;
}

// The blocks share one type and hold their control as a general display object, hence the cast.
// The result is null until makeSyncBlock has run, and callers test for that.
widgets::Switcher* TivoraSync::syncSwitch() const
{
    return dynamic_cast<widgets::Switcher*>(syncBlock_.control.data());
}

components::raw::Button* TivoraSync::unlinkButton() const
{
    return dynamic_cast<components::raw::Button*>(unlinkBlock_.control.data());
}

// Children.

void TivoraSync::createChildren()
{
    // Only the heading, the button and the two inputs are made in every state. The rest waits
    // until a state or the warning calls for it.
    BaseComponent::createChildren();
    std::unique_ptr<platform::ui::TextField> title = textFieldIn("titleStyle");
    title->setName("heading");
    title->setText(title_);
    heading_ = addChild(std::move(title));

    // This label is provisional; showCurrentState sets the one that fits the state.
    signInButton_ = addChild(button(SIGN_IN));
    signInButton_->setName("signIn");
    platform::events::EventDispatcher& signIn = *signInButton_;
    signInClicks_ =
        signIn.listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { announce(LOGIN); });

    // Added before the e-mail input although it stands below it: the order of children decides
    // what is drawn on top, while the positions come from updateDisplayList.
    passwordInput_ = addChild(input(PASSWORD_PROMPT, passwordLabel_));
    passwordInput_->setName("password");
    passwordInput_->setDisplayAsPassword(true);
    // Enter in either input announces the same login as the button, and does so even while a
    // progress text has replaced the button. The listener must cope with a repeated request.
    passwordEnters_ = passwordInput_->listen(TextInput::ENTER, [this](platform::events::Event&) { announce(LOGIN); });
    passwordPopup_.attachBelow(*passwordInput_);

    emailInput_ = addChild(input(EMAIL_PROMPT, emailLabel_));
    emailInput_->setName("email");
    emailEnters_ = emailInput_->listen(TextInput::ENTER, [this](platform::events::Event&) { announce(LOGIN); });
    emailPopup_.attachBelow(*emailInput_);

    // The warning is added first, and showCurrentState then raises it again if it makes the
    // blocks.
    if (showWarning_)
        addWarningPanel();
    showCurrentState();
}

// The lookup takes two steps: the panel's own style, such as "titleStyle", gives the name of
// another style, and that one formats the field. With the mouse disabled the text is no target for
// taps.
std::unique_ptr<platform::ui::TextField> TivoraSync::textFieldIn(const char* styleOfStyle) const
{
    std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(
        core::TextUtil::getStyleClient(getStyle(styleOfStyle).text().toStdString()));
    field->setMouseEnabled(false);
    return field;
}

// The footer can run over several lines, so it is a Text that layoutBlock gives a width and then
// asks for its height, not a one-line field to be cut.
std::unique_ptr<components::Text> TivoraSync::footerText(const QString& text) const
{
    auto footer = std::make_unique<components::Text>();
    footer->setStyleName(getStyle("footerStyle").text().toStdString());
    footer->setText(text);
    footer->setMouseEnabled(false);
    return footer;
}

std::unique_ptr<components::raw::Button> TivoraSync::button(const QString& label) const
{
    QString style = getStyle("buttonStyle").text();
    auto made = style.isEmpty() ? std::make_unique<components::raw::Button>()
                                : std::make_unique<components::raw::Button>(style.toStdString());
    made->setLabel(label);
    return made;
}

std::unique_ptr<TextInput> TivoraSync::input(const QString& prompt, const QString& text)
{
    auto made = std::make_unique<TextInput>();
    QString style = getStyle("inputStyle").text();
    if (!style.isEmpty())
        made->setStyleName(style.toStdString());
    // Neither an address nor a password should have its first letter changed by the soft keyboard.
    made->setAutoCapitalize(false);
    made->setPrompt(prompt);
    made->setText(text);
    return made;
}

void TivoraSync::makeProgressDisplay()
{
    auto indicator = std::make_unique<widgets::ProgressIndicator>();
    indicator->setName("progress");
    indicator->setStyleName(platform::ui::StyleName(PROGRESS_INDICATOR_STYLE));
    // The indicator starts out parked, so showProgress puts it on display by the same path the
    // first time and later. progressIndicator_ points to it in both places, whereas
    // parkedIndicator_ is set only while it is off display.
    parkedIndicator_ = std::move(indicator);
    progressIndicator_ = parkedIndicator_.get();
    std::unique_ptr<platform::ui::TextField> text = textFieldIn("progressLabelStyle");
    text->setName("progressText");
    // The text, unlike the spinner, stays a child from here on and is merely hidden.
    progressText_ = addChild(std::move(text));
}

void TivoraSync::makeSyncBlock()
{
    // Made before the other parts so that they are drawn over it. The background may be missing,
    // and the code that uses it tests for that.
    syncBlock_.background = createElement("background");
    syncBlock_.title = addChild(textFieldIn("titleStyle"));
    syncBlock_.title->setText(syncTitle_);
    syncBlock_.footer = addChild(footerText(lastSyncDateLabel_));

    auto toggle = std::make_unique<widgets::Switcher>();
    toggle->setName("syncSwitch");
    toggle->setStyleName(getStyle("switcherStyle").text().toStdString());
    // The stored choice is applied before the listener below is attached, so this first setting is
    // not announced as a change by the user.
    toggle->setSelected(syncSelected_);
    widgets::Switcher* added = addChild(std::move(toggle));
    syncBlock_.control = added;
    platform::events::EventDispatcher& changes = *added;
    switchChanges_ = changes.listen(widgets::Switcher::CHANGE, [this](platform::events::Event&) { announce(SYNC); });
}

void TivoraSync::makeUnlinkBlock()
{
    unlinkBlock_.background = createElement("background");
    unlinkBlock_.title = addChild(textFieldIn("titleStyle"));
    unlinkBlock_.title->setText(unlinkTitle_);
    unlinkBlock_.footer = addChild(footerText(unlinkMessage_));

    // The button is styled like the sign-in button, through the same helper, and takes the label
    // stored so far.
    components::raw::Button* unlink = addChild(button(unlinkLabel_));
    unlink->setName("unlink");
    unlinkBlock_.control = unlink;
    platform::events::EventDispatcher& clicks = *unlink;
    unlinkClicks_ =
        clicks.listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { announce(UNLINK); });
}

void TivoraSync::makeWarningPanel()
{
    auto panel = std::make_unique<widgets::WarningPanel>();
    panel->setName("warning");
    panel->titleText = WARNING_TITLE;
    panel->contentText = WARNING_TEXT;
    panel->mergeText = WARNING_MERGE;
    panel->freshText = WARNING_FRESH;
    panel->labelButton = WARNING_BUTTON;
    // The listener is attached once, when the panel is made, and stays with it through later
    // hiding and showing.
    warningConfirms_ =
        panel->listen(widgets::WarningPanel::CHANGE, [this](platform::events::Event&) { announce(WARNING); });
    parkedWarning_ = std::move(panel);
}

// Calling this while the warning shows does nothing. Otherwise the ownership moves from
// parkedWarning_ to the display list, which leaves parkedWarning_ empty.
void TivoraSync::addWarningPanel()
{
    if (warningPanel_)
        return;
    if (!parkedWarning_)
        makeWarningPanel();
    warningPanel_ = addChild(std::move(parkedWarning_));
    invalidateDisplayList();
}

void TivoraSync::removeWarningPanel()
{
    if (!warningPanel_)
        return;
    std::unique_ptr<platform::ui::DisplayObject> out = removeChild(warningPanel_);
    // removeChild gives the panel back as a general display object. The cast relies on
    // warningPanel_ pointing to nothing but a WarningPanel, and release hands over the ownership
    // without destroying it.
    parkedWarning_.reset(static_cast<widgets::WarningPanel*>(out.release()));
    // The parked panel lives on, so the pointer must be cleared here; it is what tells the other
    // methods whether the warning is on display.
    warningPanel_ = nullptr;
}

void TivoraSync::keepWarningOnTop()
{
    // It lies over the blocks, which may be made after it.
    if (warningPanel_)
        setChildIndex(warningPanel_, numChildren() - 1);
}

void TivoraSync::announce(const char* type)
{
    platform::events::Event announced(type);
    dispatchEvent(announced);
}

// The state display.

void TivoraSync::showCurrentState()
{
    const StateLook& look = lookOf(currentState_);
    switch (look.progress) {
    case Progress::None:
        // The progress display goes before the button returns, since both use the right end of the
        // top row.
        hideProgress();
        signInButton_->setLabel(look.buttonLabel);
        signInButton_->setVisible(true);
        break;
    case Progress::Login:
        showProgress(progressLoginLabel_);
        break;
    case Progress::Sync:
        showProgress(progressLabel_);
        break;
    }
    // The two blocks are made together, so testing one is enough. They come into being with the
    // first signed-in or syncing state; a panel that stays signed out never builds them.
    if (look.blocks && !syncBlock_.made()) {
        makeSyncBlock();
        makeUnlinkBlock();
        keepWarningOnTop();
    }
    // This also runs after a sign-out, where blocks made earlier are hidden rather than destroyed
    // and keep their texts and switch.
    setBlocksVisible(look.blocks);
    invalidateDisplayList();
    invalidateParentSizeAndDisplayList();
}

void TivoraSync::showProgress(const QString& text)
{
    signInButton_->setVisible(false);
    if (!progressIndicator_)
        makeProgressDisplay();
    // A filled parked pointer means the spinner is off display. Going from "logInValidating" to
    // "syncing" finds it empty, so the spinner keeps its place and only the text changes.
    if (parkedIndicator_)
        addChild(std::move(parkedIndicator_));
    progressIndicator_->setProgress(true);
    progressText_->setText(text);
    progressText_->setVisible(true);
}

// May be called at any time: before the first progress display there is nothing to hide, and a
// spinner that is already parked is not removed a second time.
void TivoraSync::hideProgress()
{
    if (!progressIndicator_)
        return;
    progressIndicator_->setProgress(false);
    if (!parkedIndicator_) {
        std::unique_ptr<platform::ui::DisplayObject> out = removeChild(progressIndicator_);
        // The spinner is kept for the next progress display; progressIndicator_ remains valid
        // because the object is the same.
        parkedIndicator_.reset(static_cast<widgets::ProgressIndicator*>(out.release()));
    }
    progressText_->setVisible(false);
}

void TivoraSync::setBlocksVisible(bool visible)
{
    // A block that has not been made is skipped, so hiding does not cause it to be built.
    for (const Block* block : {&syncBlock_, &unlinkBlock_}) {
        if (!block->made())
            continue;
        for (platform::ui::DisplayObject* part :
             {block->background.data(), static_cast<platform::ui::DisplayObject*>(block->title.data()),
              static_cast<platform::ui::DisplayObject*>(block->footer.data()), block->control.data()})
            if (part)
                part->setVisible(visible);
    }
}

// Layout.

void TivoraSync::validateInputs() const
{
    // Both the measuring and the layout read the inputs' preferred heights, which would be out of
    // date while a change of text, style or error waits for the next frame. Inputs with nothing
    // pending are left alone.
    for (TextInput* field : {emailInput_.data(), passwordInput_.data()})
        if (field && (field->invalidSize() || field->invalidProperties()))
            field->validateNow();
}

// The button counts even while it is hidden behind the progress display. The row therefore does
// not shrink when "Checking Login" replaces the button, and the inputs below keep their place.
double TivoraSync::topRowHeight() const
{
    double headingHeight = heading_ ? std::ceil(heading_->height()) : 0;
    double buttonHeight = signInButton_ ? preferredHeightOf(*signInButton_) : 0;
    return std::max(headingHeight, buttonHeight);
}

// Covers the sign-in part alone, not the blocks below it. With paddings of 10, a gap of 8, a top
// row of 40 and inputs of 50 it gives 10 + 40 + 10 + 58 + 58 = 176, which is also signInBottom in
// updateDisplayList.
double TivoraSync::signInHeight() const
{
    validateInputs();
    double height = paddingTop + topRowHeight() + paddingBottom;
    for (TextInput* field : {emailInput_.data(), passwordInput_.data()})
        if (field)
            height += gap + preferredHeightOf(*field);
    return height;
}

double TivoraSync::getPreferredBoundsHeight(bool) const
{
    // NaN means that no height was set from outside; a height that was set wins over the measured
    // one.
    return std::isnan(explicitHeight) ? signInHeight() : explicitHeight;
}

void TivoraSync::updateDisplayList(double width, double height)
{
    if (!heading_)
        return;
    // Must come before the heights are read below, or the inputs could be placed by sizes they no
    // longer have.
    validateInputs();
    const double innerWidth = width - paddingLeft - paddingRight;
    layoutTopRow(width);

    // The callouts' words are as wide as the panel less both insets twice.
    const int calloutWidth = static_cast<int>(std::max(0.0, width - 2.0 * (paddingLeft + paddingRight)));
    for (widgets::ErrorPopup* popup : {&emailPopup_, &passwordPopup_}) {
        popup->contentWidth = calloutWidth;
        // A callout that is already open has its content resized here, so that it follows a change
        // of the panel's width, such as a rotation.
        if (popup->callout())
            popup->callout()->content()->setWidth(calloutWidth);
    }
    double top = paddingTop + topRowHeight() + gap;
    for (TextInput* field : {emailInput_.data(), passwordInput_.data()}) {
        const double fieldHeight = preferredHeightOf(*field);
        field->setLayoutBoundsSize(innerWidth, fieldHeight);
        field->setLayoutBoundsPosition(paddingLeft, top);
        top += fieldHeight + gap;
    }
    // The loop adds a gap after the last input too, which is taken off again before the bottom
    // padding.
    const double signInBottom = top - gap + paddingBottom;
    if (background) {
        background->setPos(0, 0);
        setElementSize(*background, width, signInBottom);
    }

    // Testing the sync block covers both, as they are made and shown together. The unlink block
    // starts one gap below the bottom edge that the first call returns.
    if (syncBlock_.shown()) {
        double below = layoutBlock(syncBlock_, syncTitle_, signInBottom + gap, width);
        layoutBlock(unlinkBlock_, unlinkTitle_, below + gap, width);
    }
    if (warningPanel_) {
        // The warning covers the area of the blocks down to the panel's end and leaves the inputs
        // free. It stands in by a third of the left padding: with 30 and a width of 320 it runs
        // from 10 to 310.
        const double inset = paddingLeft / 3.0;
        warningPanel_->setLayoutBoundsPosition(inset, signInBottom);
        warningPanel_->setLayoutBoundsSize(width - 2 * inset, std::max(0.0, height - signInBottom));
    }
}

void TivoraSync::layoutTopRow(double width)
{
    const double rowHeight = topRowHeight();
    // This edge moves left as parts are placed, and what remains is the heading's. At width 320
    // with paddings and gap of 10, a button of 80 moves it from 310 to 230, so the heading gets
    // 230 - 10 - 10 = 210.
    double right = width - paddingRight;
    if (signInButton_->isVisible()) {
        double buttonWidth = preferredWidthOf(*signInButton_);
        double buttonHeight = preferredHeightOf(*signInButton_);
        signInButton_->setLayoutBoundsSize(buttonWidth, buttonHeight);
        signInButton_->setLayoutBoundsPosition(right - buttonWidth,
                                               std::round(paddingTop + (rowHeight - buttonHeight) / 2));
        right -= buttonWidth;
    } else if (progressIndicator_) {
        // The spinner turns about its own position, where its picture is centred.
        double spinnerWidth = preferredWidthOf(*progressIndicator_);
        progressIndicator_->setLayoutBoundsSize(spinnerWidth, preferredHeightOf(*progressIndicator_));
        // With the edge at 310 and a spinner 24 wide, the centre goes to 298 so that the picture
        // ends exactly at the inset.
        progressIndicator_->setPos(right - spinnerWidth / 2, std::round(paddingTop + rowHeight / 2));
        // Continuing that case with a gap of 10, the text ends at 310 - 24 - 15 = 271.
        right -= spinnerWidth + PROGRESS_TEXT_GAPS * gap;
        progressText_->setPos(std::round(right - progressText_->width()),
                              std::round(paddingTop + (rowHeight - progressText_->height()) / 2));
        right -= progressText_->width();
    }
    // Cut before it is placed, because setting and cutting the text may change the height used to
    // centre it.
    showCut(*heading_, title_, right - gap - paddingLeft);
    heading_->setPos(paddingLeft, std::round(paddingTop + (rowHeight - heading_->height()) / 2));
}

// Places the text at the left and the control at the right, each centred against the taller of the
// two, and returns the block's bottom edge. The block must have been made, since title, footer and
// control are used without a test.
double TivoraSync::layoutBlock(const Block& block, const QString& title, double top, double width)
{
    const double right = width - paddingRight;
    const double controlWidth = preferredWidthOf(*block.control);
    const double controlHeight = preferredHeightOf(*block.control);
    const double textRoom = right - controlWidth - gap - paddingLeft;
    showCut(*block.title, title, textRoom);
    // The width is given and the height left open, so the footer wraps to the room; only then does
    // its height below mean anything.
    block.footer->setLayoutBoundsSize(textRoom, NAN);
    // An empty footer counts as nothing. With a title of 20 and a control of 40, the title then
    // sits 10 below the content's top; a footer of 30 makes the text 50 high, and the control sits
    // 5 below instead.
    const double footerHeight = block.footer->text().isEmpty() ? 0 : block.footer->getLayoutBoundsHeight();
    const double textHeight = block.title->height() + footerHeight;
    const double contentHeight = std::max(textHeight, controlHeight);

    const double textTop = top + paddingTop + (contentHeight - textHeight) / 2;
    block.title->setPos(paddingLeft, std::round(textTop));
    block.footer->setPos(paddingLeft, std::round(textTop + block.title->height()));
    // The control is known here only as a display object, so its layout side has to be asked for;
    // a control without one would stay where it is.
    if (auto* control = dynamic_cast<platform::ui::ILayoutElement*>(block.control.data())) {
        control->setLayoutBoundsSize(controlWidth, controlHeight);
        control->setLayoutBoundsPosition(right - controlWidth,
                                         std::round(top + paddingTop + (contentHeight - controlHeight) / 2));
    }
    // Uses the content height rather than the last text position, so the bottom padding also holds
    // where the control is taller than the text.
    const double bottom = top + paddingTop + contentHeight + paddingBottom;
    if (block.background) {
        block.background->setPos(0, top);
        setElementSize(*block.background, width, bottom - top);
    }
    return bottom;
}

} // namespace tivora::ui::views
