/*
 * Lays out a form with two inputs, a label and a warning panel, then brings up three callouts over
 * it and returns plain pointers to the parts. The order in build matters: the panel is laid out
 * and tapped first, then the error strings open the two popups, and the drawn callout is opened
 * last. Popups and the drawn callout's home belong to an invisible keeper added to the stage
 * content, so they outlive the call to build. Sizes are written for 160 DPI and multiplied by the
 * density scale.
 */
#include "support/ui/CalloutScreen.h"

#include <memory>
#include <vector>

#include "platform/ui/Stage.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/ClassReference.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/ErrorPopup.h"
#include "widgets/callout/TooltipContainer.h"
#include "widgets/panels/WarningPanel.h"

namespace tivora::testing::ui {

namespace {

using platform::ui::StyleValue;

// Keeps the screen's error popups (plain objects) for as long as the screen stands.
class PopupKeeper : public platform::ui::DisplayObject
{
public:
    // Each popup has its own allocation, so a reference returned by attach stays valid when the
    // vector grows for the next one.
    std::vector<std::unique_ptr<widgets::ErrorPopup>> popups;
    // Where the drawn callout goes back when it closes.
    std::unique_ptr<widgets::TooltipContainer> drawnHome;
};

platform::ui::TextInput* addInput(platform::ui::Stage& stage, QRectF at, const QString& text)
{
    auto input = std::make_unique<platform::ui::TextInput>();
    input->setPos(at.topLeft());
    input->setWidth(at.width());
    input->setHeight(at.height());
    input->setText(text);
    return stage.content().addChild(std::move(input));
}

// Configures an error popup fully before tying it to the input through setSource, then hands it to
// the keeper. The returned reference is good for as long as the keeper lives.
widgets::ErrorPopup& attach(PopupKeeper& keeper, platform::ui::TextInput& input, int contentWidth)
{
    auto popup = std::make_unique<widgets::ErrorPopup>();
    popup->contentClass = platform::ui::ClassReference::of<widgets::ErrorContent>("ErrorContent");
    popup->popupStyle = "popupErrorSkin";
    popup->position = widgets::TooltipContainer::BOTTOM;
    popup->contentWidth = contentWidth;
    popup->setSource(&input);
    keeper.popups.push_back(std::move(popup));
    return *keeper.popups.back();
}

} // namespace

std::unique_ptr<widgets::WarningPanel> CalloutScreen::accountSwitchWarning()
{
    auto panel = std::make_unique<widgets::WarningPanel>();
    panel->titleText = "WARNING";
    panel->contentText = "You have signed in under a different account than what is currently being used. We need "
                         "to know how to handle your existing task data.";
    panel->mergeText = "<b>Merge the data</b> Keep all the records.";
    panel->freshText = "<b>Start fresh</b> Deletes all the old records";
    panel->labelButton = "Continue";
    return panel;
}

CalloutScreen::Parts CalloutScreen::build(StageHarness& harness)
{
    harness.components();
    platform::ui::Stage& stage = harness.stage();
    stage.setColor(0xF4F5F7);
    // 1 at 160 DPI and 2 at 320, so 36 * s is an input 36 or 72 pixels high.
    const double s = stage.densityClass() / 160.0;
    const double width = stage.stageWidth();
    Parts parts;
    auto* keeper = stage.content().addChild(std::make_unique<PopupKeeper>());

    // The e-mail input as wide as the form, its callout as wide as the input.
    parts.email = addInput(stage, QRectF(10 * s, 16 * s, width - 20 * s, 36 * s), "someone@example");
    // The width given is that of the content alone. On a stage 360 wide at 160 DPI the input is
    // 340 wide and the content 324, which leaves 16 for the callout around it; the cast drops any
    // fraction.
    widgets::ErrorPopup& email = attach(*keeper, *parts.email, static_cast<int>(width - 20 * s - 16 * s));
    // A short input at the right edge with a callout wider than it.
    parts.code = addInput(stage, QRectF(width - 110 * s, 126 * s, 100 * s, 36 * s), "12");
    // On a stage 360 wide at 160 DPI the input spans 250 to 350, so 200 of content starting at its
    // left edge would run to 450, well past the stage.
    widgets::ErrorPopup& code = attach(*keeper, *parts.code, static_cast<int>(200 * s));

    // A label that a drawn callout points at from below.
    auto label = std::make_unique<platform::ui::UIComponent>();
    label->setPos(20 * s, 236 * s);
    label->setWidth(120 * s);
    label->setHeight(24 * s);
    parts.label = stage.content().addChild(std::move(label));

    std::unique_ptr<widgets::WarningPanel> panel = accountSwitchWarning();
    panel->setPos(10 * s, 330 * s);
    panel->setWidth(width - 20 * s);
    panel->setHeight(290 * s);
    parts.panel = stage.content().addChild(std::move(panel));
    // The panel needs to be laid out before the position and size of its box are read for the tap.
    harness.advanceFrames(2);

    // "Start fresh" chosen by a tap, before the callouts open: a press outside them
    // would fade them out.
    QPointF fresh = parts.panel->freshBox()->localToGlobal(
        QPointF(parts.panel->freshBox()->width() / 2, parts.panel->freshBox()->height() / 2));
    // The pointer works in stage coordinates, hence the conversion of the box's centre above;
    // press and release at the same point make a tap.
    stage.pointer().press(fresh);
    stage.pointer().release(fresh);
    harness.advanceFrames(1);

    parts.email->setErrorString("Enter a whole e-mail address, such as someone@example.com");
    parts.code->setErrorString("The code has six digits");
    // The callouts are fetched only after these frames, once the error strings have had time to
    // open them.
    harness.advanceFrames(2);
    parts.emailCallout = email.callout();
    parts.codeCallout = code.callout();

    auto words = std::make_unique<widgets::ErrorContent>();
    words->setWidth(180 * s);
    words->setText("Drag a task onto a day to schedule it");
    words->setStyle("color", StyleValue::rgb(0x1F2933));
    auto drawn =
        std::make_unique<widgets::TooltipContainer>(parts.label, std::move(words), widgets::TooltipContainer::BOTTOM);
    // Three colours make the gradient, running from white at the top to the strongest blue at the
    // bottom, given the angle set below.
    drawn->setStyle("backgroundColor", std::vector<StyleValue>{StyleValue::rgb(0xFFFFFF), StyleValue::rgb(0xDCEBFA),
                                                               StyleValue::rgb(0x70B2EE)});
    drawn->setStyle("backgroundAlpha", 1);
    // A quarter turn, top to bottom.
    drawn->setStyle("backgroundAngle", 1.5707963267948966);
    drawn->setStyle("cornerRadius", 8 * s);
    drawn->setStyle("borderThickness", 1 * s);
    drawn->setStyle("borderColor", StyleValue::rgb(0x2B6CB0));
    drawn->setStyle("paddingLeft", 8 * s);
    drawn->setStyle("paddingRight", 8 * s);
    drawn->setStyle("paddingTop", 6 * s);
    drawn->setStyle("paddingBottom", 6 * s);
    drawn->setStyle("tipWidth", 15 * s);
    drawn->setStyle("shadowAlpha", 0.3);
    // Taken before the move on the next line, which leaves drawn empty.
    parts.drawnCallout = drawn.get();
    keeper->drawnHome = std::move(drawn);
    // The keeper's own member is passed rather than a local, because the callout returns there on
    // closing, which can happen after build has ended.
    widgets::TooltipContainer::open(keeper->drawnHome);
    harness.advanceFrames(3);
    return parts;
}

} // namespace tivora::testing::ui
