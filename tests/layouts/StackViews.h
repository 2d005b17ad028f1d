#pragma once

#include <QSize>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/InjectionEvent.h"
#include "layouts/IActiveView.h"
#include "layouts/ViewStack.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts::testing {

// A screen of a test stack: a named component that waits for its data like the app's
// screens and remembers what its stack told it.
class RecordingView : public platform::ui::UIComponent, public IActiveView, public model::ILateInjection
{
public:
    explicit RecordingView(std::string name)
    {
        setName(std::move(name));
        addEventListener(events::InjectionEvent::LATE_INJECTION, [this](platform::events::Event&) { ++injections; });
    }

    void setActive(bool active) override { actives.push_back(active); }
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    std::vector<bool> actives;
    int injections = 0;

private:
    bool injected_ = false;
};

// A stack inside a stack, as the app's nested containers are: once it is injected it
// passes the announcement on to its shown child when that child still waits, without
// marking the child.
class NestedStack : public ViewStack, public model::ILateInjection
{
public:
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override
    {
        injected_ = injected;
        auto* child = dynamic_cast<model::ILateInjection*>(selectedElement());
        if (!child || child->injected())
            return;
        events::InjectionEvent injection;
        selectedElement()->dispatchEvent(injection);
    }

private:
    bool injected_ = false;
};

using Views = std::vector<std::unique_ptr<platform::ui::LightElement>>;

// Recording views of these names, in order.
inline Views recordingViews(const std::vector<std::string>& names)
{
    Views views;
    for (const auto& name : names)
        views.push_back(std::make_unique<RecordingView>(name));
    return views;
}

// A stack of `views` with `layout`, `size` pixels, not yet on a stage.
template <typename Stack = ViewStack>
std::unique_ptr<Stack> makeStack(std::string name, std::unique_ptr<ISimpleLayout> layout, Views views, QSize size)
{
    auto stack = std::make_unique<Stack>();
    stack->setName(std::move(name));
    stack->setLayout(std::move(layout));
    stack->setElements(std::move(views));
    stack->setWidth(size.width());
    stack->setHeight(size.height());
    return stack;
}

// The stack's view of that name, as a recording view.
inline RecordingView& view(const ViewStack& stack, const std::string& name)
{
    for (auto* element : stack.elements())
        if (element->name() == name)
            return dynamic_cast<RecordingView&>(*element);
    throw std::out_of_range(name);
}

// The names of the stack's views that are its children now, in stack order.
inline std::vector<std::string> childViews(const ViewStack& stack)
{
    std::vector<std::string> names;
    for (auto* element : stack.elements())
        if (element->displayParent() == &stack)
            names.push_back(element->name());
    return names;
}

// The names of the stack's views that are children and visible.
inline std::vector<std::string> visibleViews(const ViewStack& stack)
{
    std::vector<std::string> names;
    for (auto* element : stack.elements())
        if (element->displayParent() == &stack && element->isVisible())
            names.push_back(element->name());
    return names;
}

// Runs frames of 16 ms for `seconds` of virtual time: 0.8 s sees a slide through,
// the waiting frame included.
inline void runFor(tivora::testing::ui::StageHarness& harness, double seconds = 0.8)
{
    harness.advanceFrames(static_cast<int>(seconds * 1000 / 16 + 0.5));
}

// A stack of recording views, 320 x 480 on a stage of 160 DPI, after its first frame.
class StackTest : public ::testing::Test
{
protected:
    void create(std::string name, std::unique_ptr<ISimpleLayout> layout, const std::vector<std::string>& views,
                int firstShown = 0)
    {
        harness.components(platform::ui::StyleSheet());
        auto made = makeStack(std::move(name), std::move(layout), recordingViews(views), QSize(320, 480));
        made->setSelectedIndex(firstShown);
        stack = harness.add(std::move(made));
        harness.advanceFrames(1);
    }
    RecordingView& view(const std::string& name) { return testing::view(*stack, name); }
    // Selects by name and runs the frame that lays the selection out: the new view
    // then stands where its slide starts.
    void select(const std::string& name)
    {
        stack->setSelectedChild(name);
        harness.advanceFrames(1);
    }

    tivora::testing::ui::StageHarness harness;
    ViewStack* stack = nullptr;
};

} // namespace tivora::layouts::testing
