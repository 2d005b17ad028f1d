/*
 * Assembles a button bar, a list and two inputs in one column that fills the stage, and returns
 * plain pointers to them. The controls are configured while still detached, then moved into the
 * column, which is moved into the harness; focus comes last. The vertical layout sets positions
 * and widths, so only the list is given a height.
 */
#include "support/ui/ComponentScreen.h"

#include <QString>
#include <memory>
#include <vector>

#include "platform/collections/ObservableList.h"
#include "platform/ui/components/ButtonBar.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

namespace {

using platform::collections::ObservableList;
using namespace platform::ui;

std::shared_ptr<ItemList> textsOf(std::vector<QString> texts)
{
    return ItemList::of(std::make_shared<ObservableList<QString>>(std::move(texts)));
}

} // namespace

ComponentScreen::Parts ComponentScreen::build(StageHarness& harness)
{
    Stage& stage = harness.stage();
    harness.components();
    stage.setColor(0xF5F7FA);
    // Scale steps for the known densities: 2 at 320, 1.5 at 240 and 1 for any other value.
    double u = stage.densityClass() == 320 ? 2 : stage.densityClass() == 240 ? 1.5 : 1;

    auto column = std::make_unique<LayoutGroup>();
    column->setName("column");
    auto layout = std::make_unique<VerticalLayout>();
    layout->setGap(12 * u);
    layout->setPaddingLeft(12 * u);
    layout->setPaddingRight(12 * u);
    layout->setPaddingTop(12 * u);
    layout->setPaddingBottom(12 * u);
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    column->setLayout(std::move(layout));
    column->setLayoutBoundsSize(stage.stageWidth(), stage.stageHeight());

    auto bar = std::make_unique<ButtonBar>();
    bar->setName("bar");
    bar->setDataProvider(textsOf({"All", "Open", "Done"}));
    bar->setSelectedIndex(1);

    auto list = std::make_unique<List>();
    list->setName("list");
    list->setDataProvider(
        textsOf({"Call the plumber about the sink", "Buy milk and bread", "Renew the passport",
                 "Book the dentist for March", "Water the plants", "Pay the electricity bill", "Send the birthday card",
                 "Return the library books", "Fix the bike light", "Plan the weekend trip"}));
    list->setSelectedIndex(1);
    // 44 pixels a row at 160 DPI, and the list's line above and below.
    double line = stage.densityClass() == 320 ? 2 : 1;
    // At 160 DPI this is 4.5 * 44 + 2 = 200 pixels, at 320 it is 4.5 * 88 + 4 = 400. At 240 the
    // rows grow by half but the line stays 1 pixel, giving 299.
    list->setHeight(ROWS_SHOWN * 44 * u + 2 * line);

    auto prompt = std::make_unique<TextInput>();
    prompt->setName("promptInput");
    prompt->setPrompt("Add a task to Inbox");

    auto focused = std::make_unique<TextInput>();
    focused->setName("focusedInput");
    focused->setText("Buy milk");

    Parts parts{};
    // Read before the column is moved into the harness; addElement returns the pointers for the
    // children in the same way.
    parts.column = column.get();
    parts.bar = column->addElement(std::move(bar));
    parts.list = column->addElement(std::move(list));
    parts.promptInput = column->addElement(std::move(prompt));
    parts.focusedInput = column->addElement(std::move(focused));
    harness.add(std::move(column));
    // Focus is requested only once the input is on the stage through its column.
    parts.focusedInput->setFocus();
    return parts;
}

} // namespace tivora::testing::ui
