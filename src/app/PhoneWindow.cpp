/*
 * Builds the phone window, its stage and the app's root, starts the app and then hands control to
 * Qt's event loop. The objects are locals that refer to one another, so their order of declaration
 * is also their order of teardown, in reverse. An unusable database returns before the event loop
 * is entered.
 */
#include "app/PhoneWindow.h"

#include <QApplication>
#include <iostream>

#include "app/BuildSettings.h"
#include "app/StartupText.h"
#include "app/TivoraPhone.h"
#include "platform/ui/ActivationWatch.h"
#include "platform/ui/Density.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/QtRunLoop.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageView.h"
#include "platform/ui/core/ComponentSystem.h"
#include "shell/ui/MobilePreloader2.h"

namespace tivora::app {

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// The form factor and analytics properties the build names.
maps::ui::PhoneMap::Tracking buildTracking()
{
    maps::ui::PhoneMap::Tracking tracking;
    tracking.formFactor = settings::formFactor;
    tracking.properties = {settings::analyticsPhone, settings::analyticsTablet, settings::analyticsDesktop,
                           settings::analyticsWeb};
    return tracking;
}

} // namespace

int runPhoneWindow(const platform::runtime::Runtime& runtime, const AppOptions& options, int argc, char** argv)
{
    namespace ui = platform::ui;
    // Qt needs its application object before the first widget, so this comes ahead of the view.
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Tivora");
    ui::Fonts::load();
    ui::QtRunLoop loop;
    // A size given in the options wins; otherwise the size follows from the class of the chosen
    // density.
    QSize size = options.size.value_or(ui::phoneSizeOf(ui::densityClassOf(options.density)));
    // The window and the splash first, which covers the screen while the app loads.
    platform::events::EventDispatcher application;
    ui::Stage stage(loop, application, size, options.density);
    ui::StageView view(stage);
    view.setWindowTitle("Tivora");
    stage.splash().addChild(std::make_unique<shell::ui::MobilePreloader2>(stage));
    view.show();

    PhoneSettings phone;
    phone.tracking = buildTracking();
    phone.links.helpUrl = settings::helpUrl;
    phone.links.accountUrl = settings::accountUrl;
    phone.links.open = [&runtime](const std::string& address) { runtime.openUrl(address); };
    // The root keeps references to the stage, which is why it is declared after it and destroyed
    // before it.
    TivoraPhone root(runtime, loop, applicationSettings(loop), application, stage, std::move(phone));
    // The components are bound to the sheet while it is still empty. The next call fills it, and
    // must come before the start, which creates the main view.
    ui::ComponentSystem components(stage, root.styleSheet());
    root.setModuleFactory(components);
    const business::SetupResult& result = root.start();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";
    Application& app = root.application();

    // Going to the back is a press outside the app for whatever closes on one.
    ui::ActivationWatch activation([&app] { app.activate(); },
                                   [&app, &stage] {
                                       // The press is dispatched before deactivate, so whatever
                                       // closes on it does so while the app is still active.
                                       platform::events::Event outside(ui::Stage::MOUSE_DOWN_OUTSIDE);
                                       stage.dispatchEvent(outside);
                                       app.deactivate();
                                   });
    QObject::connect(&qt, &QGuiApplication::applicationStateChanged, &view,
                     [&activation](Qt::ApplicationState state) { activation.stateChanged(state); });
    // By now the start has set its ENTER_FRAME listener, the one that takes the splash away.
    view.startFrames(FRAMES_PER_SECOND);
    return QApplication::exec();
}

} // namespace tivora::app
