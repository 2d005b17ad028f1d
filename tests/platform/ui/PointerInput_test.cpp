/*
 * Plays presses, moves, releases and wheel turns on a stage and checks which events come out, in
 * what order and from which object. The fixture puts two buttons into a panel; a test names the
 * event types it wants with record, drives stage.pointer() and compares log. The pointer remembers
 * what was pressed and what it was last over, so the order of calls within a test matters. The
 * last test sends mouse, touch and wheel events through a StageView instead and expects the same
 * kinds of events.
 */
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Shape.h"
#include "platform/ui/StageView.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::StageHarness;

// The two lists are kept apart because one move can cause both a mouseMove and several roll
// events, and a test about one kind should not have to spell out the other.
const std::vector<std::string> POINTER_TYPES = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE,
                                                MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE};
const std::vector<std::string> ROLL_TYPES = {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};

// Two square buttons, A at (0, 0) and B at (200, 0), 100 pixels a side, in a panel;
// the stage logs every pointer event of the types asked for as "type@target".
class PointerInputTest : public ::testing::Test
{
protected:
    StageHarness harness{160};
    Stage& stage = harness.stage();
    // These pointers own nothing: the objects are handed to their parents as unique_ptr, and the
    // pointers only reach them afterwards.
    DisplayObject* panel = nullptr;
    DisplayObject* a = nullptr;
    DisplayObject* b = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        auto owned = std::make_unique<DisplayObject>();
        owned->setName("panel");
        panel = stage.content().addChild(std::move(owned));
        a = addButton("A", 0);
        b = addButton("B", 200);
    }

    // The button carries the name and the position, while a nameless Shape inside it carries the
    // drawing. The logs still name the button as the target, so a hit on the drawing counts for
    // the button. The square is drawn in the button's own coordinates and moves with it: B at x =
    // 200 covers 200 to 300.
    DisplayObject* addButton(const std::string& name, double x)
    {
        auto button = std::make_unique<DisplayObject>();
        button->setName(name);
        button->setPos(x, 0);
        auto face = std::make_unique<Shape>();
        face->graphics().beginFill(0x888888);
        face->graphics().drawRect(0, 0, 100, 100);
        face->graphics().endFill();
        button->addChild(std::move(face));
        return panel->addChild(std::move(button));
    }

    // Call this once per type in a test, as every further call adds listeners and would log each
    // event again.
    void record(const std::vector<std::string>& types)
    {
        for (const std::string& type : types) {
            auto note = [this](events::Event& e) {
                log.push_back(e.type + "@" + static_cast<DisplayObject*>(e.target)->name());
            };
            // Capturing on the stage hears an event on its way down to a deeper object, before
            // that object's own listeners run and whether or not the event bubbles.
            stage.addCaptureListener(type, note);
            // This one is for events aimed at the stage itself. Without the phase check a
            // mouseDown on A would be logged twice, once captured and once more as it bubbles up.
            stage.addEventListener(type, [note](events::Event& e) {
                if (e.eventPhase == events::Event::Phase::AtTarget)
                    note(e);
            });
        }
    }
};

// A covers x from 0 to 100 and B from 200 to 300, both down to y = 100. ON_NOTHING misses both but
// is still on the stage, while OUTSIDE lies left of it.
constexpr QPointF ON_A{50, 50};
constexpr QPointF ON_B{250, 50};
constexpr QPointF ON_NOTHING{150, 300};
constexpr QPointF OUTSIDE{-10, 50};

