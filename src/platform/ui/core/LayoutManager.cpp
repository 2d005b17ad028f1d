/*
 * Collects components that ask for validation and serves them in three passes: properties, sizes,
 * display lists. A request goes into its pass's queue and schedules one validation with the stage,
 * which drains the queues, announces the updates and then completes the creation of components
 * with nothing left to validate. The component's own flags decide whether a queued entry still
 * needs work. validateTree() runs the same passes at once on one subtree, going by those flags
 * instead of the queues.
 */
#include "platform/ui/core/LayoutManager.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Stage.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

namespace {

// Counts the display parents above the object: 0 without a parent, 2 for a grandchild of such a
// root.
int depthOf(const DisplayObject& object)
{
    int depth = 0;
    for (const DisplayObject* above = object.displayParent(); above; above = above->displayParent())
        ++depth;
    return depth;
}

// The components of `queue` that are still there, by depth: the shallowest first, or
// the deepest first.
std::vector<UIComponent*> ordered(const std::vector<QPointer<UIComponent>>& queue, bool deepestFirst)
{
    std::vector<std::pair<int, UIComponent*>> byDepth;
    byDepth.reserve(queue.size());
    for (const auto& entry : queue)
        if (entry)
            byDepth.emplace_back(depthOf(*entry), entry.data());
    // Stable, so components of equal depth keep their order in the queue. Depths 2, 1, 3 become 1,
    // 2, 3, or 3, 2, 1 with the deepest first.
    std::stable_sort(byDepth.begin(), byDepth.end(), [deepestFirst](const auto& a, const auto& b) {
        return deepestFirst ? a.first > b.first : a.first < b.first;
    });
    std::vector<UIComponent*> components;
    components.reserve(byDepth.size());
    for (auto& [depth, component] : byDepth)
        components.push_back(component);
    return components;
}

// Adds the object itself, if it is a component, and then everything below it, passing through
// display objects that are not components.
void collectTree(DisplayObject& object, std::vector<QPointer<UIComponent>>& into)
{
    if (auto* component = dynamic_cast<UIComponent*>(&object))
        into.emplace_back(component);
    for (int i = 0; i < object.numChildren(); ++i)
        collectTree(*object.getChildAt(i), into);
}

} // namespace

LayoutManager::LayoutManager(Stage& stage) : stage_(stage) {}

void LayoutManager::invalidateProperties(UIComponent& component)
{
    properties_.emplace_back(&component);
    schedule();
}

void LayoutManager::invalidateSize(UIComponent& component)
{
    sizes_.emplace_back(&component);
    schedule();
}

void LayoutManager::invalidateDisplayList(UIComponent& component)
{
    display_.emplace_back(&component);
    schedule();
}

void LayoutManager::awaitCreationComplete(UIComponent& component)
{
    creating_.emplace_back(&component);
    schedule();
}

void LayoutManager::schedule()
{
    // What is asked for during a validation is served by that validation.
    if (scheduled_ || validating_)
        return;
    scheduled_ = true;
    // The stage's callback may run after this manager is gone; the weak pointer lets it find that
    // out before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    stage_.validateAtFrame([this, alive] {
        if (alive.lock())
            validate();
    });
}

// Takes up what a validation left queued after its last round. The listener drops its subscription
// when it first runs, so it schedules just once.
void LayoutManager::deferToNextFrame()
{
    std::weak_ptr<bool> alive = alive_;
    nextFrame_ = stage_.listen(Stage::ENTER_FRAME, [this, alive](events::Event&) {
        if (!alive.lock())
            return;
        nextFrame_.reset();
        schedule();
    });
}

bool LayoutManager::anyQueued() const
{
    return !properties_.empty() || !sizes_.empty() || !display_.empty();
}

// Validates without waiting for the frame. A callback already given to the stage still comes, and
// returns early if nothing is queued by then. Called from within a validation, this does nothing
// more.
void LayoutManager::validateNow()
{
    scheduled_ = false;
    validate();
}

void LayoutManager::validate()
{
    scheduled_ = false;
    if (validating_)
        return;
    // Components that wait only for their creation to complete are reason enough to go on; the
    // first round below then runs with empty queues.
    if (!anyQueued() && creating_.empty())
        return;
    validating_ = true;
    bool worked = false;
    // What the announcements' listeners ask for is served in this validation too.
    for (int round = 0; round < MAX_ROUNDS && (anyQueued() || round == 0); ++round) {
        Queue validated;
        drain(properties_, Pass::Properties, validated);
        drain(sizes_, Pass::Size, validated);
        drain(display_, Pass::Display, validated);
        worked = worked || !validated.empty();
        announceUpdates(validated);
        completeCreation(creating_);
    }
    validating_ = false;
    if (worked)
        ++validations_;
    // Requests that keep coming back would otherwise hold up this frame for good; after MAX_ROUNDS
    // the rest waits for the next one.
    if (anyQueued())
        deferToNextFrame();
}

