/*
 * Fills one stage with the small widgets in fixed places and returns plain pointers to them, while
 * the stage keeps ownership. Styles are registered first, then the popup layer starts to listen,
 * then the widgets are added and set to the states to be shown. Last, a tap on the bulk bar's move
 * button is played and time runs on, so the caller gets the screen with the popup open and the
 * animations past.
 */
#include "support/ui/WidgetsScreen.h"

#include <QPointF>
#include <any>
#include <limits>
#include <memory>
#include <string>

#include "components/raw/IconButton.h"
#include "events/PopupEvent.h"
#include "model/vos/Message.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "shell/ui/PopupManager.h"
#include "styles/sheet/SheetPictures.h"
#include "support/ui/Finger.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/Counter.h"
#include "ui/renderers/MessageErrorRenderer.h"
#include "widgets/BasicSkin.h"
#include "widgets/BulkEditBar.h"
#include "widgets/DueCheckBox.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/SlidePopup.h"
#include "widgets/Switcher.h"

namespace tivora::testing::ui {

namespace {

// Not a number stands for "no size given" in the layout calls below, which leaves that side to the
// widget's own measure.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// The popup layer as the phone's map wires it, held by the top layer, which the stage
// takes down first: the manager gives its popup back before the popup layer goes.
class PopupLayerHolder : public platform::ui::DisplayObject
{
public:
    explicit PopupLayerHolder(platform::ui::Stage& stage) : manager_(stage)
    {
        // The handlers reach the manager through this object, so they may not outlive it.
        opens_ = stage.application().listen(events::PopupEvent::OPEN, [this](platform::events::Event& e) {
            manager_.open(platform::events::as<events::PopupEvent>(e));
        });
        closes_ = stage.application().listen(events::PopupEvent::CLOSE, [this](platform::events::Event& e) {
            manager_.close(platform::events::as<events::PopupEvent>(e));
        });
    }

private:
    // Members are destroyed in reverse order, so both subscriptions go before the manager that
    // their handlers use. Keep the manager declared first.
    shell::ui::PopupManager manager_;
    platform::events::Subscription opens_;
    platform::events::Subscription closes_;
};

struct Target
{
    const char* id;
    const char* label;
    platform::ui::StyleValue icon;
};

// Lets the bar read an option by field name, as Target is known only here. The stored types
// matter, because a std::any gives its value back only for the exact type: the label is a QString,
// the id a std::string. An option of another type or an unknown name gives an empty std::any.
std::any targetField(const std::any& option, std::string_view name)
{
    const auto* target = std::any_cast<Target>(&option);
    if (!target)
        return {};
    if (name == "label")
        return QString(target->label);
    if (name == "id")
        return std::string(target->id);
    if (name == "icon")
        return target->icon;
    return {};
}

} // namespace

WidgetsScreen WidgetsScreen::build(StageHarness& harness)
{
    RawStyleSet::registerAll(harness);
    platform::ui::Stage& stage = harness.stage();
    stage.setColor(QColor(0xF4, 0xF5, 0xF7));
    // The holder has to be in place before the tap at the end, since a popup request sent earlier
    // would find no listener.
    stage.splash().addChild(std::make_unique<PopupLayerHolder>(stage));
    // Positions below are written for density 160 and multiplied by this: at class 240 the unit is
    // 1.5, so at(16, 60) is the point 24, 90.
    const double unit = stage.densityClass() / 160.0;
    auto at = [unit](double x, double y) { return QPointF(x * unit, y * unit); };
    WidgetsScreen screen;

    // A dark band behind the selected counters, as a selected menu row shows them.
    auto band = std::make_unique<platform::ui::Shape>();
    band->graphics().beginFill(0x2B6CB0);
    band->graphics().drawRect(0, 0, stage.stageWidth(), 36 * unit);
    band->graphics().endFill();
    band->setPos(at(0, 92));
    stage.content().addChild(std::move(band));
    // Each pair goes to draw() in this order; the fourth has numbers of several digits and, below,
    // its own alert style.
    const std::uint32_t counts[][2] = {{5, 0}, {0, 2}, {5, 2}, {128, 17}};
    for (int selected = 0; selected < 2; ++selected)
        for (int i = 0; i < 4; ++i) {
            auto* counter = stage.content().addChild(std::make_unique<tivora::ui::renderers::Counter>());
            if (i == 3)
                counter->setAlertStyleName("counterError");
            counter->draw(counts[i][0], counts[i][1], selected == 1);
            // The second round moves down by 38, from 60 to 98, which falls inside the dark band
            // from 92 to 128. The columns start at 16, 88, 160 and 232.
            counter->setPos(at(16 + 72 * i, 60 + 38 * selected));
            screen.counters.push_back(counter);
        }

    auto pill = std::make_unique<widgets::BasicSkin>();
    pill->setStyleName("duePill");
    screen.pill = stage.content().addChild(std::move(pill));
    screen.pill->setLabel("Dec 24");
    screen.pill->setPos(at(16, 142));

    // One box for each state: plain, selected and due, at 104, 152 and 200 units from the left.
    for (int i = 0; i < 3; ++i) {
        auto* box = harness.add(std::make_unique<widgets::DueCheckBox>());
        box->setSelected(i == 1);
        box->setDue(i == 2);
        box->setLayoutBoundsSize(NONE, NONE);
        box->setLayoutBoundsPosition(104 * unit + 48 * unit * i, 132 * unit);
        screen.boxes.push_back(box);
    }
    // The first switch is off and the second on, 64 units apart.
    for (int i = 0; i < 2; ++i) {
        auto made = std::make_unique<widgets::Switcher>();
        made->setStyleName("switcher");
        made->setSelected(i == 1);
        auto* toggle = harness.add(std::move(made));
        toggle->setLayoutBoundsSize(NONE, NONE);
        toggle->setLayoutBoundsPosition(16 * unit + 64 * unit * i, 190 * unit);
        screen.switches.push_back(toggle);
    }
    auto spinner = std::make_unique<widgets::ProgressIndicator>();
    spinner->setStyleName("progressIndicator");
    screen.spinner = harness.add(std::move(spinner));
    screen.spinner->setLayoutBoundsSize(NONE, NONE);
    screen.spinner->setPos(at(176, 204));
    screen.spinner->setProgress(true);

    screen.trashBar = harness.add(std::make_unique<widgets::TrashBulkEditBar>());
    // The bar is given the full width but keeps its preferred height, which is therefore asked for
    // first.
    const double trashHeight = screen.trashBar->getPreferredBoundsHeight();
    screen.trashBar->setLayoutBoundsSize(stage.stageWidth(), trashHeight);
    screen.trashBar->setLayoutBoundsPosition(0, 236 * unit);

    screen.bar = harness.add(std::make_unique<widgets::BulkEditBar>());
    const double barHeight = screen.bar->getPreferredBoundsHeight();
    screen.bar->setLayoutBoundsSize(stage.stageWidth(), barHeight);
    // Measured up from the stage's lower edge, so the bar stays at the bottom whatever the stage
    // size.
    screen.bar->setLayoutBoundsPosition(0, stage.stageHeight() - barHeight);
    screen.bar->optionFields = &targetField;
    auto icon = [&stage](const char* name) {
        return styles::SheetPictures::phone("static", stage.densityClass(), name);
    };
    // The options are set before the tap that opens them, and their icons are looked up for the
    // stage's density class.
    screen.bar->moveOptions = {Target{"today", "Today", icon("icon_popup_today")},
                               Target{"next", "Next", icon("icon_popup_next")},
                               Target{"backburner", "Back Burner", icon("icon_popup_backburner")},
                               Target{"trash", "Trash", icon("icon_popup_trash")}};

    auto strip = std::make_unique<widgets::SlidePopup>();
    strip->setStyleName("slidePopup");
    strip->itemRenderer = [] { return std::make_unique<tivora::ui::renderers::MessageErrorRenderer>(); };
    screen.strip = harness.add(std::move(strip));
    // The width is fixed and the height left open, so a long message can decide how high the strip
    // becomes.
    screen.strip->setLayoutBoundsSize(stage.stageWidth(), NONE);
    screen.strip->open(std::make_shared<model::Message>(
        model::Message{"Synchronization error", "The service could not store the changes of this device"}));

    // The move targets, opened by a tap on the move button, then every slide and fade
    // to its end; the spinner has turned meanwhile.
    const components::raw::IconButton& move = *screen.bar->leftButton();
    // Taken from the button's current bounds, so it must follow the sizing and placing of the bar;
    // moving the bar after this would make the tap miss.
    const QPointF centre =
        move.localToGlobal(QPointF(move.getLayoutBoundsWidth() / 2, move.getLayoutBoundsHeight() / 2));
    Finger finger(harness);
    finger.press(centre);
    finger.release(centre);
    // 100 frames of 16 ms make 1600 ms of virtual time. An animation made longer than that would
    // be caught on its way.
    harness.advanceFrames(100, 16);
    return screen;
}

} // namespace tivora::testing::ui
