// Drawing every picture of the manifest and writing it as PNG, with the resource file,
// into a temporary folder: the build step that runs whenever the image sources change.
// It runs on one core, as the build step does.
#include <benchmark/benchmark.h>

#include "support/TemporaryFolder.h"
#include "tools/ImageGenerator/ImageSetWriter.h"

namespace {

void BM_DrawTheWholeImageSet(benchmark::State& state)
{
    tivora::test::TemporaryFolder output;
    auto sources = tivora::tools::ImageSetSources::in(TIVORA_IMAGES_DIR);
    int written = 0;
    for (auto _ : state) {
        tivora::tools::ImageSetOutcome outcome = tivora::tools::writeImageSet(sources, output.path());
        if (!outcome.error.empty()) {
            state.SkipWithError(outcome.error.c_str());
            break;
        }
        written = outcome.written;
    }
    state.counters["pictures"] = written;
}
BENCHMARK(BM_DrawTheWholeImageSet)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
