#pragma once

#include <any>
#include <memory>
#include <string>

#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "support/ui/StageHarness.h"
#include "ui/views/taskList/renderers/RendererTweener.h"

namespace tivora::testing::ui {

// Task rows on a real stage with the app's sheet at the stage's density, their shared
// animations driven by the stage's frames, "today" read from the manual clock.
class TaskRows
{
public:
    explicit TaskRows(int dpi = 160) : harness(dpi) { harness.components(); }

    // Local midnight of the day `days` from the clock's day.
    platform::date::TimePoint day(int days)
    {
        return platform::date::addDays(platform::date::startOfLocalDay(harness.loop().now()), days);
    }

    static std::shared_ptr<model::Task> task(const std::string& title)
    {
        auto made = std::make_shared<model::Task>();
        made->setTitle(title);
        return made;
    }

    // A row of `Row` under `parent` (the stage's content when none), showing `task`
    // at `width` and its preferred height.
    template <typename Row>
    Row* row(std::shared_ptr<model::Task> shown, double width, platform::ui::DisplayObject* parent = nullptr)
    {
        auto made = std::make_unique<Row>(tweener, harness.loop());
        Row* placed = parent ? parent->addChild(std::move(made)) : harness.add(std::move(made));
        placed->setData(std::any(std::move(shown)));
        placed->setLayoutBoundsSize(width, placed->getPreferredBoundsHeight());
        return placed;
    }

    StageHarness harness;
    tivora::ui::views::RendererTweener tweener{harness.stage().tweens()};
};

} // namespace tivora::testing::ui
