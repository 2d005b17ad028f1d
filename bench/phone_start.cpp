// One start of the phone window, offscreen, on a storage folder: the splash, the root
// with its maps and style sheet, the start, and then the first frame after the
// eleventh counter answer, which it paints and ends on. The whole-process timing is
// bench/phone-start's; this prints the time from main to that frame.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/TivoraPhone.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/QtRunLoop.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "shell/NavigationManager.h"
#include "shell/ui/MobilePreloader2.h"

int main(int argc, char** argv)
{
    using namespace tivora;
    const auto begin = std::chrono::steady_clock::now();
    if (argc != 2) {
        std::fprintf(stderr, "Usage: phone_start STORAGE_DIR\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    platform::ui::Fonts::load();
    platform::ui::QtRunLoop loop;
    platform::runtime::RuntimeOptions options;
    options.storageDirectory = std::filesystem::path(argv[1]);
    platform::runtime::Runtime runtime(options);

    platform::events::EventDispatcher application;
    platform::ui::Stage stage(loop, application, QSize(480, 800), 240);
    stage.splash().addChild(std::make_unique<shell::ui::MobilePreloader2>(stage));
    app::TivoraPhone root(runtime, loop, app::ApplicationSettings{}, application, stage);
    platform::ui::ComponentSystem components(stage, root.styleSheet());
    root.setModuleFactory(components);
    if (root.start().error) {
        std::fprintf(stderr, "phone_start: the database cannot be used\n");
        return 1;
    }
    // Frames at 60 Hz, as the window runs them; the first one after the eleventh answer
    // is painted and ends the run.
    auto& menu = root.application().get<shell::NavigationManager>();
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const bool counted = menu.answerCount() >= 11;
        stage.frame();
        if (!counted)
            return;
        QImage painted = platform::ui::renderToImage(stage, stage.size());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        std::printf("first frame after the counters: %.1f ms (%dx%d)\n", ms, painted.width(), painted.height());
        QCoreApplication::quit();
    });
    frames.start(1000 / 60);
    return QApplication::exec();
}
