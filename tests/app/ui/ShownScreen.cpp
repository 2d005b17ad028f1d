/*
 * Reads the stage's object tree as a user would see it and plays touches on it. The finders go
 * through shownObjects, which walks the tree in drawing order and then drops objects whose centre
 * is cut off; those that return one object take the last match, the one drawn on top. The gestures
 * drive a Finger and end with settle, so the app has answered when they return. Results are not
 * cached: a pointer from a finder describes the screen at that moment and should be looked up
 * again after a gesture.
 */
#include "app/ui/ShownScreen.h"

#include <QRectF>
#include <algorithm>

#include <gtest/gtest.h>

#include "core/Component.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/IStyleClient.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"

namespace tivora::app::testing {

namespace {

using platform::ui::DisplayObject;

// Below this an object is a fading ghost, not something the user reads or touches.
constexpr double SHOWN_ALPHA = 0.05;
// Bounds what settle can finish: an animation that runs longer is still moving when the next
// lookup reads the screen.
constexpr int SETTLE_FRAMES = 94;
constexpr int TAP_MS = 60;
// 20 moves of 16 ms make a drag of 320 ms.
constexpr int SWIPE_MOVES = 20;
constexpr int SWIPE_MOVE_MS = 16;
// Held still this long, a drag ends without a throw.
constexpr int SWIPE_REST_MS = 300;

// Every object of `root`'s subtree a user may see, in drawing order: parents before
// their children, later children above earlier ones.
void collectVisible(DisplayObject& root, std::vector<DisplayObject*>& into)
{
    // Returning here drops the whole subtree, so a child of a hidden object is not looked at.
    if (!root.isVisible() || root.effectiveOpacity() < SHOWN_ALPHA)
        return;
    // Clipping is deliberately not tested here: a long list whose own centre is scrolled out of
    // view can still hold rows that are shown, so its children must be walked.
    into.push_back(&root);
    for (int i = 0; i < root.numChildren(); ++i)
        collectVisible(*root.getChildAt(i), into);
}

// Whether the object's centre lies on the stage and inside every clip above it.
bool centreUncut(const DisplayObject& object, const platform::ui::Stage& stage)
{
    const QPointF centre = ShownScreen::centreOf(object);
    // The centre decides, not the overlap: on a stage 320 wide, a box from 300 to 360 has its
    // centre at 330 and does not count as shown, though 20 of it can be seen.
    if (!QRectF(QPointF(0, 0), QSizeF(stage.size())).contains(centre))
        return false;
    // Starts at the object itself, so its own clip counts too. Clips are in their owner's
    // coordinates and must be mapped to the stage before they are compared with the centre.
    for (const DisplayObject* above = &object; above; above = above->displayParent())
        if (std::optional<QRectF> cut = above->clipRect())
            if (!above->mapRectToScene(*cut).contains(centre))
                return false;
    return true;
}

} // namespace

std::vector<DisplayObject*> ShownScreen::shownObjects() const
{
    std::vector<DisplayObject*> visible;
    collectVisible(harness_.stage(), visible);
    std::vector<DisplayObject*> found;
    for (DisplayObject* object : visible)
        if (centreUncut(*object, harness_.stage()))
            found.push_back(object);
    return found;
}

// Defined here rather than in the header because it is private and used only by the finders below.
template <typename Match> std::vector<DisplayObject*> ShownScreen::shown(Match match) const
{
    std::vector<DisplayObject*> found;
    for (DisplayObject* object : shownObjects())
        if (match(*object))
            found.push_back(object);
    return found;
}

QStringList ShownScreen::texts() const
{
    QStringList out;
    for (DisplayObject* object : shown([](const DisplayObject& o) { return o.kind() == DisplayObject::Kind::Text; })) {
        // The kind test above is what makes this cast valid. Trimming happens for this list alone:
        // a field holding " Today " is listed as "Today", but text("Today") does not find it.
        const QString text = static_cast<platform::ui::TextField*>(object)->text().trimmed();
        if (!text.isEmpty())
            out.push_back(text);
    }
    return out;
}

platform::ui::TextField* ShownScreen::text(const QString& text) const
{
    auto found = shown([&text](const DisplayObject& o) {
        return o.kind() == DisplayObject::Kind::Text && static_cast<const platform::ui::TextField&>(o).text() == text;
    });
    // Matches keep the drawing order, so the last one is on top.
    return found.empty() ? nullptr : static_cast<platform::ui::TextField*>(found.back());
}

platform::ui::TextField* ShownScreen::textContaining(const QString& part) const
{
    auto found = shown([&part](const DisplayObject& o) {
        return o.kind() == DisplayObject::Kind::Text &&
               static_cast<const platform::ui::TextField&>(o).text().contains(part);
    });
    return found.empty() ? nullptr : static_cast<platform::ui::TextField*>(found.back());
}

DisplayObject* ShownScreen::named(const std::string& name) const
{
    auto found = shown([&name](const DisplayObject& o) { return o.name() == name; });
    return found.empty() ? nullptr : found.back();
}

platform::ui::TextEditor* ShownScreen::input(const QString& prompt) const
{
    // The prompt is the editor's own, or a text its control shows over it.
    const platform::ui::TextField* shownPrompt = text(prompt);
    // When the prompt is not shown as a text of its own, shownPrompt is null and only the editor's
    // own prompt can match.
    auto found = shown([&prompt, shownPrompt](const DisplayObject& o) {
        if (o.kind() != DisplayObject::Kind::Input)
            return false;
        return static_cast<const platform::ui::TextEditor&>(o).prompt() == prompt ||
               (shownPrompt && sceneBox(o).contains(centreOf(*shownPrompt)));
    });
    return found.empty() ? nullptr : static_cast<platform::ui::TextEditor*>(found.back());
}

DisplayObject* ShownScreen::styled(const std::string& styleName) const
{
    auto found = shown([&styleName](const DisplayObject& o) {
        // A Component is judged by its single style name and goes no further; other style clients
        // may carry several names, and one equal name is enough.
        if (const auto* component = dynamic_cast<const core::Component*>(&o))
            return component->styleName() == styleName;
        if (const auto* client = dynamic_cast<const platform::ui::IStyleClient*>(&o)) {
            const std::vector<std::string> names = client->styleName().classNames();
            return std::find(names.begin(), names.end(), styleName) != names.end();
        }
        return false;
    });
    return found.empty() ? nullptr : found.back();
}

QRectF ShownScreen::sceneBox(const DisplayObject& object)
{
    return object.mapRectToScene(object.localBounds());
}

QPointF ShownScreen::centreOf(const DisplayObject& object)
{
    return sceneBox(object).center();
}

bool ShownScreen::tap(const DisplayObject& target)
{
    platform::ui::Stage& stage = harness_.stage();
    const QPointF centre = centreOf(target);
    DisplayObject* hit = platform::ui::hitTarget(stage, centre);
    // Either direction counts: touching a label may hit the button that holds it, and touching a
    // button may hit the label inside. The stage is ruled out because it contains every target.
    const bool reaches = hit && hit != &stage && (hit->containsObject(&target) || target.containsObject(hit));
    // The layers hold whole screens, so they would pass the containment test although the touch
    // met no control.
    const bool layer =
        hit == &stage.content() || hit == &stage.popups() || hit == &stage.frameworkPopups() || hit == &stage.splash();
    if (!reaches || layer) {
        ADD_FAILURE() << "the touch at (" << centre.x() << ", " << centre.y() << ") reaches \""
                      << (hit ? hit->name() : std::string()) << "\", not the control; shown: " << describe();
        return false;
    }
    ::tivora::testing::ui::Finger finger(harness_);
    finger.press(centre);
    finger.release(centre, TAP_MS);
    // Taken before settle, which moves the clock on by its frames.
    lastReleaseAt_ = harness_.loop().now();
    settle();
    return true;
}

void ShownScreen::swipe(QPointF from, QPointF by)
{
    ::tivora::testing::ui::Finger finger(harness_);
    finger.press(from);
    // The division is in floating point, so a drag of -200 moves by -10 at a time.
    finger.moveBy(by / SWIPE_MOVES, SWIPE_MOVES, SWIPE_MOVE_MS);
    // Already at the end point: this step adds the time held still that keeps the release from
    // becoming a throw.
    finger.moveTo(from + by, SWIPE_REST_MS);
    finger.release(from + by, SWIPE_MOVE_MS);
    settle();
}

bool ShownScreen::tap(const QString& text)
{
    // The parameter hides the finder of the same name, hence this->.
    platform::ui::TextField* shownText = this->text(text);
    if (!shownText) {
        ADD_FAILURE() << "no \"" << text.toStdString() << "\" is shown; shown: " << describe();
        return false;
    }
    return tap(*shownText);
}

void ShownScreen::settle()
{
    harness_.loop().runUntilIdle();
    harness_.advanceFrames(SETTLE_FRAMES);
    harness_.loop().runUntilIdle();
    // Two more frames let what the last answers changed reach the screen before it is read.
    harness_.advanceFrames(2);
}

// The condition is tried before a frame is spent, so one that already holds costs none, and once
// more after the last frame. It can run frames + 1 times and should have no side effects.
bool ShownScreen::waitFor(const std::function<bool()>& condition, int frames)
{
    for (int i = 0; i < frames; ++i) {
        harness_.loop().runUntilIdle();
        if (condition())
            return true;
        harness_.advanceFrames(1);
    }
    harness_.loop().runUntilIdle();
    return condition();
}

std::string ShownScreen::describe() const
{
    return "\"" + texts().join("\", \"").toStdString() + "\"";
}

} // namespace tivora::app::testing