bool LayoutManager::waits(const UIComponent& component, Pass pass)
{
    switch (pass) {
    case Pass::Properties:
        return component.invalidProperties_;
    case Pass::Size:
        return component.invalidSize_;
    case Pass::Display:
        return component.invalidDisplayList_;
    }
    return false;
}

void LayoutManager::run(UIComponent& component, Pass pass)
{
    switch (pass) {
    case Pass::Properties:
        component.validateProperties();
        break;
    case Pass::Size:
        component.validateSize();
        break;
    case Pass::Display:
        component.validateDisplayList();
        break;
    }
}

// Runs one pass over its queue, adding each component it validated to `validated`. Sizes go
// deepest first, so that children are measured before their parents; the other passes go from
// parents to children.
void LayoutManager::drain(Queue& queue, Pass pass, Queue& validated)
{
    for (int round = 0; round < MAX_ROUNDS && !queue.empty(); ++round) {
        Queue due;
        // The queue is emptied before the work starts, so requests made during this round gather
        // in it for the next one.
        due.swap(queue);
        for (UIComponent* component : ordered(due, pass == Pass::Size)) {
            QPointer<UIComponent> alive = component;
            // Off the stage a component waits; it asks again when it is back.
            if (!component->stage() || !component->isInitialized() || !waits(*component, pass))
                continue;
            run(*component, pass);
            if (alive)
                validated.push_back(alive);
        }
    }
}

// Tells each component once, even if several passes validated it, and skips those deleted since.
void LayoutManager::announceUpdates(const Queue& validated)
{
    std::vector<UIComponent*> told;
    for (const auto& component : validated) {
        if (!component || std::find(told.begin(), told.end(), component.data()) != told.end())
            continue;
        told.push_back(component.data());
        if (component->hasEventListener(UIComponent::UPDATE_COMPLETE)) {
            events::Event updated(UIComponent::UPDATE_COMPLETE);
            component->dispatchEvent(updated);
        }
    }
}

// Announces the completed creation of the candidates that have nothing left to validate, children
// before their parents. The others stay in `candidates` for a later call.
void LayoutManager::completeCreation(Queue& candidates)
{
    Queue waiting;
    for (UIComponent* component : ordered(candidates, true)) {
        if (!component->awaitingCreationComplete_)
            continue;
        if (component->invalidProperties_ || component->invalidSize_ || component->invalidDisplayList_) {
            waiting.emplace_back(component);
            continue;
        }
        // Both flags change before the event goes out, so a listener already finds the component
        // complete.
        component->awaitingCreationComplete_ = false;
        component->creationComplete_ = true;
        events::Event complete(UIComponent::CREATION_COMPLETE);
        component->dispatchEvent(complete);
    }
    candidates = std::move(waiting);
}

// Validates `root` and all below it now. Unlike drain(), it does not ask for a stage, so a tree
// that stands on none can be validated too. The rounds end when all three passes find nothing to
// do, since a later pass may invalidate what an earlier one settled.
void LayoutManager::validateTree(UIComponent& root)
{
    QPointer<UIComponent> alive = &root;
    Queue validated;
    for (int round = 0; round < MAX_ROUNDS && alive; ++round) {
        bool any = false;
        for (Pass pass : {Pass::Properties, Pass::Size, Pass::Display}) {
            // The tree is collected anew each time, because running a pass can add or remove
            // components.
            for (int again = 0; again < MAX_ROUNDS && alive; ++again) {
                Queue tree;
                collectTree(root, tree);
                std::vector<UIComponent*> due;
                for (UIComponent* component : ordered(tree, pass == Pass::Size))
                    if (component->isInitialized() && waits(*component, pass))
                        due.push_back(component);
                if (due.empty())
                    break;
                any = true;
                std::vector<QPointer<UIComponent>> guarded(due.begin(), due.end());
                // Running one component may delete another or already validate it, so both are
                // checked again just before its turn.
                for (auto& component : guarded)
                    if (component && waits(*component, pass)) {
                        run(*component, pass);
                        if (component)
                            validated.push_back(component);
                    }
            }
        }
        if (!any)
            break;
    }
    announceUpdates(validated);
    if (!alive)
        return;
    // Every component of the tree is offered here; completeCreation() passes over those that do
    // not await completion.
    Queue tree;
    collectTree(root, tree);
    completeCreation(tree);
}

} // namespace tivora::platform::ui
