/*
 * Draws a title bar, a heading and one text row for each counter line, then keeps the texts
 * current. showOn builds the whole tree with empty rows, hands it to the stage and fills the rows
 * through refresh, which the menu's count events call again later. Both methods take their lines
 * from CounterReport, so the field at index i shows the line at index i.
 */
#include "app/CounterBoard.h"

#include <algorithm>

#include "app/CounterReport.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"

namespace tivora::app {

namespace {

using platform::ui::Shape;
using platform::ui::TextField;
using platform::ui::TextFormat;

TextFormat textFormat(double size, QRgb color, bool bold)
{
    TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = bold;
    return format;
}

std::unique_ptr<TextField> label(const QString& text, const TextFormat& format)
{
    auto field = std::make_unique<TextField>();
    field->setSelectable(false);
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    return field;
}

} // namespace

void CounterBoard::showOn(platform::ui::Stage& stage, const shell::NavigationBaseManager& menu)
{
    menu_ = &menu;
    // Density class 160 gives a unit of 1 and 240 gives 1.5, so the bar is 44 or 66 high; dividing
    // by 160.0 rather than 160 keeps the fraction.
    double unit = stage.densityClass() / 160.0;
    stage.setColor(QColor(0xF4F5F7));
    auto board = std::make_unique<platform::ui::DisplayObject>();
    board->setName("counters");

    auto bar = std::make_unique<Shape>();
    bar->graphics().beginFill(0x2B4C7E);
    bar->graphics().drawRect(0, 0, stage.stageWidth(), 44 * unit);
    bar->graphics().endFill();
    board->addChild(std::move(bar));
    auto title = label("Tivora", textFormat(18 * unit, 0xFFFFFF, true));
    title->setPos(12 * unit, (44 * unit - title->height()) / 2);
    board->addChild(std::move(title));
    auto heading = label("Menu counters", textFormat(14 * unit, 0x5A6472, true));
    heading->setPos(12 * unit, 56 * unit);
    board->addChild(std::move(heading));

    // Only the number of lines matters here. It fixes how many rows the board has, since refresh
    // sets texts but adds no fields.
    const std::size_t lines = CounterReport::lines(menu).size();
    for (std::size_t i = 0; i < lines; ++i) {
        // At unit 1 row 0 starts at 84 and row 1 at 114; the rule of row 0 lies at 112, two units
        // above the next row.
        double top = (84 + 30 * static_cast<double>(i)) * unit;
        auto rule = std::make_unique<Shape>();
        rule->graphics().beginFill(0xDADDE2);
        rule->graphics().drawRect(12 * unit, top + 28 * unit, stage.stageWidth() - 24 * unit, std::max(1.0, unit));
        rule->graphics().endFill();
        board->addChild(std::move(rule));
        auto row = label(QString(), textFormat(15 * unit, 0x1F2933, false));
        row->setPos(12 * unit, top + 4 * unit);
        rows_.emplace_back(board->addChild(std::move(row)));
    }
    board_ = stage.content().addChild(std::move(board));
    // Menu rows that have no line are followed too; their change just sets the same texts again.
    if (menu.menuItems())
        for (const auto& row : *menu.menuItems())
            if (row)
                followed_.push_back(
                    row->listen(ui::MenuItem::COUNT_CHANGED, [this](platform::events::Event&) { refresh(); }));
    refresh();
}

void CounterBoard::refresh()
{
    if (!board_ || !menu_)
        return;
    const auto lines = CounterReport::lines(*menu_);
    // The smaller of the two sizes bounds the loop, so lines beyond the fields are not shown and
    // fields beyond the lines keep their last text.
    for (std::size_t i = 0; i < rows_.size() && i < lines.size(); ++i)
        if (rows_[i])
            rows_[i]->setText(QString::fromStdString(lines[i]));
}

} // namespace tivora::app
