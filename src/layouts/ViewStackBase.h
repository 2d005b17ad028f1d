#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "layouts/IPrerenderClient.h"
#include "layouts/ISimpleLayout.h"
#include "model/interfaces/INavigatorClient.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::components {
class PrerenderManager;
}

namespace tivora::layouts {

// A screen container: a clipped component that holds a list of child views, shows one
// of them and lets its layout object slide from one to the next. The navigator selects
// the child by name; the stack's own name is the node of the navigation tree it stands
// for, each child's name the node of the screen it shows.
//
// Only the first child shown exists at creation; each other one is added when it is
// first selected or pre-rendered, and stays (hidden) once it has been shown. A display
// pass of a new, non-zero size clips the stack to it, sizes the background and runs
// the layout object; a pass of size 0 or of the same size does nothing more.
//
// Styles: "skinClass" (an instance becomes child 0, styled by the stack), else
// "background" with "slices" (a scale-9 picture).
// Events: "change" after a selection by name, also for a name no child has.
class ViewStackBase : public platform::ui::UIComponent, public model::INavigatorClient, public IPrerenderClient
{
    TIVORA_STYLE_TYPE(ViewStackBase, UIComponent)

public:
    using Element = platform::ui::LightElement;

    static constexpr const char* CHANGE = "change";
    // The idle frames before each pre-render step: a step comes every 21st frame.
    static constexpr int PRERENDER_WAIT_FRAMES = 20;

    ViewStackBase();
    ~ViewStackBase() override;

    // The child views in stack order, owned by the stack. The containers set them once,
    // after the layout.
    const std::vector<Element*>& elements() const { return elements_; }
    void setElements(std::vector<std::unique_ptr<Element>> elements);
    ISimpleLayout* layout() const { return layout_.get(); }
    // A different layout detaches the old one, which goes.
    virtual void setLayout(std::unique_ptr<ISimpleLayout> layout);

    // Selection by element: the view becomes the selected one (its index follows when
    // it is in the list) and the next passes show it.
    Element* selectedElement() const { return selectedElement_; }
    void setSelectedElement(Element* element);
    // Selection by index; one outside a list that has views changes nothing.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // Selection by name: the last view of that name in stack order; "change" follows.
    const std::string& selectedChild() const { return selectedChild_; }
    void setSelectedChild(const std::string& name);
    Element* previousElement() const { return previousElement_; }
    int previousIndex() const { return previousIndex_; }

    // The navigator: setting it registers the stack with it at once.
    model::INavigatorManager* navigatorManager() const override { return navigatorManager_; }
    void setNavigatorManager(model::INavigatorManager* manager) override;
    const std::string& name() const override { return DisplayObject::name(); }
    void setName(std::string name) override { DisplayObject::setName(std::move(name)); }
    // Shows the child named by the item's id, unless it is shown already.
    void navigateTo(const model::INavigationItem& item) override;

    // The scheduler that lets one stack at a time build its hidden views; borrowed.
    components::PrerenderManager* prerenderManager() const { return prerenderManager_; }
    void setPrerenderManager(components::PrerenderManager* manager) { prerenderManager_ = manager; }
    // Registers the stack with the scheduler unless it runs under it already.
    void preRenderAll();
    // Adds `child` hidden, at the stack's last layout size, and validates it, so that
    // its first slide builds nothing.
    void preRenderChild(Element& child);
    // Counting frames towards the next step, or not; a resumed stack goes on with the
    // child where it stopped.
    void pause() override;
    void resume() override;

protected:
    // The child to show first; none here.
    virtual Element* findSelectedElement() const { return nullptr; }

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

    // Whether `element` is a child of the stack already.
    bool holds(const Element& element) const;

private:
    void addView(Element& element);
    void prerenderFrame();
    bool slideRunning() const;

    platform::ui::DisplayObject* background_ = nullptr;
    // The size of the last accepted display pass, in whole pixels; 0 until then.
    int layoutWidht_ = 0;
    int layoutHeight_ = 0;
    // The next child to pre-render; never reset.
    std::size_t renderIndex_ = 0;
    int framesCount_ = 0;
    bool prerenderStarted_ = false;
    Element* previousElement_ = nullptr;
    int previousIndex_ = 0;
    bool selectedElementChanged_ = false;
    Element* selectedElement_ = nullptr;
    int selectedIndex_ = 0;
    std::string selectedChild_;
    model::INavigatorManager* navigatorManager_ = nullptr;
    components::PrerenderManager* prerenderManager_ = nullptr;
    std::unique_ptr<ISimpleLayout> layout_;
    std::vector<Element*> elements_;
    // The views not added yet, owned here until they are.
    std::vector<std::unique_ptr<Element>> detached_;
    platform::events::Subscription frames_;
};

} // namespace tivora::layouts