TEST_F(PointerInputTest, PressesReleasesAndClicks)
{
    struct Action
    {
        enum { Press, Move, Release } kind;
        QPointF at;
    };
    struct Case
    {
        const char* name;
        std::vector<Action> actions;
        std::vector<std::string> heard;
    };
    // A click follows the mouseUp only when press and release find the same object; where the
    // pointer went in between does not matter. The stage counts as such an object too, so pressing
    // and releasing on an empty spot is a click on the stage.
    const std::vector<Case> cases = {
        {"down and up on A", {{Action::Press, ON_A}, {Action::Release, ON_A}}, {"mouseDown@A", "mouseUp@A", "click@A"}},
        {"down on A, up on B", {{Action::Press, ON_A}, {Action::Release, ON_B}}, {"mouseDown@A", "mouseUp@B"}},
        {"down on A, up outside the stage",
         {{Action::Press, ON_A}, {Action::Release, OUTSIDE}},
         {"mouseDown@A", "releaseOutside@stage"}},
        {"out to B and back to A",
         {{Action::Press, ON_A}, {Action::Move, ON_B}, {Action::Move, ON_A}, {Action::Release, ON_A}},
         {"mouseDown@A", "mouseMove@B", "mouseMove@A", "mouseUp@A", "click@A"}},
        {"moves outside the stage are not heard",
         {{Action::Press, ON_A}, {Action::Move, OUTSIDE}, {Action::Release, ON_A}},
         {"mouseDown@A", "mouseUp@A", "click@A"}},
        {"where nothing is drawn",
         {{Action::Press, ON_NOTHING}, {Action::Release, ON_NOTHING}},
         {"mouseDown@stage", "mouseUp@stage", "click@stage"}},
    };
    record(POINTER_TYPES);
    for (const Case& c : cases) {
        // Only the log is cleared between cases. The pointer keeps its state, so each case has to
        // end with a release, or the next would start with the button held.
        log.clear();
        for (const Action& action : c.actions) {
            if (action.kind == Action::Press)
                stage.pointer().press(action.at);
            else if (action.kind == Action::Move)
                stage.pointer().move(action.at);
            else
                stage.pointer().release(action.at);
        }
        EXPECT_EQ(log, c.heard) << c.name;
    }
}

// Roll events follow the object under the pointer, pressed or not: out of what it
// leaves (innermost first), into what it enters (outermost first).
TEST_F(PointerInputTest, RollEventsDuringADrag)
{
    record(ROLL_TYPES);
    std::vector<bool> pressedDuringRoll;
    b->addEventListener(MouseEvent::ROLL_OVER, [&](events::Event& e) {
        auto& roll = events::as<MouseEvent>(e);
        pressedDuringRoll.push_back(roll.buttonDown);
        // For a rollOver the related object is the one the pointer came from, here A.
        EXPECT_EQ(roll.relatedObject, a);
    });
    // The pointer was over nothing before, so the whole chain down to A is entered, starting with
    // the stage.
    stage.pointer().move(ON_A);
    EXPECT_EQ(log, (std::vector<std::string>{"rollOver@stage", "rollOver@content", "rollOver@panel", "rollOver@A"}));
    log.clear();
    stage.pointer().press(ON_A);
    stage.pointer().move(ON_B);
    stage.pointer().move(ON_NOTHING);
    stage.pointer().release(ON_NOTHING);
    // From A to B the panel stays under the pointer, so only the buttons roll. From B to the empty
    // spot the panel and the content are left as well, but not the stage. Press and release add
    // nothing here, as the pointer does not move.
    EXPECT_EQ(log,
              (std::vector<std::string>{"rollOut@A", "rollOver@B", "rollOut@B", "rollOut@panel", "rollOut@content"}));
    // B is entered once, while the button is held, hence a single true.
    EXPECT_EQ(pressedDuringRoll, (std::vector<bool>{true}));
}

TEST_F(PointerInputTest, EventsCarryStageAndLocalPointsAndTheHandledMark)
{
    bool handledSeenByPanel = false;
    b->addEventListener(MouseEvent::MOUSE_DOWN, [&](events::Event& e) {
        auto& press = events::as<MouseEvent>(e);
        // B sits at x = 200, so the stage point (250, 30) is (50, 30) within B.
        EXPECT_EQ(press.stagePoint(), QPointF(250, 30));
        EXPECT_EQ(QPointF(press.localX, press.localY), QPointF(50, 30));
        press.handled = true;
    });
    // The press bubbles from B to the panel, which sees the mark B has set on it. Marking an event
    // as handled does not stop it.
    panel->addEventListener(MouseEvent::MOUSE_DOWN,
                            [&](events::Event& e) { handledSeenByPanel = events::as<MouseEvent>(e).handled; });
    stage.pointer().press(QPointF(250, 30));
    EXPECT_TRUE(handledSeenByPanel);
}

// A popup that closes itself as it is pressed: its release finds it gone.
TEST_F(PointerInputTest, ObjectRemovedDuringThePressGetsNoClick)
{
    record(POINTER_TYPES);
    // The removal happens while the press is being dispatched; the log already has mouseDown@A, as
    // the stage captured it before this listener ran.
    a->addEventListener(MouseEvent::MOUSE_DOWN, [&](events::Event&) { panel->removeChild(a); });
    stage.pointer().press(ON_A);
    stage.pointer().release(ON_A);
    // With A gone nothing is drawn at that point, so the release goes to the stage. That is not
    // the object that was pressed, so no click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@A", "mouseUp@stage"}));
}

