/*
 * Keeps a list of views, adds them as children when they are needed and runs the layout object
 * that shows the selected one. A selection by name or index ends in setSelectedElement, which only
 * records it and invalidates; commitProperties then adds the view and runs the layout. A display
 * pass runs the layout only for a new size, so the two paths complement each other. Views wait in
 * `detached_` until addView hands them over, while `elements_` points at them throughout. Once
 * resumed, frame events build the remaining views one per step.
 */
#include "layouts/ViewStackBase.h"

#include <QRectF>
#include <algorithm>

#include "components/managers/PrerenderManager.h"
#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "core/TileBitmap.h"
#include "layouts/SmartSlideLayout.h"
#include "model/interfaces/INavigationItem.h"
#include "model/interfaces/INavigatorManager.h"
#include "platform/ui/Stage.h"

namespace tivora::layouts {

namespace {

// The clip is drawn this size and scaled to the stack's with each accepted pass.
constexpr double MASK_SIZE = 10;

// The background the stack's styles ask for: an instance of the class in "skinClass",
// styled by the stack when it takes styles; else the picture of "background" tiled and
// cut by "slices"; else none.
std::unique_ptr<platform::ui::DisplayObject> makeBackground(platform::ui::UIComponent& stack)
{
    const platform::ui::ClassReference* skinClass = stack.getStyle("skinClass").classReference();
    // A "skinClass" that refers to a picture falls through to the "background" style.
    if (skinClass && !skinClass->isPicture()) {
        std::unique_ptr<platform::ui::DisplayObject> skin = skinClass->create();
        if (auto* client = dynamic_cast<platform::ui::IStyleClient*>(skin.get()))
            client->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(&stack)));
        return skin;
    }
    std::unique_ptr<platform::ui::DisplayObject> picture =
        core::StyledElements::make(stack.getStyle("background"), stack.getStyle("slices"));
    // Anything other than a tiled bitmap is dropped here, and the stack then has no background.
    if (!dynamic_cast<core::TileBitmap*>(picture.get()))
        return nullptr;
    return picture;
}

} // namespace

ViewStackBase::ViewStackBase() = default;

ViewStackBase::~ViewStackBase()
{
    // The frame listener captures `this`, so it goes before the rest is taken down.
    frames_.reset();
    if (prerenderManager_)
        prerenderManager_->forgetClient(*this);
    setLayout(nullptr);
}

void ViewStackBase::setElements(std::vector<std::unique_ptr<Element>> elements)
{
    // The views of the old list go, shown or not.
    for (Element* old : elements_)
        if (holds(*old))
            removeChild(old);
    // Destroys the old views that were never added. The selected index and name are left as they
    // are, and createChildren can still use them to find the first view.
    detached_.clear();
    elements_.clear();
    selectedElement_ = nullptr;
    previousElement_ = nullptr;
    for (auto& element : elements) {
        // Null entries take no index: from a, null, b the view b gets index 1.
        if (!element)
            continue;
        // The pointer is taken before the move empties `element`; the view's address stays the
        // same when its owner changes.
        elements_.push_back(element.get());
        detached_.push_back(std::move(element));
    }
}

void ViewStackBase::setLayout(std::unique_ptr<ISimpleLayout> layout)
{
    // The old layout is told to drop its target while it still exists; the assignment below
    // destroys it.
    if (layout_)
        layout_->setTarget(nullptr);
    layout_ = std::move(layout);
}

void ViewStackBase::setSelectedElement(Element* element)
{
    if (element == selectedElement_)
        return;
    previousElement_ = selectedElement_;
    selectedElement_ = element;
    selectedChild_ = element ? element->name() : std::string();
    auto index = static_cast<std::size_t>(selectedIndex_);
    // True when setSelectedIndex has already stored the index, so previousIndex_ is not
    // overwritten with the new one.
    bool indexShowsIt = selectedIndex_ >= 0 && index < elements_.size() && elements_[index] == element;
    if (!indexShowsIt) {
        previousIndex_ = selectedIndex_;
        auto last = std::find(elements_.rbegin(), elements_.rend(), element);
        // Turns the reverse position into an index: for the second of four views the distance to
        // rend() is 2, which gives 1. An element outside the list, or null, leaves the index
        // unchanged.
        if (last != elements_.rend())
            selectedIndex_ = static_cast<int>(elements_.rend() - last) - 1;
    }
    selectedElementChanged_ = true;
    invalidateProperties();
    invalidateDisplayList();
}

void ViewStackBase::setSelectedIndex(int index)
{
    if (index == selectedIndex_)
        return;
    // Without views the index waits for them: it names the view shown first.
    if (elements_.empty()) {
        previousIndex_ = std::exchange(selectedIndex_, index);
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= elements_.size())
        return;
    // The index is stored first, so that setSelectedElement finds it matching. Going from 0 to 2
    // leaves previousIndex_ at 0.
    previousIndex_ = std::exchange(selectedIndex_, index);
    setSelectedElement(elements_[static_cast<std::size_t>(index)]);
}

