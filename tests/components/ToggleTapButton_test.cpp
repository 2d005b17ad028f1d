#include <QPointF>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/ToggleTapButton.h"
#include "components/events/GestureEvent.h"
#include "platform/ui/Stage.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

// A tag toggle held on a real stage, time moved by the manual run loop; long taps are
// heard where they bubble to, the stage.
class LongTap : public ::testing::Test
{
protected:
    LongTap()
    {
        harness.components();
        auto made = std::make_unique<ToggleTapButton>();
        made->setStyle("drawHitArea", true);
        made->setData(std::string("tag 7"));
        button = harness.add(std::move(made));
        button->setLayoutBoundsPosition(20, 40);
        button->setLayoutBoundsSize(120, 40);
        heard = harness.stage().listen(GestureEvent::LONG_TAP, [this](platform::events::Event& event) {
            items.push_back(std::any_cast<std::string>(platform::events::as<GestureEvent>(event).item));
        });
    }

    void press() { harness.stage().pointer().press(AT); }
    void lift() { harness.stage().pointer().release(AT); }
    void hold(int ms) { harness.loop().advance(ms); }

    static constexpr QPointF AT{60, 60};
    testing::ui::StageHarness harness{160};
    ToggleTapButton* button = nullptr;
    platform::events::Subscription heard;
    std::vector<std::string> items;
};

// Held for 700 ms it sends exactly one "longTap" with its data, however long it is
// held after; the later finger-up still flips it.
TEST_F(LongTap, OneLongTapAtSevenHundredMillisecondsAndTheLiftStillFlips)
{
    press();
    hold(699);
    EXPECT_TRUE(items.empty());
    hold(1);
    EXPECT_EQ(items, std::vector<std::string>{"tag 7"});
    hold(5000);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(button->currentCSSState(), "down") << "the press goes on";
    lift();
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(items.size(), 1u);
}

// Lifted at 699 ms it sends none, and flips as any tap does.
TEST_F(LongTap, NoneWhenLiftedBefore)
{
    press();
    hold(699);
    lift();
    hold(5000);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(button->selected());
    EXPECT_FALSE(button->timer()->running());
}

// Every press starts a fresh 700 ms: two short holds never add up to a long tap.
TEST_F(LongTap, EveryPressStartsAfresh)
{
    press();
    hold(400);
    lift();
    press();
    hold(400);
    EXPECT_TRUE(items.empty());
    hold(300);
    EXPECT_EQ(items.size(), 1u);
    lift();
    press();
    hold(699);
    EXPECT_EQ(items.size(), 1u);
    hold(1);
    EXPECT_EQ(items.size(), 2u);
    lift();
}

// The timer runs on every press the button takes, enabled or not; a disabled toggle
// still does not flip.
TEST_F(LongTap, TimerRunsWhileDisabledToo)
{
    button->setEnabled(false);
    press();
    hold(700);
    EXPECT_EQ(items.size(), 1u);
    lift();
    EXPECT_FALSE(button->selected());
}

// A finger-up outside the app ends the press too, and with it the timer.
TEST_F(LongTap, ReleaseOutsideStopsTheTimer)
{
    press();
    hold(300);
    harness.stage().pointer().release({-5, -5});
    hold(1000);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(button->selected());
}

} // namespace
} // namespace tivora::components