// Behind a shield the stage hears the moves outside it too, as whoever follows a drag
// must; with every shield lowered, they go unheard again.
TEST_F(PointerInputTest, ShieldLetsTheStageHearMovesOutsideIt)
{
    record(POINTER_TYPES);
    stage.pointer().press(ON_A);
    {
        PointerInput::Shield first = stage.pointer().raiseShield();
        // Shields add up: lowering the first leaves the stage shielded by the second, which is
        // lowered by the end of the block and not by a call.
        PointerInput::Shield second = stage.pointer().raiseShield();
        first.lower();
        EXPECT_TRUE(stage.pointer().shielded());
        stage.pointer().move(OUTSIDE);
        // A shield does not hide the objects beneath it, so this move is still heard from B.
        stage.pointer().move(ON_B);
    }
    EXPECT_FALSE(stage.pointer().shielded());
    // This move leaves no entry in the log, and the release on A still makes a click: neither the
    // shields nor the moves have disturbed the press.
    stage.pointer().move(OUTSIDE);
    stage.pointer().release(ON_A);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@A", "mouseMove@stage", "mouseMove@B", "mouseUp@A", "click@A"}));
}

// A wheel step is 120 units of its angle, and smaller turns add up; the step bubbles
// from the object under the pointer, down (toward the user) negative.
TEST_F(PointerInputTest, WheelStepsFromTheObjectUnderThePointer)
{
    std::vector<std::string> steps;
    stage.addEventListener(MouseEvent::MOUSE_WHEEL, [&](events::Event& e) {
        auto& wheel = events::as<MouseEvent>(e);
        // Name and delta are joined without a separator, so "A-2" means two steps down over A.
        steps.push_back(static_cast<DisplayObject*>(e.target)->name() + std::to_string(wheel.delta));
    });
    // -240 / 120 gives two steps in a single event. The two turns of 60 over B make one step
    // together, sent with the second of them.
    stage.pointer().wheel(ON_A, -240);
    stage.pointer().wheel(ON_B, 60);
    stage.pointer().wheel(ON_B, 60);
    // Seven turns of -15 come to -105, which is short of a step, so nothing is added yet. The
    // eighth, further down, reaches -120 and sends the step.
    for (int i = 0; i < 7; ++i)
        stage.pointer().wheel(ON_NOTHING, -15);
    EXPECT_EQ(steps, (std::vector<std::string>{"A-2", "B1"}));
    stage.pointer().wheel(ON_NOTHING, -15);
    EXPECT_EQ(steps.back(), "stage-1");
}

// The same through the window: Qt's mouse events, and a finger, reach the stage.
TEST_F(PointerInputTest, WindowInputReachesTheStage)
{
    record(POINTER_TYPES);
    StageView view(stage);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 50));
    // The release is sent to the viewport at y = 700, below the stage's height of 480, and so
    // becomes a releaseOutside.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 700));
    EXPECT_EQ(log,
              (std::vector<std::string>{"mouseDown@A", "mouseUp@A", "click@A", "mouseDown@B", "releaseOutside@stage"}));

    log.clear();
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    // A touch sequence is sent when its temporary object ends with the statement, so press and
    // release need a statement each to arrive as two events.
    QTest::touchEvent(&view, finger.get()).press(0, QPoint(260, 60));
    QTest::touchEvent(&view, finger.get()).release(0, QPoint(260, 60));
    QCoreApplication::processEvents();
    // Only the first and the last entry are compared, which leaves open what the finger causes in
    // between. The size is asserted first, as reading an empty log would be undefined.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "mouseDown@B");
    EXPECT_EQ(log.back(), "click@B");

    int wheelSteps = 0;
    stage.addEventListener(MouseEvent::MOUSE_WHEEL,
                           [&](events::Event& e) { wheelSteps += events::as<MouseEvent>(e).delta; });
    QPoint at(50, 50);
    // The angle delta is -240, so two steps down are expected. The pixel delta is left empty.
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the steps can be compared without serving the event loop.
    QCoreApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(wheelSteps, -2);
}

} // namespace
} // namespace tivora::platform::ui
