#include "app/PhoneWindow.h"

#include <QApplication>
#include <iostream>

#include "app/CounterBoard.h"
#include "app/StartupText.h"
#include "components/NotificationHelper.h"
#include "platform/ui/ActivationWatch.h"
#include "platform/ui/Density.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/QtRunLoop.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageView.h"
#include "platform/ui/core/ComponentSystem.h"
#include "styles/sheet/AppStyleSheet.h"

namespace tivora::app {

namespace {
constexpr int FRAMES_PER_SECOND = 60;
} // namespace

int runPhoneWindow(const platform::runtime::Runtime& runtime, const AppOptions& options, int argc, char** argv)
{
    namespace ui = platform::ui;
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Tivora");
    ui::Fonts::load();
    ui::QtRunLoop loop;
    auto board = std::make_shared<CounterBoard>();
    Application app(runtime, loop, applicationSettings(loop), std::make_shared<ConsoleNotices>(), board);
    // The window shows the notices on the screen. Their helper sends its requests on the
    // app's dispatcher, so it takes the console's place once the app exists.
    app.registry().put<shell::Notices>(std::make_shared<components::NotificationHelper>(app.dispatcher()));

    QSize size = options.size.value_or(ui::phoneSizeOf(ui::densityClassOf(options.density)));
    ui::Stage stage(loop, app.dispatcher(), size, options.density);
    // The app's looks at the stage's density, for every component put on it.
    ui::StyleSheet sheet;
    styles::AppStyleSheet::load(sheet, stage.densityClass());
    ui::ComponentSystem components(stage, sheet);
    board->showOn(stage);
    ui::StageView view(stage);
    view.setWindowTitle("Tivora");

    const business::SetupResult& result = app.start();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";

    ui::ActivationWatch activation([&app] { app.activate(); }, [&app] { app.deactivate(); });
    QObject::connect(&qt, &QGuiApplication::applicationStateChanged, &view,
                     [&activation](Qt::ApplicationState state) { activation.stateChanged(state); });
    view.show();
    view.startFrames(FRAMES_PER_SECOND);
    return QApplication::exec();
}

} // namespace tivora::app
