/*
 * Adds a ring and a second text line to the framework's label row. The children are made once,
 * measure() makes the row high enough for both lines, and layoutContents() places them and redraws
 * the ring. Sizes outside the paddings are scaled by unit(), so the row follows its font size.
 */
#include "support/ui/TaskRowRenderer.h"

#include <cmath>

namespace tivora::testing::ui {

using namespace platform::ui;

namespace {
constexpr QRgb QUIET_INK = 0x6B7785;
constexpr QRgb MARK = 0x90A4AE;
} // namespace

TaskRowRenderer::TaskRowRenderer()
{
    setCacheAsBitmap(true);
}

// A font size of 14 gives 1 and one of 28 gives 2.
double TaskRowRenderer::unit() const
{
    // The title's size at 160 DPI is 14.
    return getStyle("fontSize").number(14) / 14;
}

QString TaskRowRenderer::noteFor(int index) const
{
    static const char* const PROJECTS[] = {"Home repairs", "Errands", "Work", "Garden"};
    // The days run from 1 to 9 and the projects repeat every 4 rows: index 5 gives "Errands" and 6
    // days, index 9 "Errands" and 1 day.
    int days = index % 9 + 1;
    return QString("%1  \u00B7  due in %2 %3").arg(PROJECTS[index % 4]).arg(days).arg(days == 1 ? "day" : "days");
}

void TaskRowRenderer::setItemIndex(int index)
{
    LabelItemRenderer::setItemIndex(index);
    // Before createChildren() there is no note yet; it then takes its text from the index known at
    // that time.
    if (note_)
        note_->setText(noteFor(index));
}

void TaskRowRenderer::createChildren()
{
    LabelItemRenderer::createChildren();
    mark_ = addChild(std::make_unique<Shape>());
    auto note = std::make_unique<TextField>();
    note->setSelectable(false);
    note->setMouseEnabled(false);
    TextFormat format;
    format.size = 11 * unit();
    format.color = QUIET_INK;
    note->setDefaultTextFormat(format);
    note->setAutoSize(TextField::AutoSize::Left);
    // The clamp keeps a negative index from reaching in front of the project table.
    note->setText(noteFor(std::max(0, itemIndex())));
    note_ = addChild(std::move(note));
}

void TaskRowRenderer::measure()
{
    LabelItemRenderer::measure();
    double title = labelDisplay() ? labelDisplay()->getPreferredBoundsHeight() : 0;
    double lines = title + (note_ ? note_->height() : 0);
    setMeasuredHeight(std::ceil(std::max(measuredHeight(), padding("paddingTop") + lines + padding("paddingBottom"))));
    setMeasuredMinHeight(measuredHeight());
}

void TaskRowRenderer::layoutContents(double width, double height)
{
    double u = unit();
    double left = padding("paddingLeft");
    double markSize = 20 * u;
    Graphics& g = mark_->graphics();
    g.clear();
    g.lineStyle(2 * u, MARK);
    // The radius is one unit short of half the size, so the outer edge of the two-unit line just
    // touches the 20-unit square.
    g.drawCircle(markSize / 2, markSize / 2, markSize / 2 - u);
    mark_->setPos(left, std::round((height - markSize) / 2));

    double textLeft = left + markSize + 10 * u;
    double room = std::max(0.0, width - textLeft - padding("paddingRight"));
    StyleableTextField* title = labelDisplay();
    title->commitStyles();
    double titleHeight = title->getPreferredBoundsHeight();
    double block = titleHeight + note_->height();
    // Both lines are centred as one block: in a height of 60, a title of 20 and a note of 14 start
    // at 13 and 33.
    double top = std::round((height - block) / 2);
    title->setLayoutBoundsSize(room, titleHeight);
    title->setLayoutBoundsPosition(textLeft, top);
    note_->setPos(textLeft, top + titleHeight);
}

} // namespace tivora::testing::ui
