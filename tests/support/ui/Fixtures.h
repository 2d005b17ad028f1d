#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::testing::ui {

class StageHarness;

// A named scene that tests and uishot render: it fills a harness's stage at its
// density (with the component framework when it needs it).
struct Fixture
{
    std::string name;
    std::function<void(StageHarness&)> build;
};

const std::vector<Fixture>& fixtures();
// None when no fixture has that name.
const Fixture* findFixture(std::string_view name);

} // namespace tivora::testing::ui
