/*
 * Drives the editor menu from one static table that pairs a caption and a target screen with
 * functions reading the row's value and enabled state from the presenter. The constructor builds
 * one tappable row per entry, and the same index ties the table, rows_ and screenOf together.
 * refresh copies the current values into the rows; it runs when modelChanged receives a presenter,
 * on the watched change events and when the menu becomes active.
 */
#include "ui/views/taskEdit/TaskEditMenu.h"

#include <memory>
#include <utility>

#include "model/constants/NavigationSection.h"
#include "model/vos/Task.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

using NS = model::NavigationSection;
using P = TaskEditPresenter;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

struct MenuRow
{
    const char* caption;
    const char* screen;
    QString (*value)(const P&);
    // None: always enabled.
    bool (*enabled)(const P&);
};

// The entry count must match ROWS: more entries do not compile, while fewer leave zeroed ones
// whose null value pointer refresh would call. The order is also that of the rows on screen.
const std::array<MenuRow, TaskEditMenu::ROWS>& menuRows()
{
    static const std::array<MenuRow, TaskEditMenu::ROWS> rows = {{
        {"Title", NS::TITLE_EDIT, [](const P& p) { return text(p.task()->title().value_or("")); }, nullptr},
        {"Project", NS::PROJECTS_EDIT_LIST, [](const P& p) { return text(p.task()->projectName().value_or("")); },
         [](const P& p) { return p.enabledProject(); }},
        {"Context", NS::CONTEXT_EDIT_LIST, [](const P& p) { return text(p.task()->contextName().value_or("")); },
         nullptr},
        {"Tags", NS::EDIT_TAGS, [](const P& p) { return text(p.tagsLabel()); }, nullptr},
        {"Time", NS::TIME_EDIT_OPTIONS, [](const P& p) { return text(p.timeLabel()); }, nullptr},
        {"Energy", NS::ENERGY_EDIT, [](const P& p) { return text(p.energyLabel()); }, nullptr},
        {"Flag", NS::FLAG_EDIT, [](const P& p) { return text(p.flagLabel()); }, nullptr},
        {"Notes", NS::NOTES_EDIT, [](const P& p) { return text(p.task()->description().value_or("")); }, nullptr},
        {"Due Date", NS::DUE_DATE_EDIT, [](const P& p) { return text(p.dueDateLabel()); }, nullptr},
        {"Schedule", NS::SCHEDULE_EDIT, [](const P& p) { return text(p.scheduleDateLabel()); },
         [](const P& p) { return p.enabledScheduleDate(); }},
    }};
    return rows;
}

} // namespace

TaskEditMenu::TaskEditMenu() : EditScreen(NS::TASK_EDIT_MAIN, QString())
{
    auto page = std::make_unique<platform::ui::LayoutGroup>();
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    page->setLayout(std::move(column));
    for (int i = 0; i < ROWS; ++i) {
        const MenuRow& spec = menuRows()[static_cast<std::size_t>(i)];
        auto row = std::make_unique<components::raw::EditMenuItem>();
        row->setText(spec.caption);
        components::raw::EditMenuItem* placed = page->addElement(std::move(row));
        rows_[static_cast<std::size_t>(i)] = placed;
        // The index is captured by value because i is gone when the tap arrives; the screen is
        // looked up in the table at that moment. A tap without a presenter does nothing.
        taps_.push_back(placed->listen(platform::ui::MouseEvent::CLICK, [this, i](platform::events::Event&) {
            if (model())
                model()->goTo(screenOf(i));
        }));
    }
    auto scroller = std::make_unique<platform::ui::Scroller>();
    scroller->setViewport(std::move(page));
    scroller_ = addContent(std::move(scroller), true);
}

TaskEditMenu::~TaskEditMenu() = default;

const char* TaskEditMenu::screenOf(int index)
{
    return menuRows()[static_cast<std::size_t>(index)].screen;
}

void TaskEditMenu::setActive(bool active)
{
    if (active)
        refresh();
}

void TaskEditMenu::refresh()
{
    // The menu can become active before it has a presenter; the rows then keep what they show
    // until modelChanged refreshes them.
    const P* presenter = model();
    if (!presenter || !presenter->task())
        return;
    topBar()->setTitle(text(presenter->mainMenuTitle()));
    for (std::size_t i = 0; i < menuRows().size(); ++i) {
        const MenuRow& spec = menuRows()[i];
        rows_[i]->setValue(spec.value(*presenter));
        // A null enabled function is tested first, so it enables the row without being called.
        rows_[i]->setEnabled(!spec.enabled || spec.enabled(*presenter));
    }
}

void TaskEditMenu::done()
{
    model()->finish();
}

// Cancel undoes nothing itself: the edits stay in the presenter's working copy until the next
// setTask replaces it.
void TaskEditMenu::cancel()
{
    model()->goBack();
}

void TaskEditMenu::modelChanged(TaskEditPresenter&)
{
    for (const char* type :
         {P::TASK_CHANGED, P::SECTION_CHANGED, P::PROJECT_CHANGED, P::CONTEXT_CHANGED, P::TAGS_CHANGED, P::TIME_CHANGED,
          P::ENERGY_CHANGED, P::FLAG_CHANGED, P::DUE_DATE_CHANGED, P::SCHEDULE_DATE_CHANGED})
        watch(type, [this] { refresh(); });
    // The watches only cover later changes, so the values present now are read here.
    refresh();
}

} // namespace tivora::ui::views
