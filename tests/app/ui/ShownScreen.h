#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "platform/date/Clock.h"
#include "platform/ui/TextField.h"

namespace tivora::platform::ui {
class TextEditor;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {
class StageHarness;
} // namespace tivora::testing::ui

namespace tivora::app::testing {

// What a stage shows, read as a user reads it, and the touches a user makes on it: a
// control is found by the text it shows, the prompt of its input or its name, and is
// touched at its centre through the stage's hit test, never through the screen's own
// members. An object counts as shown when it and everything above it are visible, it
// is not (almost) transparent, and its centre lies on the stage inside every clip of
// the objects above it. Where several match, the one drawn on top wins.
class ShownScreen
{
public:
    explicit ShownScreen(::tivora::testing::ui::StageHarness& harness) : harness_(harness) {}

    // Every shown text, in drawing order, blanks left out.
    QStringList texts() const;
    // The shown text field that holds exactly `text`; none.
    platform::ui::TextField* text(const QString& text) const;
    // The shown text field whose text contains `part`; none.
    platform::ui::TextField* textContaining(const QString& part) const;
    // The shown object of that name; none.
    platform::ui::DisplayObject* named(const std::string& name) const;
    // The shown input whose prompt is `prompt`; none.
    platform::ui::TextEditor* input(const QString& prompt) const;
    // The shown component with that style name among its names (a button of the
    // sheet's); none.
    platform::ui::DisplayObject* styled(const std::string& styleName) const;
    // The shown object of class `T` on the line of the shown text `text` (its box
    // spans the text's middle from top to bottom), such as a row's box; none.
    template <typename T> T* besideText(const QString& text) const
    {
        const platform::ui::TextField* line = this->text(text);
        if (!line)
            return nullptr;
        const double middle = centreOf(*line).y();
        T* found = nullptr;
        for (platform::ui::DisplayObject* object : shownObjects())
            if (auto* typed = dynamic_cast<T*>(object)) {
                const QRectF box = sceneBox(*object);
                if (box.top() <= middle && middle <= box.bottom())
                    found = typed;
            }
        return found;
    }

    // The shown object of class `T` drawn on top for which `match` holds; none.
    template <typename T> T* shownOf(const std::function<bool(const T&)>& match = {}) const
    {
        T* found = nullptr;
        for (platform::ui::DisplayObject* object : shownObjects())
            if (auto* typed = dynamic_cast<T*>(object); typed && (!match || match(*typed)))
                found = typed;
        return found;
    }
    // Runs frames, and the answers that come meanwhile, until `condition` holds, at most
    // `frames` of them; whether it came to hold.
    bool waitFor(const std::function<bool()>& condition, int frames);

    // Every shown object, in drawing order: parents before their children, later
    // children above earlier ones.
    std::vector<platform::ui::DisplayObject*> shownObjects() const;
    // The object's box on the stage.
    static QRectF sceneBox(const platform::ui::DisplayObject& object);

    // Where the object's centre lies on the stage.
    static QPointF centreOf(const platform::ui::DisplayObject& object);
    // Touches the object's centre and lets the app answer (see settle). The test fails,
    // and nothing is touched, when the hit test there finds something else: an object
    // that neither holds the target nor lies in it (a cover, a popup, the bare stage).
    bool tap(const platform::ui::DisplayObject& target);
    // Taps the shown text, failing the test when there is none.
    bool tap(const QString& text);
    // Presses at `from`, drags by `by` in even steps over a third of a second, waits a
    // moment and lifts the finger (no throw), then settles.
    void swipe(QPointF from, QPointF by);
    // The wall clock when the last tap's finger left the screen.
    platform::date::TimePoint lastReleaseAt() const { return lastReleaseAt_; }
    // Runs the database's answers and the frames of every slide and tween on the way
    // (1.5 s of frames), then the answers those sent.
    void settle();

    // The shown texts in one line, for failure messages.
    std::string describe() const;

private:
    template <typename Match> std::vector<platform::ui::DisplayObject*> shown(Match match) const;

    ::tivora::testing::ui::StageHarness& harness_;
    platform::date::TimePoint lastReleaseAt_{};
};

} // namespace tivora::app::testing
