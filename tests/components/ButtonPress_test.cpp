#include <QPointF>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/raw/Button.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::ui::MouseEvent;

enum class Mode { Push, Toggle, CheckBox };

// The two families, made as the app makes them: the sheet-styled buttons on the app's
// style sheet, the raw ones with the dark picture button's style object.
struct SheetStyled
{
    using Made = SimpleButton;
    static constexpr const char* name = "SheetStyled";
    static void prepare(testing::ui::StageHarness& harness) { harness.components(); }
    static std::unique_ptr<SimpleButton> make(Mode mode)
    {
        std::unique_ptr<SimpleButton> button;
        if (mode == Mode::CheckBox)
            button = std::make_unique<CheckBox>();
        else
            button = std::make_unique<Button>(mode == Mode::Toggle);
        // Presses land on the button wherever its pictures are.
        button->setStyle("drawHitArea", true);
        return button;
    }
};

struct Raw
{
    using Made = raw::Button;
    static constexpr const char* name = "Raw";
    static void prepare(testing::ui::StageHarness& harness) { testing::ui::RawStyleSet::registerAll(harness); }
    static std::unique_ptr<raw::Button> make(Mode mode)
    {
        auto button = std::make_unique<raw::Button>("blackButton", mode != Mode::Push);
        if (mode == Mode::CheckBox)
            button->listenMouseUpOutside = false;
        return button;
    }
};

// A button on a real stage, pressed and lifted through the stage's pointer; what it
// announces on itself is written down in order, after its own listeners.
template <typename Family> class ButtonPress : public ::testing::Test
{
protected:
    using Made = typename Family::Made;

    ButtonPress() { Family::prepare(harness); }

    Made* place(Mode mode, QPointF at = {20, 40})
    {
        Made* button = harness.add(Family::make(mode));
        button->setLayoutBoundsPosition(at.x(), at.y());
        button->setLayoutBoundsSize(80, 40);
        for (const char* type : {"release", "change", "click", "enabledChanged"})
            button->addEventListener(type, [this, type, button](platform::events::Event&) {
                sent.push_back(type);
                selectedAtEvent.push_back(button->selected());
            });
        return button;
    }
    QPointF middleOf(const Made& button) const
    {
        return button.mapToScene(QPointF(button.getLayoutBoundsWidth() / 2, button.getLayoutBoundsHeight() / 2));
    }
    std::string sentText() const
    {
        std::string text;
        for (const std::string& type : sent)
            text += (text.empty() ? "" : ",") + type;
        return text;
    }

    testing::ui::StageHarness harness{160};
    std::vector<std::string> sent;
    std::vector<bool> selectedAtEvent;
};

using Families = ::testing::Types<SheetStyled, Raw>;
class FamilyNames
{
public:
    template <typename T> static std::string GetName(int) { return T::name; }
};
TYPED_TEST_SUITE(ButtonPress, Families, FamilyNames);

enum class Lift { OnButton, OnStage, OnOtherButton, OutsideTheApp };

struct PressCase
{
    const char* name;
    Mode mode;
    bool startSelected;
    Lift lift;
    const char* whilePressed;
    const char* afterwards;
    bool selectedAfterwards;
    const char* sent;
};

// The state machine of both families: a press shows the pressed state; a finger-up on
// the button, or anywhere when the button counts those, releases it (a click only
// follows on the button itself); a check box's finger-up elsewhere only restores it.
const std::vector<PressCase>& pressCases()
{
    static const std::vector<PressCase> cases = {
        {"push tap", Mode::Push, false, Lift::OnButton, "down", "up", false, "release,click"},
        {"push tap while selected", Mode::Push, true, Lift::OnButton, "downSelected", "selected", true,
         "release,click"},
        {"toggle on", Mode::Toggle, false, Lift::OnButton, "down", "selected", true, "change,click"},
        {"toggle off", Mode::Toggle, true, Lift::OnButton, "downSelected", "up", false, "change,click"},
        {"push lifted on the stage", Mode::Push, false, Lift::OnStage, "down", "up", false, "release"},
        {"push lifted on another button", Mode::Push, false, Lift::OnOtherButton, "down", "up", false, "release"},
        {"push lifted outside the app", Mode::Push, false, Lift::OutsideTheApp, "down", "up", false, "release"},
        {"toggle lifted on the stage", Mode::Toggle, false, Lift::OnStage, "down", "selected", true, "change"},
        {"toggle off lifted outside the app", Mode::Toggle, true, Lift::OutsideTheApp, "downSelected", "up", false,
         "change"},
        {"check box tap", Mode::CheckBox, false, Lift::OnButton, "down", "selected", true, "change,click"},
        {"check box lifted beside it", Mode::CheckBox, false, Lift::OnStage, "down", "up", false, ""},
        {"check box lifted on another button", Mode::CheckBox, true, Lift::OnOtherButton, "downSelected", "selected",
         true, ""},
        {"check box lifted outside the app", Mode::CheckBox, true, Lift::OutsideTheApp, "downSelected", "selected",
         true, ""},
    };
    return cases;
}

