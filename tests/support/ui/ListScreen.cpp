/*
 * Draws a task list from plain shapes, bitmaps and text fields, without the component framework.
 * Building on a stage derives the scale from its density class and passes it on, and every measure
 * is multiplied by it. The bar and its title go in first and the container of rows last; finding
 * the rows later relies on that order.
 */
#include "support/ui/ListScreen.h"

#include <QByteArray>
#include <numbers>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"

namespace tivora::testing::ui {

namespace {

using platform::ui::Bitmap;
using platform::ui::BitmapData;
using platform::ui::DisplayObject;
using platform::ui::Shape;
using platform::ui::TextField;
using platform::ui::TextFormat;

constexpr double BAR = 48;
constexpr double ROW = 36;

const char* CHECK_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<circle cx="12" cy="12" r="10" fill="none" stroke="#90A4AE" stroke-width="2"/>
<path d="M7 12.5 l3 3 l7 -7" stroke="#43A047" stroke-width="2.5" fill="none" stroke-linecap="round"/></svg>)";

// The field sizes itself to its text, which is what lets callers centre it by its width and height
// once it is returned.
std::unique_ptr<TextField> text(const QString& content, double size, QRgb color, bool bold)
{
    TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = bold;
    auto field = std::make_unique<TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(content);
    return field;
}

// Builds one row at its final place in the container. Children are added from back to front:
// background, icon, the two texts, then the badge.
std::unique_ptr<DisplayObject> row(int index, double width, double u, const std::shared_ptr<BitmapData>& icon,
                                   const std::vector<QString>& titles)
{
    auto item = std::make_unique<DisplayObject>();
    item->setName("row" + std::to_string(index));
    item->setPos(0, index * ROW * u);

    auto background = std::make_unique<Shape>();
    background->graphics().beginFill(index % 2 ? 0xFAFBFC : 0xFFFFFF);
    background->graphics().drawRect(0, 0, width, ROW * u);
    background->graphics().endFill();
    background->graphics().beginFill(0xDDE1E6);
    // The dividing line is one pixel thick at any density and lies inside the row, on its last
    // pixel.
    background->graphics().drawRect(0, ROW * u - 1, width, 1);
    background->graphics().endFill();
    item->addChild(std::move(background));

    auto mark = std::make_unique<Bitmap>(icon);
    // The icon is 24 high in a row of 36, which leaves 6 above it: at a scale of 2 it sits at (16,
    // 12).
    mark->setPos(8 * u, (ROW - 24) / 2 * u);
    item->addChild(std::move(mark));

    // Titles repeat when there are fewer of them than rows: with five titles, row 7 shows the
    // third.
    QString name = titles.empty() ? QString("Call the plumber about the sink %1").arg(index + 1)
                                  : titles[static_cast<std::size_t>(index) % titles.size()];
    auto title = text(name, 13 * u, 0x1F2933, true);
    title->setPos(40 * u, 2 * u);
    item->addChild(std::move(title));
    auto detail = text("Home repairs  \u00B7  due tomorrow  \u00B7  @phone", 10 * u, 0x6B7785, false);
    detail->setPos(40 * u, 19 * u);
    item->addChild(std::move(detail));

    auto badge = std::make_unique<DisplayObject>();
    auto pill = std::make_unique<Shape>();
    // Rows 0, 3, 6 and 9 get the red pill, the others the blue one.
    pill->graphics().beginFill(index % 3 ? 0x2B6CB0 : 0xD64545);
    pill->graphics().drawRoundRect(0, 0, 26 * u, 16 * u, 16 * u);
    pill->graphics().endFill();
    badge->addChild(std::move(pill));
    // Varied but repeatable counts from 1 to 23: row 0 shows 1, row 1 shows 8 and row 4 shows 6.
    auto count = text(QString::number(index * 7 % 23 + 1), 10 * u, 0xFFFFFF, true);
    count->setPos((26 * u - count->width()) / 2, (16 * u - count->height()) / 2);
    badge->addChild(std::move(count));
    // The pill is 26 wide, so 8 remain free on its right, as on the icon's left.
    badge->setPos(width - 34 * u, (ROW - 16) / 2 * u);
    item->addChild(std::move(badge));
    return item;
}

} // namespace

void ListScreen::build(platform::ui::Stage& stage)
{
    stage.setColor(Qt::white);
    fill(stage.content(), stage.stageWidth(), stage.stageHeight(), stage.densityClass() / 160.0, Look{});
}

void ListScreen::fill(DisplayObject& root, double width, double height, double u, const Look& look)
{
    auto bar = std::make_unique<Shape>();
    // The quarter turn makes the gradient run from top to bottom.
    bar->graphics().beginGradientFill({look.barTop, look.barBottom}, {1, 1}, {0, 255},
                                      {width, BAR * u, std::numbers::pi / 2, 0, 0});
    bar->graphics().drawRect(0, 0, width, BAR * u);
    bar->graphics().endFill();
    root.addChild(std::move(bar));
    auto title = text(look.title, 18 * u, 0xFFFFFF, true);
    title->setPos((width - title->width()) / 2, (BAR * u - title->height()) / 2);
    root.addChild(std::move(title));

    // One bitmap is shared by all the rows. Its size is cut to whole pixels.
    auto icon = BitmapData::fromSvg(QByteArray(CHECK_SVG), QSize(static_cast<int>(24 * u), static_cast<int>(24 * u)));
    auto list = std::make_unique<DisplayObject>();
    list->setName("rows");
    list->setPos(0, BAR * u);
    // Rows that reach below the given height are clipped here.
    list->setMaskRect(QRectF(0, 0, width, height - BAR * u));
    for (int i = 0; i < ROWS; ++i)
        list->addChild(row(i, width, u, icon, look.titles));
    root.addChild(std::move(list));
}

double ListScreen::barHeight(double u)
{
    return BAR * u;
}

DisplayObject& ListScreen::rows(platform::ui::Stage& stage)
{
    // Holds only while nothing has been added to the content after the list.
    return *stage.content().getChildAt(stage.content().numChildren() - 1);
}

QPoint ListScreen::rowCentre(platform::ui::Stage& stage, int row)
{
    double u = stage.densityClass() / 160.0;
    // At a scale of 1, row 0 has its middle at 48 + 18 = 66.
    return QPoint(stage.stageWidth() / 2, static_cast<int>((BAR + (row + 0.5) * ROW) * u));
}

} // namespace tivora::testing::ui
