/*
 * Builds one tall screen of bars, edit rows, toggle groups and inputs on the harness's stage and
 * returns plain pointers to the pieces, whose ownership passes to harness.add. A running y carries
 * the layout: a piece is placed at y, then y grows by the height that piece turned out to have.
 * Because of that the order of the blocks is the order on screen, and frames are advanced wherever
 * a height is known only after layout.
 */
#include "support/ui/BarsRowsScreen.h"

#include <memory>

#include "components/InputTopBar.h"
#include "components/ToggleButton.h"
#include "components/ToggleGroup.h"
#include "components/ToggleTileGroup.h"
#include "components/raw/DrillDownMenuItem.h"
#include "components/raw/EditMenuItem.h"
#include "components/raw/TopBarEdit.h"
#include "components/raw/TopBarList.h"
#include "components/raw/TopBarMain.h"
#include "components/raw/TopBarPreference.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/TextInput.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

namespace {

// Toggles as wide as their column, or of one width each, as a grid's tiles are.
std::vector<std::unique_ptr<platform::ui::LightElement>> makeToggles(const std::vector<QString>& labels,
                                                                     double tileWidth = 0)
{
    std::vector<std::unique_ptr<platform::ui::LightElement>> made;
    for (const QString& label : labels) {
        auto toggle = std::make_unique<components::ToggleButton>();
        toggle->setLabel(label);
        // The default of 0 selects the column-wide form; a fixed width is passed only for the
        // tiles.
        if (tileWidth > 0)
            toggle->setWidth(tileWidth);
        else
            toggle->setPercentWidth(100);
        made.push_back(std::move(toggle));
    }
    return made;
}

} // namespace

BarsRowsScreen BarsRowsScreen::build(StageHarness& harness)
{
    harness.stage().setColor(0x2B2B2B);
    RawStyleSet::registerAll(harness);
    BarsRowsScreen screen;
    const double width = harness.stage().stageWidth();
    const double margin = width / 32;
    double y = 0;
    // Places an element at the running y and moves y on by the height the element reports
    // afterwards, which need not be the height asked for. A negative w, the default, stands for
    // the full stage width.
    auto stack = [&](auto* element, double height, double x = 0, double w = -1) {
        element->setLayoutBoundsPosition(x, y);
        element->setLayoutBoundsSize(w < 0 ? width : w, height);
        y += element->getLayoutBoundsHeight();
        return element;
    };

    // The title is set before the bar is added, and the preferred height is asked for only once
    // the bar has been handed to the harness.
    auto addBar = [&](std::unique_ptr<components::raw::TopBarBase> bar, const QString& title) {
        bar->setTitle(title);
        components::raw::TopBarBase* placed = harness.add(std::move(bar));
        screen.bars.push_back(stack(placed, placed->getPreferredBoundsHeight()));
    };
    addBar(std::make_unique<components::raw::TopBarMain>(), "Everything on my mind this week");
    addBar(std::make_unique<components::raw::TopBarList>(), "Errands for the weekend and the week after");
    addBar(std::make_unique<components::raw::TopBarEdit>(), "Call the bank about the new card");
    addBar(std::make_unique<components::raw::TopBarPreference>(), "Notifications and reminders of the day");

    auto quickAdd = std::make_unique<components::InputTopBar>();
    quickAdd->setRightLabel("Add");
    quickAdd->setText("Buy milk");
    screen.quickAdd = harness.add(std::move(quickAdd));
    stack(screen.quickAdd, screen.quickAdd->getPreferredBoundsHeight());

    const std::vector<std::pair<QString, QString>> rows = {
        {"Title", "Call the bank about the new card, then the post office"},
        {"Notes", "Ask for the statement\nof last March"},
        {"Project", "Home"},
    };
    for (const auto& [name, value] : rows) {
        auto row = std::make_unique<components::raw::EditMenuItem>();
        row->setText(name);
        row->setValue(value);
        components::raw::EditMenuItem* placed = harness.add(std::move(row));
        screen.rows.push_back(stack(placed, placed->getPreferredBoundsHeight()));
    }
    auto settings = std::make_unique<components::raw::DrillDownMenuItem>();
    settings->setText("Account and sync");
    screen.settingsRow = harness.add(std::move(settings));
    stack(screen.settingsRow, screen.settingsRow->getPreferredBoundsHeight());

    auto group = std::make_unique<components::ToggleGroup>();
    group->setElements(makeToggles({"15 minutes", "30 minutes", "1 hour", "Half a day"}));
    group->setSelectedIndex(1);
    // Half the stage less a margin on either side: a stage 640 wide gives a margin of 20 and a
    // group 280 wide.
    group->setWidth(width / 2 - 2 * margin);
    screen.toggles = harness.add(std::move(group));
    screen.toggles->setLayoutBoundsPosition(margin, y + margin);

    auto tiles = std::make_unique<components::ToggleTileGroup>();
    // Each tile takes half of the same column, so two side by side fill it: 140 each on a stage
    // 640 wide.
    tiles->setElements(makeToggles({"None", "Blue", "Green", "Yellow"}, (width / 2 - 2 * margin) / 2));
    tiles->setSelectedIndex(2);
    screen.tiles = harness.add(std::move(tiles));
    screen.tiles->setLayoutBoundsPosition(width / 2 + margin, y + margin);
    // The group was given a width but no height, so a frame must pass before height() below can be
    // relied on. Only the toggles' height moves y on; the tiles beside them are not counted.
    harness.advanceFrames(1);
    y += screen.toggles->height() + 2 * margin;

    // Unlike stack, this leaves the height to the input: it sets position and width, lets one
    // frame pass, then moves y on by the resulting height and two margins. On a stage 640 wide the
    // input starts at x 40 and is 560 wide.
    auto input = [&](const QString& text) {
        auto made = std::make_unique<platform::ui::TextInput>();
        made->setText(text);
        made->setPos(margin * 2, y);
        made->setWidth(width - 4 * margin);
        platform::ui::TextInput* placed = harness.add(std::move(made));
        harness.advanceFrames(1);
        y += placed->height() + 2 * margin;
        return placed;
    };
    screen.focused = input("Focused input");
    screen.withError = input("not an address");
    screen.withError->setErrorString("Please enter a valid e-mail address");
    harness.advanceFrames(1);
    // Focus is given last, when both inputs and the error are in place, and the frames after it
    // let the focused look settle before the screen is returned.
    screen.focused->setFocus();
    harness.advanceFrames(2);
    return screen;
}

} // namespace tivora::testing::ui
