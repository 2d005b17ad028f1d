#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::platform::ui {
class Stage;
}

namespace tivora::testing::ui {

// A named scene that tests and uishot render: it fills a stage at its density.
struct Fixture
{
    std::string name;
    std::function<void(platform::ui::Stage&)> build;
};

const std::vector<Fixture>& fixtures();
// None when no fixture has that name.
const Fixture* findFixture(std::string_view name);

} // namespace tivora::testing::ui
