/*
 * Carries a component through creation, validation, sizing, states, focus and styles. An
 * invalidate call sets a flag and, once the component is initialized and on a stage, queues it
 * with the layout manager; the manager later calls the matching validate method, which clears the
 * flag and runs the subclass's hook. Flags raised earlier stay set and are queued on arrival at a
 * stage. Sizes flow up through measure and invalidation of the parent, and come back down through
 * setActualSize. Style changes rebuild this component's chain first and then those of the clients
 * below.
 */
#include "platform/ui/core/UIComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/ElementTree.h"
#include "platform/ui/core/FocusManager.h"
#include "platform/ui/core/ITargetedSkin.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/InheritingStyles.h"

namespace tivora::platform::ui {

namespace {

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// Calls `visit` for every style client below `object`, not below those clients.
template <typename Visit> void forEachClientBelow(DisplayObject& object, const Visit& visit)
{
    // The visit may add, remove or destroy children, so the loop runs over a copy of guarded
    // pointers and skips those gone by their turn.
    std::vector<QPointer<DisplayObject>> children;
    for (int i = 0; i < object.numChildren(); ++i)
        children.emplace_back(object.getChildAt(i));
    for (auto& child : children) {
        if (!child)
            continue;
        if (auto* client = dynamic_cast<IStyleClient*>(child.data()))
            visit(*client);
        else {
            // A light element that is no style client is visited and also descended into, since
            // clients may stand below it. The visitor therefore has to accept both types, which is
            // why the callers branch with `if constexpr`.
            if (auto* element = dynamic_cast<LightElement*>(child.data()))
                visit(*element);
            forEachClientBelow(*child, visit);
        }
    }
}

} // namespace

const StyleTypes& UIComponent::staticStyleTypes()
{
    static const StyleTypes types("UIComponent");
    return types;
}

UIComponent::UIComponent() : explicitWidth_(NONE), explicitHeight_(NONE) {}

UIComponent::~UIComponent()
{
    // The focus skin lives beside the component, in its parent: it goes with it.
    if (focusSkin_)
        if (DisplayObject* parent = focusSkin_->displayParent())
            parent->removeChild(focusSkin_);
}

LayoutManager* UIComponent::layoutManager() const
{
    ComponentSystem* system = componentSystem();
    return system ? &system->layoutManager() : nullptr;
}

// The styles are built before createChildren so that the hook can already read them. The
// component's own chain is enough here, as its children are yet to be made.
void UIComponent::initialized()
{
    awaitingCreationComplete_ = true;
    regenerateStyleCache(false);
    createChildren();
    // Everything waits for its first pass.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
    if (LayoutManager* manager = layoutManager())
        manager->awaitCreationComplete(*this);
}

void UIComponent::stageChanged()
{
    // Comes first because it may initialize the component, which builds the styles; the sheet
    // comparison below then finds them up to date and does not build them a second time.
    LightElement::stageChanged();
    if (!stage())
        return;
    // Styles built away from this stage are built again from its sheet.
    if (isInitialized() && styles_.sheet() != styleSheet())
        regenerateStyleCache(false);
    // An invalidate call made off the stage or before initialization only raised its flag, and a
    // repeated call returns early on a raised flag. This is what brings such requests into the
    // queues.
    requeue();
}

void UIComponent::requeue()
{
    LayoutManager* manager = layoutManager();
    if (!manager || !isInitialized())
        return;
    if (invalidProperties_)
        manager->invalidateProperties(*this);
    if (invalidSize_)
        manager->invalidateSize(*this);
    if (invalidDisplayList_)
        manager->invalidateDisplayList(*this);
    if (awaitingCreationComplete_)
        manager->awaitCreationComplete(*this);
}

void UIComponent::invalidateProperties()
{
    // A raised flag means the pass is already asked for, so many property changes before one frame
    // lead to a single request.
    if (invalidProperties_)
        return;
    invalidProperties_ = true;
    if (LayoutManager* manager = layoutManager(); manager && isInitialized())
        manager->invalidateProperties(*this);
}

void UIComponent::invalidateSize()
{
    if (invalidSize_)
        return;
    invalidSize_ = true;
    if (LayoutManager* manager = layoutManager(); manager && isInitialized())
        manager->invalidateSize(*this);
}

void UIComponent::invalidateDisplayList()
{
    if (invalidDisplayList_)
        return;
    invalidDisplayList_ = true;
    if (LayoutManager* manager = layoutManager(); manager && isInitialized())
        manager->invalidateDisplayList(*this);
}

void UIComponent::validateNow()
{
    LayoutManager::validateTree(*this);
}

void UIComponent::validateProperties()
{
    if (!invalidProperties_)
        return;
    // Cleared before the hook runs: if commitProperties invalidates the properties again, that
    // request is kept and queued instead of being wiped out afterwards. The other two passes
    // follow the same order.
    invalidProperties_ = false;
    commitProperties();
}

// The direct display parent has to be a component; a plain container in between means that no
// layout gives this one a size.
bool UIComponent::sizedByLayout() const
{
    return includeInLayout() && dynamic_cast<const UIComponent*>(displayParent()) != nullptr;
}

void UIComponent::validateSize()
{
    if (!invalidSize_)
        return;
    invalidSize_ = false;
    // Remembered so that the parent is asked to lay out again only when measuring changed
    // something. Going from 80 by 20 to 80 by 24 asks it; measuring 80 by 20 again does not, which
    // lets the bottom-up passes settle.
    double oldWidth = measuredWidth_;
    double oldHeight = measuredHeight_;
    double oldMinWidth = measuredMinWidth_;
    double oldMinHeight = measuredMinHeight_;
    // One explicit size is not enough to skip measuring: with an explicit width of 200 and no
    // height, measure still runs and the preferred size is 200 by the measured height.
    if (std::isnan(explicitWidth_) || std::isnan(explicitHeight_))
        measure();
    // Nobody lays this one out: it takes its own size.
    if (!sizedByLayout() && !sizedFromOutside_)
        setActualSizeOf(getPreferredBoundsWidth(), getPreferredBoundsHeight());
    if (measuredWidth_ != oldWidth || measuredHeight_ != oldHeight || measuredMinWidth_ != oldMinWidth ||
        measuredMinHeight_ != oldMinHeight)
        invalidateParentSizeAndDisplayList();
}

void UIComponent::validateDisplayList()
{
    if (!invalidDisplayList_)
        return;
    invalidDisplayList_ = false;
    updateDisplayList(actualWidth_, actualHeight_);
}

void UIComponent::updateDisplayList(double, double) {}

void UIComponent::setWidth(double width)
{
    // NaN never equals NaN, so passing NaN always gets past this check; it drops the explicit
    // width and lets the measured one count again. The actual width does not change here but in a
    // later pass.
    if (explicitWidth_ == width)
        return;
    explicitWidth_ = width;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setHeight(double height)
{
    if (explicitHeight_ == height)
        return;
    explicitHeight_ = height;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setActualSize(double width, double height)
{
    // Marks the size as given by someone else, so that validateSize no longer replaces it with the
    // preferred size, even without a parent component.
    sizedFromOutside_ = true;
    setActualSizeOf(width, height);
}

void UIComponent::setActualSizeOf(double width, double height)
{
    if (width == actualWidth_ && height == actualHeight_)
        return;
    // Announced while the old size is still in place, so it must stay ahead of the two
    // assignments.
    contentGeometryChanging();
    actualWidth_ = width;
    actualHeight_ = height;
    invalidateDisplayList();
}

double UIComponent::getPreferredBoundsWidth(bool) const
{
    return std::isnan(explicitWidth_) ? measuredWidth_ : explicitWidth_;
}

double UIComponent::getPreferredBoundsHeight(bool) const
{
    return std::isnan(explicitHeight_) ? measuredHeight_ : explicitHeight_;
}

// An explicit minimum wins, then the explicit width, then the measured minimum. With an explicit
// width of 200 the minimum is 200, unless setMinWidth(50) makes it 50.
double UIComponent::getMinBoundsWidth(bool) const
{
    if (!std::isnan(minWidth()))
        return minWidth();
    return std::isnan(explicitWidth_) ? measuredMinWidth_ : explicitWidth_;
}

double UIComponent::getMinBoundsHeight(bool) const
{
    if (!std::isnan(minHeight()))
        return minHeight();
    return std::isnan(explicitHeight_) ? measuredMinHeight_ : explicitHeight_;
}

// Unlike the light element, a component reports its actual size with no fallback to the preferred
// one, so this is 0 until a size has been applied.
double UIComponent::getLayoutBoundsWidth(bool) const
{
    return actualWidth_;
}

double UIComponent::getLayoutBoundsHeight(bool) const
{
    return actualHeight_;
}

void UIComponent::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    setActualSize(std::isnan(width) ? getPreferredBoundsWidth(postLayoutTransform) : width,
                  std::isnan(height) ? getPreferredBoundsHeight(postLayoutTransform) : height);
}

bool UIComponent::hasState(const std::string& state) const
{
    return std::find(states_.begin(), states_.end(), state) != states_.end();
}

void UIComponent::setCurrentState(const std::string& state)
{
    if (state == currentState_)
        return;
    // The new state is in place before the styles are rebuilt, because currentCSSState reads it
    // from here. The old name is kept for the hook, and listeners hear of the change last, with
    // the styles and the hook done.
    std::string old = std::exchange(currentState_, state);
    // The state's pseudo-selectors apply from now on.
    if (isInitialized())
        regenerateStyleCache(true);
    stateChanged(old, currentState_);
    events::Event changed(CURRENT_STATE_CHANGED);
    dispatchEvent(changed);
}

void UIComponent::stateChanged(const std::string&, const std::string&)
{
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    invalidateProperties();
    invalidateDisplayList();
}

void UIComponent::setFocus()
{
    if (ComponentSystem* system = componentSystem())
        system->focusManager().setFocus(this);
}

// Does not look at focusEnabled; that choice is left to the caller. Hiding drops the skin returned
// by removeChild, which destroys it and empties focusSkin_, so the next showing creates a new one.
void UIComponent::showFocus(bool shown)
{
    if (!shown) {
        if (focusSkin_)
            if (DisplayObject* parent = focusSkin_->displayParent())
                parent->removeChild(focusSkin_);
        return;
    }
    DisplayObject* parent = displayParent();
    const ClassReference* skinClass = getStyle("focusSkin").classReference();
    // A skin already shown stays as it is. Without a parent there is no place for one, and without
    // a class in the style "focusSkin" there is nothing to create.
    if (focusSkin_ || !parent || !skinClass)
        return;
    std::unique_ptr<DisplayObject> skin = skinClass->create();
    if (!skin)
        return;
    // Beside the component, not in its parent's layout, and not in the way of presses.
    if (auto* element = dynamic_cast<LightElement*>(skin.get()))
        element->setIncludeInLayout(false);
    skin->setMouseEnabled(false);
    skin->setMouseChildren(false);
    if (auto* targeted = dynamic_cast<ITargetedSkin*>(skin.get()))
        targeted->setTarget(this);
    // One index above the component, so the skin is painted over it but below the siblings that
    // follow. The parent owns the skin; focusSkin_ only watches it.
    focusSkin_ = parent->addChildAt(std::move(skin), parent->getChildIndex(this) + 1);
}

void UIComponent::setErrorString(const QString& error)
{
    if (error == errorString_)
        return;
    errorString_ = error;
    invalidateProperties();
    invalidateDisplayList();
    events::Event changed(ERROR_STRING_CHANGED);
    dispatchEvent(changed);
}

StyleValue UIComponent::getStyle(std::string_view name) const
{
    return styles_.get(name);
}

void UIComponent::setStyle(std::string_view name, StyleValue value)
{
    styles_.setOwn(*this, name, std::move(value));
    // Before initialization the value is just stored as the component's own; the chain is built
    // when the component is created.
    if (!isInitialized())
        return;
    // The clients below may take this value (inherited, or through their style name).
    forEachClientBelow(*this, [](auto& below) {
        if constexpr (std::is_base_of_v<IStyleClient, std::remove_reference_t<decltype(below)>>)
            below.regenerateStyleCache(true);
    });
    // The chains below are rebuilt by now, so handlers of the notice read the new values, here and
    // in the clients below.
    styleChanged(name);
    notifyStyleChangeInChildren(name, true);
}

void UIComponent::setStyleName(StyleName name)
{
    if (name == styleName_)
        return;
    styleName_ = std::move(name);
    if (isInitialized()) {
        regenerateStyleCache(true);
        styleChanged("styleName");
        notifyStyleChangeInChildren("styleName", true);
    }
}

// Steps over display objects that are no style clients, so plain containers do not break
// inheritance.
IStyleClient* UIComponent::styleParent() const
{
    for (DisplayObject* above = displayParent(); above; above = above->displayParent())
        if (auto* client = dynamic_cast<IStyleClient*>(above))
            return client;
    return nullptr;
}

// The component system of the stage comes first. Off the stage the sheet is borrowed from the
// nearest client above or, with none above, from the client given as style name; the result can be
// null.
const StyleSheet* UIComponent::styleSheet() const
{
    if (ComponentSystem* system = componentSystem())
        return &system->styleSheet();
    if (const IStyleClient* parent = styleParent())
        return parent->styleChain().sheet();
    if (const IStyleClient* source = styleName_.client())
        return source->styleChain().sheet();
    return nullptr;
}

void UIComponent::regenerateStyleCache(bool recursive)
{
    // The sheet is looked up anew at each build, and stageChanged compares the chain's sheet with
    // it to notice a move to another stage.
    styles_.build(*this, styleSheet());
    // What the component drew with may have changed.
    invalidateSize();
    invalidateDisplayList();
    stylesInitialized();
    if (!recursive)
        return;
    // The walk stops at each client, which then rebuilds its own part of the tree, so a parent's
    // chain is always ready before those that inherit from it. Light elements without styles of
    // their own just hear that the styles around them changed.
    forEachClientBelow(*this, [](auto& below) {
        if constexpr (std::is_base_of_v<IStyleClient, std::remove_reference_t<decltype(below)>>)
            below.regenerateStyleCache(true);
        else
            below.stylesRegenerated();
    });
}

void UIComponent::styleChanged(std::string_view)
{
    invalidateSize();
    invalidateDisplayList();
}

// With `recursive` false the notice reaches the nearest clients below and goes no further.
void UIComponent::notifyStyleChangeInChildren(std::string_view name, bool recursive)
{
    forEachClientBelow(*this, [name, recursive](auto& below) {
        if constexpr (std::is_base_of_v<IStyleClient, std::remove_reference_t<decltype(below)>>) {
            below.styleChanged(name);
            if (recursive)
                below.notifyStyleChangeInChildren(name, recursive);
        }
    });
}

Graphics& UIComponent::graphics()
{
    // The shape goes in at index 0, beneath the children present. It is an ordinary child, so it
    // counts in numChildren and moves the others up by one; if it is destroyed, the next call
    // makes a new, empty one.
    if (!drawing_) {
        auto shape = std::make_unique<Shape>();
        shape->setName("drawing");
        drawing_ = addChildAt(std::move(shape), 0);
    }
    return drawing_->graphics();
}

} // namespace tivora::platform::ui
