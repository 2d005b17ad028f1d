#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/InjectionEvent.h"
#include "layouts/SlideLayout.h"
#include "layouts/SmartSlideLayout.h"
#include "layouts/ViewStack.h"
#include "model/constants/NavigationSection.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/ui/core/UIComponent.h"
#include "ui/views/taskEdit/ForwardingViewStack.h"
#include "ui/views/taskEdit/TagEdit.h"
#include "ui/views/taskEdit/TaskEditMain.h"
#include "ui/views/taskEdit/context/ContextEditMain.h"
#include "ui/views/taskEdit/project/ProjectEditMain.h"

namespace tivora::ui::views::testing {

// A screen the pickers sit beside: named as its node and counting its announcements.
class StandInScreen : public platform::ui::UIComponent, public model::ILateInjection
{
public:
    explicit StandInScreen(std::string name)
    {
        setName(std::move(name));
        heard_ = listen(events::InjectionEvent::LATE_INJECTION, [this](platform::events::Event&) { ++injections; });
    }
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    int injections = 0;

private:
    bool injected_ = false;
    platform::events::Subscription heard_;
};

// The "main" stack: the main view, then the editor stack "edit-task" with a stand-in
// for its menu and the three pickers. Like the main view it announces "lateInjection"
// on itself once created, and so takes the navigator.
class MainStandIn : public ForwardingViewStack
{
public:
    MainStandIn()
        : ForwardingViewStack(model::NavigationSection::MAIN, std::make_unique<layouts::SlideLayout>(), views())
    {
        created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
            events::InjectionEvent injection;
            dispatchEvent(injection);
        });
    }

    ForwardingViewStack& editor() const { return static_cast<ForwardingViewStack&>(*elements().at(1)); }
    template <typename T> T& screen() const
    {
        for (auto* view : editor().elements())
            if (auto* typed = dynamic_cast<T*>(view))
                return *typed;
        throw std::logic_error("no such screen");
    }

private:
    static std::vector<std::unique_ptr<platform::ui::LightElement>> views()
    {
        namespace S = model;
        std::vector<std::unique_ptr<platform::ui::LightElement>> editor;
        editor.push_back(std::make_unique<StandInScreen>(S::NavigationSection::TASK_EDIT_MAIN));
        editor.push_back(std::make_unique<ProjectEditMain>());
        editor.push_back(std::make_unique<ContextEditMain>());
        editor.push_back(std::make_unique<TagEdit>());
        std::vector<std::unique_ptr<platform::ui::LightElement>> main;
        main.push_back(std::make_unique<StandInScreen>(S::NavigationSection::MAIN_VIEW));
        main.push_back(std::make_unique<ForwardingViewStack>(
            S::NavigationSection::TASK_EDIT, std::make_unique<layouts::SmartSlideLayout>(), std::move(editor)));
        return main;
    }

    platform::events::Subscription created_;
};

// A view of that name and nothing else.
inline std::unique_ptr<platform::ui::UIComponent> namedView(const char* name)
{
    auto view = std::make_unique<platform::ui::UIComponent>();
    view->setName(name);
    return view;
}

// The main view as the app will hold it: a stack "main" of a stand-in for the lists and
// the real editor, which announces itself when made and so takes the navigator. The
// project picker is a stand-in stack of its two screens.
class EditorMain final : public layouts::ViewStack
{
public:
    EditorMain()
    {
        setName(model::NavigationSection::MAIN);
        setLayout(std::make_unique<layouts::SmartSlideLayout>());
        std::vector<std::unique_ptr<platform::ui::LightElement>> views;
        views.push_back(namedView(model::NavigationSection::MAIN_VIEW));
        TaskEditMain::Pickers pickers;
        pickers.projects = [] {
            auto stack = std::make_unique<layouts::ViewStack>();
            stack->setName(model::NavigationSection::PROJECTS_EDIT);
            stack->setLayout(std::make_unique<layouts::SlideLayout>());
            std::vector<std::unique_ptr<platform::ui::LightElement>> screens;
            screens.push_back(namedView(model::NavigationSection::PROJECTS_EDIT_LIST));
            screens.push_back(namedView(model::NavigationSection::PROJECTS_EDIT_ITEM));
            stack->setElements(std::move(screens));
            return stack;
        };
        views.push_back(std::make_unique<TaskEditMain>(std::move(pickers)));
        setElements(std::move(views));
        created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
            events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
            dispatchEvent(injection);
        });
    }

    TaskEditMain& editor() const { return static_cast<TaskEditMain&>(*elements().at(1)); }

private:
    platform::events::Subscription created_;
};

} // namespace tivora::ui::views::testing
