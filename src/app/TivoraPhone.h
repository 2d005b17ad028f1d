#pragma once

#include <functional>
#include <memory>

#include "app/Application.h"
#include "maps/ui/InjectionEventMap.h"
#include "maps/ui/PhoneMap.h"
#include "maps/ui/StyleEventMap.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/styles/StyleSheet.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::platform::ui {
class ComponentSystem;
class Stage;
class UIComponent;
} // namespace tivora::platform::ui

namespace tivora::widgets {
class SlidePopup;
} // namespace tivora::widgets

namespace tivora::app {

// What the phone's root is built with besides the app's settings.
struct PhoneSettings
{
    // The main view; none: the app's own, Main.
    std::function<std::unique_ptr<platform::ui::UIComponent>()> content;
    // Registers the phone style set before the content is made; none: the phone's own
    // set, StyleManagerPhone_b10.
    maps::ui::StyleEventMap::StyleSet styleSet;
    maps::ui::PhoneMap::Tracking tracking;
    // The help and account pages of the settings, and how they open.
    maps::ui::InjectionEventMap::Links links;
};

// The app's root on the phone's stage. Built, it holds the app with its eighteen maps
// (the screens' five among them) and the app's style sheet, still empty; it shows the
// notices on the popup layer and gives the views that ask for it their data. The style
// sheet is applied at the first module factory it is given. The start checks the
// database and builds the shared instances, creates the main view in the stage's
// content, starts the data and takes the splash away on the next frame.
//
// `dispatcher` is the application dispatcher the stage bubbles to; it and the stage
// outlive the root.
class TivoraPhone
{
public:
    TivoraPhone(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop, ApplicationSettings settings,
                platform::events::EventDispatcher& dispatcher, platform::ui::Stage& stage, PhoneSettings phone = {});
    ~TivoraPhone();
    TivoraPhone(const TivoraPhone&) = delete;
    TivoraPhone& operator=(const TivoraPhone&) = delete;

    // The sheet the stage's components read; give it to their framework.
    const platform::ui::StyleSheet& styleSheet() const { return sheet_; }
    platform::ui::StyleSheet& styleSheet() { return sheet_; }
    // The runtime's configuration: the first one applies the app's style sheet at the
    // stage's density, a later one nothing.
    void setModuleFactory(platform::ui::ComponentSystem& moduleFactory);

    // When the database cannot be used nothing else starts and `error` says why.
    const business::SetupResult& start();

    Application& application() { return *app_; }
    // The main view once created; none before.
    platform::ui::UIComponent* content() const { return content_; }
    // The strip of the messages that belong to no field, above the main view; none
    // before the main view.
    widgets::SlidePopup* slidePopup() const { return slidePopup_; }
    // The makers of the task lists' rows, whose animations every list shares.
    ui::views::TaskRowFactories& taskRows() { return taskRows_; }

private:
    void createContent();
    void createSlidePopup();
    void layOut();

    platform::ui::Stage& stage_;
    platform::ui::StyleSheet sheet_;
    ui::views::TaskRowFactories taskRows_;
    bool styleSheetApplied_ = false;
    std::function<std::unique_ptr<platform::ui::UIComponent>()> contentFactory_;
    std::unique_ptr<Application> app_;
    platform::ui::UIComponent* content_ = nullptr;
    widgets::SlidePopup* slidePopup_ = nullptr;
    platform::events::Subscription slidePopupCreated_;
    platform::events::Subscription slidePopupOpens_;
    platform::events::Subscription slidePopupCloses_;
    platform::events::Subscription injections_;
    platform::events::Subscription resized_;
    platform::events::Subscription splashFrame_;
};

} // namespace tivora::app