void ViewStackBase::setSelectedChild(const std::string& name)
{
    if (name == selectedChild_)
        return;
    // Every view of that name in turn, so the last one wins.
    std::vector<Element*> views = elements_;
    // The requested name is not stored here; selectedChild_ changes only through a matching view.
    // A name set before the views are there is therefore not remembered, unlike an index.
    for (Element* view : views)
        if (view->name() == name)
            setSelectedElement(view);
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

void ViewStackBase::setNavigatorManager(model::INavigatorManager* manager)
{
    // Stored before registering, so navigatorManager() already answers with the new manager during
    // registerClient.
    navigatorManager_ = manager;
    if (manager)
        manager->registerClient(*this);
}

void ViewStackBase::navigateTo(const model::INavigationItem& item)
{
    const auto& id = item.id();
    // An item without an id leaves the selection alone, and an id already selected sends no
    // "change".
    if (id && *id != selectedChild_)
        setSelectedChild(*id);
}

bool ViewStackBase::holds(const Element& element) const
{
    return element.displayParent() == this;
}

void ViewStackBase::addView(Element& element)
{
    auto owned =
        std::find_if(detached_.begin(), detached_.end(), [&](const auto& view) { return view.get() == &element; });
    // A view of another owner cannot be taken in.
    if (owned == detached_.end())
        return;
    // Ownership is taken out before the erase, which would otherwise destroy the view.
    std::unique_ptr<Element> view = std::move(*owned);
    detached_.erase(owned);
    addChild(std::move(view));
}

void ViewStackBase::createChildren()
{
    // Index 0 puts the background beneath the views, which are added after it.
    if (std::unique_ptr<platform::ui::DisplayObject> background = makeBackground(*this))
        background_ = addChildAt(std::move(background), 0);
    if (!elements_.empty()) {
        Element* first = findSelectedElement();
        setSelectedElement(first);
        // Adds the first view at once rather than in commitProperties, which then finds it held
        // and does not add it again.
        if (first && !holds(*first))
            addView(*first);
    }
    setMaskRect(QRectF(0, 0, MASK_SIZE, MASK_SIZE));
}

void ViewStackBase::commitProperties()
{
    UIComponent::commitProperties();
    if (!selectedElementChanged_)
        return;
    // Cleared before the work below, so a selection made during it raises the flag again for
    // another pass.
    selectedElementChanged_ = false;
    if (selectedElement_ && !holds(*selectedElement_))
        addView(*selectedElement_);
    // With the size unchanged, updateDisplayList skips the layout, so a new selection is laid out
    // here. Before the first accepted pass both sizes are 0, and that pass runs the layout
    // instead.
    if (layout_ && layoutWidht_ != 0 && layoutHeight_ != 0)
        layout_->updateDisplayList(layoutWidht_, layoutHeight_);
}

void ViewStackBase::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // Sizes are compared after truncation: 320.7 and 320.2 both count as 320, and 0.5 counts as 0
    // and is refused.
    auto wholeWidth = static_cast<int>(width);
    auto wholeHeight = static_cast<int>(height);
    if (wholeWidth <= 0 || wholeHeight <= 0 || (wholeWidth == layoutWidht_ && wholeHeight == layoutHeight_))
        return;
    layoutWidht_ = wholeWidth;
    layoutHeight_ = wholeHeight;
    setMaskRect(QRectF(0, 0, wholeWidth, wholeHeight));
    if (background_)
        core::setElementSize(*background_, wholeWidth, wholeHeight);
    if (layout_)
        layout_->updateDisplayList(width, height);
}

void ViewStackBase::preRenderAll()
{
    // This only queues the stack; frames are counted once resume is called.
    if (!prerenderStarted_ && prerenderManager_)
        prerenderManager_->addClient(*this);
}

void ViewStackBase::preRenderChild(Element& child)
{
    if (!holds(child))
        addView(child);
    // The size must come before validateNow, so that the view is built at the size it will be
    // shown in. The child must not be the selected view, since it is hidden here.
    child.setLayoutBoundsSize(layoutWidht_, layoutHeight_);
    child.setVisible(false);
    if (auto* component = dynamic_cast<platform::ui::UIComponent*>(&child))
        component->validateNow();
}

void ViewStackBase::resume()
{
    if (prerenderStarted_)
        return;
    framesCount_ = PRERENDER_WAIT_FRAMES;
    prerenderStarted_ = true;
    if (platform::ui::Stage* onStage = stage())
        frames_ =
            onStage->listen(platform::ui::Stage::ENTER_FRAME, [this](platform::events::Event&) { prerenderFrame(); });
}

void ViewStackBase::pause()
{
    frames_.reset();
    prerenderStarted_ = false;
}

bool ViewStackBase::slideRunning() const
{
    // Any other layout, or none, counts as not sliding, so pre-rendering goes on.
    const auto* smart = dynamic_cast<const SmartSlideLayout*>(layout_.get());
    return smart && smart->tweening();
}

void ViewStackBase::prerenderFrame()
{
    // From 20, twenty frames count down to 0 and the next one does the step.
    if (framesCount_ != 0) {
        --framesCount_;
        return;
    }
    framesCount_ = PRERENDER_WAIT_FRAMES;
    // A step that meets a slide does nothing and waits the full count again.
    if (slideRunning())
        return;
    if (renderIndex_ < elements_.size()) {
        Element* child = elements_[renderIndex_];
        // A view that is selected or already added is passed over, but still uses up its step.
        if (child != selectedElement_ && !holds(*child))
            preRenderChild(*child);
    }
    // Ends after the last index: with three views, the step at index 2 stops the listener and
    // leaves the scheduler. An empty list ends at its first step.
    if (renderIndex_ + 1 >= elements_.size()) {
        pause();
        if (prerenderManager_)
            prerenderManager_->removeCLient(*this);
        return;
    }
    ++renderIndex_;
}

} // namespace tivora::layouts
