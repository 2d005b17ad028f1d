#pragma once

#include <memory>
#include <type_traits>

#include "platform/date/Clock.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/components/DataGroup.h"
#include "ui/views/taskList/renderers/RendererTweener.h"

namespace tivora::ui::views {

// Makes the task lists' rows: one per application, owned by the UI root. Every row it
// makes shares its row animations, so the boxes of all lists move in the same groups,
// and reads "today" from the run loop's clock.
class TaskRowFactories
{
public:
    // Both are borrowed and outlive the factories and the rows they make.
    TaskRowFactories(platform::tween::Tweener& tweener, const platform::date::Clock& clock)
        : tweener_(tweener), clock_(clock)
    {}

    // The item renderer of a list that shows its tasks in rows of `Row`; a cell that
    // neither animates nor reads the day (the Future day cell) is made plain.
    template <typename Row> platform::ui::DataGroup::RendererFactory of()
    {
        if constexpr (std::is_constructible_v<Row, RendererTweener&, const platform::date::Clock&>)
            return [this] { return std::make_unique<Row>(tweener_, clock_); };
        else
            return [] { return std::make_unique<Row>(); };
    }

    RendererTweener& tweener() { return tweener_; }

private:
    RendererTweener tweener_;
    const platform::date::Clock& clock_;
};

} // namespace tivora::ui::views