TYPED_TEST(ButtonPress, StateMachineOfPushToggleAndCheckBox)
{
    for (const PressCase& c : pressCases()) {
        SCOPED_TRACE(c.name);
        this->sent.clear();
        auto* button = this->place(c.mode);
        auto* other = this->place(Mode::Push, {20, 200});
        if (c.startSelected)
            button->setSelected(true);
        EXPECT_EQ(button->currentCSSState(), c.startSelected ? "selected" : "up");
        EXPECT_EQ(this->sentText(), "") << "setting selected sends nothing";

        platform::ui::PointerInput& pointer = this->harness.stage().pointer();
        pointer.press(this->middleOf(*button));
        EXPECT_EQ(button->currentCSSState(), c.whilePressed);
        EXPECT_TRUE(button->mouseCaptured());

        QPointF lift = this->middleOf(*button);
        if (c.lift == Lift::OnStage)
            lift = {300, 400};
        else if (c.lift == Lift::OnOtherButton)
            lift = this->middleOf(*other);
        else if (c.lift == Lift::OutsideTheApp)
            lift = {-20, -20};
        if (c.lift == Lift::OnOtherButton) {
            ASSERT_EQ(this->harness.stage().hitTest(lift), other);
        }
        pointer.release(lift);

        EXPECT_EQ(button->currentCSSState(), c.afterwards);
        EXPECT_EQ(button->selected(), c.selectedAfterwards);
        EXPECT_FALSE(button->mouseCaptured());
        EXPECT_EQ(this->sentText(), c.sent);
        EXPECT_EQ(other->currentCSSState(), "up") << "the other button takes nothing";

        // Nothing is heard any more once the press ended.
        this->sent.clear();
        pointer.press({300, 400});
        pointer.release({300, 400});
        EXPECT_EQ(this->sentText(), "");
        this->harness.stage().content().removeChild(button);
        this->harness.stage().content().removeChild(other);
    }
}

// A toggle's "change" comes before the click of the same tap, so a listener of the
// click reads the new selection.
TYPED_TEST(ButtonPress, ChangeComesBeforeTheClick)
{
    auto* toggle = this->place(Mode::Toggle);
    platform::ui::PointerInput& pointer = this->harness.stage().pointer();
    pointer.press(this->middleOf(*toggle));
    pointer.release(this->middleOf(*toggle));
    EXPECT_EQ(this->sentText(), "change,click");
    EXPECT_EQ(this->selectedAtEvent, (std::vector<bool>{true, true}));
}

// A disabled button shows its "enabled" look, takes presses without any pressed look
// or event, and keeps its click from every other listener, on it or above it.
TYPED_TEST(ButtonPress, DisabledButtonSendsNothingAndKeepsItsClick)
{
    auto* button = this->place(Mode::Push);
    int clicksAbove = 0;
    platform::events::Subscription above =
        this->harness.stage().listen(MouseEvent::CLICK, [&clicksAbove](platform::events::Event&) { ++clicksAbove; });

    button->setEnabled(false);
    EXPECT_EQ(button->currentCSSState(), "enabled");
    EXPECT_EQ(this->sentText(), "enabledChanged");
    this->sent.clear();

    platform::ui::PointerInput& pointer = this->harness.stage().pointer();
    pointer.press(this->middleOf(*button));
    EXPECT_EQ(button->currentCSSState(), "enabled");
    pointer.release(this->middleOf(*button));
    EXPECT_EQ(button->currentCSSState(), "enabled");
    EXPECT_EQ(this->sentText(), "");
    EXPECT_EQ(clicksAbove, 0);

    button->setEnabled(true);
    EXPECT_EQ(button->currentCSSState(), "up");
    pointer.press(this->middleOf(*button));
    pointer.release(this->middleOf(*button));
    EXPECT_EQ(this->sentText(), "enabledChanged,release,click");
    EXPECT_EQ(clicksAbove, 1);
}

// Every set of `enabled` announces itself, also one that changes nothing; a selected
// toggle comes back selected.
TYPED_TEST(ButtonPress, EnabledChangedOnEverySet)
{
    auto* toggle = this->place(Mode::Toggle);
    toggle->setSelected(true);
    toggle->setEnabled(true);
    toggle->setEnabled(true);
    EXPECT_EQ(this->sentText(), "enabledChanged,enabledChanged");
    toggle->setEnabled(false);
    EXPECT_EQ(toggle->currentCSSState(), "enabled");
    toggle->setEnabled(true);
    EXPECT_EQ(toggle->currentCSSState(), "selected");
}

// A press that reaches the button already marked as handled (an enclosing control took
// it) leaves the button as it is: no pressed look, no release.
TYPED_TEST(ButtonPress, PressMarkedAsHandledIsIgnored)
{
    auto* button = this->place(Mode::Push);
    platform::events::Subscription taker =
        this->harness.stage().listenCapture(MouseEvent::MOUSE_DOWN, [](platform::events::Event& event) {
            platform::events::as<MouseEvent>(event).handled = true;
        });
    platform::ui::PointerInput& pointer = this->harness.stage().pointer();
    pointer.press(this->middleOf(*button));
    EXPECT_EQ(button->currentCSSState(), "up");
    EXPECT_FALSE(button->mouseCaptured());
    pointer.release(this->middleOf(*button));
    EXPECT_EQ(this->sentText(), "click");
}

// A press the button takes is marked, so that a control around it leaves it alone.
TYPED_TEST(ButtonPress, PressTakenIsMarkedAsHandled)
{
    auto* button = this->place(Mode::Push);
    bool handledAbove = false;
    platform::events::Subscription above =
        this->harness.stage().listen(MouseEvent::MOUSE_DOWN, [&handledAbove](platform::events::Event& event) {
            handledAbove = platform::events::as<MouseEvent>(event).handled;
        });
    this->harness.stage().pointer().press(this->middleOf(*button));
    EXPECT_TRUE(handledAbove);
    this->harness.stage().pointer().release(this->middleOf(*button));
}

} // namespace
} // namespace tivora::components
