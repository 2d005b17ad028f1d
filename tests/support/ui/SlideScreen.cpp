/*
 * Sets up a stack of two list screens under a header and stops just as the change from the first
 * to the second has been asked for. The stack is filled and sized before it joins the stage, gets
 * one layout pass with the first screen, and only then is told to select the second. No frame is
 * run here, so the caller decides how far the slide gets. The stack's area is worked out by a
 * function of its own, which tests can call without a stage.
 */
#include "support/ui/SlideScreen.h"

#include <memory>
#include <vector>

#include "layouts/SmartSlideLayout.h"
#include "layouts/ViewStack.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/core/LayoutManager.h"
#include "support/ui/ListView.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

namespace {

constexpr double HEADER = 40;
constexpr double MARGIN = 8;

std::unique_ptr<platform::ui::TextField> header(double u)
{
    platform::ui::TextFormat format;
    format.size = 20 * u;
    format.color = 0xFFFFFF;
    format.bold = true;
    auto field = std::make_unique<platform::ui::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::ui::TextField::AutoSize::Left);
    field->setText("Tivora");
    // The height is known only once the format and text are set; half of what the header band has
    // left over then goes above the text.
    field->setPos(MARGIN * u, (HEADER * u - field->height()) / 2);
    return field;
}

} // namespace

QRectF SlideScreen::stackArea(int densityClass, double stageWidth, double stageHeight)
{
    double u = densityClass / 160.0;
    // The margin applies to the left, right and bottom, while the header takes the top. At density
    // class 320 on a stage of 640 by 960 this gives x 16, y 80, width 608 and height 864, which
    // ends 16 above the lower edge.
    return QRectF(MARGIN * u, HEADER * u, stageWidth - 2 * MARGIN * u, stageHeight - (HEADER + MARGIN) * u);
}

SlideScreen::Parts SlideScreen::build(StageHarness& harness)
{
    platform::ui::Stage& stage = harness.stage();
    platform::ui::ComponentSystem& components = harness.components();
    stage.setColor(BACKDROP);
    double u = stage.densityClass() / 160.0;
    stage.content().addChild(header(u));

    auto inbox = std::make_unique<ListView>(
        "inbox", ListScreen::Look{"Inbox",
                                  INBOX_BAR_TOP,
                                  INBOX_BAR_BOTTOM,
                                  {"Renew the passport", "Book the dentist for March", "Buy a birthday present",
                                   "Return the library books", "Ask Sam about the trip", "Fix the bike light"}});
    auto today = std::make_unique<ListView>(
        "today", ListScreen::Look{"Today",
                                  TODAY_BAR_TOP,
                                  TODAY_BAR_BOTTOM,
                                  {"Water the plants", "Pay the electricity bill", "Buy milk and bread",
                                   "Call the plumber", "Send the weekly report", "Pick up the parcel"}});
    // The plain pointers are taken before the screens are moved into the stack; afterwards the
    // unique pointers are empty, though the screens stay at the same address. The stack's own
    // pointer follows when the harness has it.
    Parts parts{nullptr, inbox.get(), today.get()};
    auto stack = std::make_unique<layouts::ViewStack>();
    stack->setName("main");
    stack->setLayout(std::make_unique<layouts::SmartSlideLayout>());
    // Filled by moving, because a braced list would have to copy the unique pointers. The order
    // sets the index: the Inbox is 0 and Today is 1.
    std::vector<std::unique_ptr<platform::ui::LightElement>> views;
    views.push_back(std::move(inbox));
    views.push_back(std::move(today));
    stack->setElements(std::move(views));
    QRectF area = stackArea(stage.densityClass(), stage.stageWidth(), stage.stageHeight());
    stack->setPos(area.topLeft());
    stack->setWidth(area.width());
    stack->setHeight(area.height());
    parts.stack = harness.add(std::move(stack));
    // The first pass shows the Inbox; selecting Today then slides it in.
    components.layoutManager().validateNow();
    parts.stack->setSelectedIndex(1);
    return parts;
}

} // namespace tivora::testing::ui
