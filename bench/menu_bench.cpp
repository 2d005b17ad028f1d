// The tag sub-menu kept in step with the tag list.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/vos/Tag.h"
#include "shell/NavigationManager.h"

namespace tivora {
namespace {

using Tags = shell::NavigationBaseManager::Groupings<model::Tag>;

std::shared_ptr<model::Tag> tag(int n, const std::string& name)
{
    auto made = std::make_shared<model::Tag>();
    made->setId("tag-" + std::to_string(n));
    made->setName(name);
    // Both totals come from the number alone, so tag 50 built again under a new name keeps the id
    // "tag-50", 50 % 7 = 1 task and no alert, and differs only in its name.
    made->setTotalTasks(n % 7);
    made->setTotalAlertTasks(n % 3 == 0 ? 1 : 0);
    return made;
}

// A sub-menu of 200 tags resynced from a list in which one was renamed and one removed.
void ResyncOf200Tags(benchmark::State& state)
{
    platform::events::EventDispatcher app;
    shell::CSSEmbeddedAsset assets;
    shell::NavigationManager menu(app, assets);
    std::vector<std::shared_ptr<model::Tag>> all;
    for (int n = 0; n < 200; ++n)
        all.push_back(tag(n, "tag number " + std::to_string(n)));
    auto full = std::make_shared<Tags>(all);
    // Copies the pointers only: the two lists share 198 Tag objects, and replacing number 50 here
    // leaves `all` as it was.
    std::vector<std::shared_ptr<model::Tag>> changed(all.begin(), all.end());
    changed[50] = tag(50, "renamed tag");
    changed.erase(changed.begin() + 120);
    auto next = std::make_shared<Tags>(changed);
    menu.setTags(full);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the 200 tags back outside the timing; otherwise every pass after the first would
        // set a list the menu already shows.
        menu.setTags(full);
        state.ResumeTiming();
        menu.setTags(next);
    }
    // Removing index 120 leaves 200 - 1 = 199 items and does not move index 50.
    if (menu.tagsMenuItems()->length() != 199 || menu.tagsMenuItems()->getItemAt(50)->label() != "renamed tag")
        state.SkipWithError("the sub-menu did not follow the list");
}
BENCHMARK(ResyncOf200Tags)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tivora
