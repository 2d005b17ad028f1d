#include "ui/views/taskList/future/FutureMain.h"

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "model/constants/NavigationSection.h"
#include "ui/model/FutureDate.h"
#include "ui/model/FutureDatesList.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"
#include "widgets/IndexedItems.h"

namespace tivora::ui::views {

namespace {

std::optional<QString> dayField(const FutureMainPresenter::DayPtr& day, std::string_view name)
{
    if (name != "label")
        return std::nullopt;
    return QString::fromStdString(day->label());
}

} // namespace

FutureMain::FutureMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::FUTURE,
                        .title = "Future",
                        .input = Input::QuickAdd,
                        .rows = rows.of<TaskRendererNarrow>()})
{
    auto strip = std::make_unique<widgets::HorizontalInfinityList>();
    strip->setName("dates");
    strip->setItemRenderer(rows.of<FutureRenderer>());
    dates_ = strip.get();
    taps_ = dates_->listen(widgets::ListBase::CHANGE, [this](platform::events::Event&) { dayTapped(); });
    auto scroller = std::make_unique<widgets::SparkScroller>();
    scroller->setStyleName(DAY_STRIP_STYLE);
    scroller->setViewport(std::move(strip));
    scroller->setPercentWidth(100);
    dayStrip_ = addElement(std::move(scroller));
}

FutureMain::~FutureMain() = default;

void FutureMain::followPresenter()
{
    presenterChanges_.clear();
    if (FutureMainPresenter* presenter = model()) {
        presenterChanges_.push_back(
            presenter->listen(FutureMainPresenter::DATES_CHANGED, [this](platform::events::Event&) { showDays(); }));
        presenterChanges_.push_back(presenter->listen(FutureMainPresenter::ITEM_SELECTED_CHANGED,
                                                      [this](platform::events::Event&) { showChosenDay(); }));
    }
    showDays();
}

void FutureMain::showDays()
{
    const FutureMainPresenter::DaysPtr days = model() ? model()->dates() : nullptr;
    dates_->setDataProvider(days ? widgets::IndexedItems::of(days, dayField) : nullptr);
    showChosenDay();
}

void FutureMain::showChosenDay()
{
    const FutureMainPresenter::DayPtr day = model() ? model()->selectedDate() : nullptr;
    dates_->setSelectedItem(day ? std::any(day) : std::any());
}

void FutureMain::dayTapped()
{
    // Also heard when the strip follows the presenter: the presenter ignores its own
    // chosen day.
    const auto* day = std::any_cast<FutureMainPresenter::DayPtr>(&dates_->selectedItem());
    if (model() && day && *day)
        model()->selectDay(*day);
}

} // namespace tivora::ui::views
