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
#include "shell/NavigationManager.h"
#include "styles/sheet/AppStyleSheet.h"

namespace tivora::app {

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// The picture that the style "asset" of a declaration of `sheet` names.
shell::CSSEmbeddedAsset::Lookup picturesOf(const platform::ui::StyleSheet& sheet)
{
    return [&sheet](const std::string& selector) -> std::optional<ui::ImageClassRef> {
        const auto* declaration = sheet.find(selector);
        if (!declaration)
            return std::nullopt;
        const auto value = declaration->getStyle("asset");
        const auto* reference = value.classReference();
        if (!reference || !reference->isPicture())
            return std::nullopt;
        return ui::ImageClassRef(reference->name());
    };
}

} // namespace

int runPhoneWindow(const platform::runtime::Runtime& runtime, const AppOptions& options, int argc, char** argv)
{
    namespace ui = platform::ui;
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Tivora");
    ui::Fonts::load();
    ui::QtRunLoop loop;
    QSize size = options.size.value_or(ui::phoneSizeOf(ui::densityClassOf(options.density)));
    // The app's looks at the window's density, for every component put on the stage and
    // for the pictures the menu model names.
    ui::StyleSheet sheet;
    styles::AppStyleSheet::load(sheet, ui::densityClassOf(options.density));
    ApplicationSettings settings = applicationSettings(loop);
    settings.pictures = picturesOf(sheet);
    Application app(runtime, loop, std::move(settings), std::make_shared<ConsoleNotices>());
    // The window shows the notices on the screen. Their helper sends its requests on the
    // app's dispatcher, so it takes the console's place once the app exists.
    app.registry().put<shell::Notices>(std::make_shared<components::NotificationHelper>(app.dispatcher()));

    ui::Stage stage(loop, app.dispatcher(), size, options.density);
    ui::ComponentSystem components(stage, sheet);
    ui::StageView view(stage);
    view.setWindowTitle("Tivora");

    const business::SetupResult& result = app.start();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";
    CounterBoard board;
    board.showOn(stage, app.get<shell::NavigationManager>());

    ui::ActivationWatch activation([&app] { app.activate(); }, [&app] { app.deactivate(); });
    QObject::connect(&qt, &QGuiApplication::applicationStateChanged, &view,
                     [&activation](Qt::ApplicationState state) { activation.stateChanged(state); });
    view.show();
    view.startFrames(FRAMES_PER_SECOND);
    return QApplication::exec();
}

} // namespace tivora::app
