#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::ui {

class Stage;
class UIComponent;

// Runs the components' passes once a frame, at the stage's validation before paint:
// every property pass top-down, every size pass bottom-up, every display pass
// top-down, and again while the passes ask for more (bounded, the rest waits for the
// next frame). Components off the stage wait until they are back. Then
// "updateComplete" for each component validated, and "creationComplete" for those
// validated for the first time.
class LayoutManager
{
public:
    static constexpr int MAX_ROUNDS = 50;

    explicit LayoutManager(Stage& stage);
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    void invalidateProperties(UIComponent& component);
    void invalidateSize(UIComponent& component);
    void invalidateDisplayList(UIComponent& component);
    // A newly created component, announced once it is first valid.
    void awaitCreationComplete(UIComponent& component);

    // Runs what waits now, whatever the frame.
    void validateNow();
    // Validates `root` and the components below it now, whether on a stage or not.
    static void validateTree(UIComponent& root);

    // The frames' validations that found work, since construction.
    int validations() const { return validations_; }

private:
    using Queue = std::vector<QPointer<UIComponent>>;

    enum class Pass { Properties, Size, Display };

    void schedule();
    void validate();
    // Work left after the last round waits for the next frame.
    void deferToNextFrame();
    bool anyQueued() const;
    // Runs the pass over what its queue holds, again while it fills.
    void drain(Queue& queue, Pass pass, Queue& validated);
    static bool waits(const UIComponent& component, Pass pass);
    static void run(UIComponent& component, Pass pass);
    static void completeCreation(Queue& candidates);
    static void announceUpdates(const Queue& validated);

    Stage& stage_;
    Queue properties_;
    Queue sizes_;
    Queue display_;
    Queue creating_;
    bool scheduled_ = false;
    bool validating_ = false;
    int validations_ = 0;
    events::Subscription nextFrame_;
    // Frames queued with the stage ask this first: the manager may be gone by then.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tivora::platform::ui
