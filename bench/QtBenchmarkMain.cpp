// The main of the benchmarks that draw: the Qt application comes first, on the
// offscreen platform unless another one is asked for, with the app's fonts.
#include <QApplication>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/ui/Fonts.h"

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    tivora::platform::ui::Fonts::load();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
