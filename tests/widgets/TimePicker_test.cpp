#include <QPointF>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "components/SimpleButton.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "widgets/TimePicker.h"
#include "widgets/TimePickerMobile.h"
#include "widgets/Wheel.h"
#include "widgets/WheelPicker.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {
namespace {

using testing::ui::Finger;
using testing::ui::StageHarness;

// A picker of either kind on the stage at 160 DPI, its "change" and "close" counted.
template <typename Picker> class PickerFixture : public ::testing::Test
{
protected:
    Picker* make(unsigned before = 0)
    {
        harness.components();
        auto made = std::make_unique<Picker>();
        if (before != 0)
            made->setSelectedTime(before);
        made->setWidth(320);
        // The phone's picker measures its own height.
        if constexpr (std::is_same_v<Picker, TimePicker>)
            made->setHeight(300);
        made->addEventListener(TimePicker::CHANGE, [this](platform::events::Event&) { ++changes; });
        made->addEventListener(TimePicker::CLOSE, [this](platform::events::Event&) { ++closes; });
        picker = harness.add(std::move(made));
        harness.advanceFrames(2);
        return picker;
    }
    std::vector<int> shown() const
    {
        return {picker->days()->selectedIndex(), picker->hours()->selectedIndex(), picker->minutes()->selectedIndex()};
    }
    std::vector<double> positions() const
    {
        const double step = picker->days()->rowStep();
        return {picker->days()->verticalScrollPosition() / step, picker->hours()->verticalScrollPosition() / step,
                picker->minutes()->verticalScrollPosition() / step};
    }
    void turn(Wheel* wheel, int index)
    {
        wheel->scroller()->scrollTo(index * wheel->rowStep());
        rest();
    }
    void rest() { harness.advanceFrames(400); }
    void tap(platform::ui::LightElement& target)
    {
        const QPointF centre =
            target.mapToScene(QPointF(target.getLayoutBoundsWidth() / 2, target.getLayoutBoundsHeight() / 2));
        finger.press(centre);
        finger.release(centre);
        harness.advanceFrames(2);
    }

    StageHarness harness;
    Finger finger{harness};
    Picker* picker = nullptr;
    int changes = 0;
    int closes = 0;
};

using TimePickerTest = PickerFixture<TimePicker>;
using TimePickerMobileTest = PickerFixture<TimePickerMobile>;

struct ShownCase
{
    unsigned minutes;
    std::vector<int> wheels;
};

// A value written is shown on the wheels at once, and kept as written.
TEST_F(TimePickerTest, WrittenValuesShowOnTheWheels)
{
    const std::vector<ShownCase> cases = {
        {0, {0, 0, 0}},        {1500, {1, 1, 0}},     {67, {0, 1, 2}},       {95, {0, 1, 7}},
        {59, {0, 0, 8}},       {5, {0, 0, 1}},        {31, {0, 0, 7}},       {131030, {90, 23, 8}},
        {131039, {90, 23, 8}}, {131040, {90, 23, 8}}, {131100, {90, 23, 8}}, {4000000000u, {90, 23, 8}},
    };
    make();
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes));
        picker->setSelectedTime(c.minutes);
        EXPECT_EQ(shown(), c.wheels);
        std::vector<double> rows(c.wheels.begin(), c.wheels.end());
        EXPECT_EQ(positions(), rows);
        EXPECT_EQ(picker->selectedTime(), c.minutes);
    }
    EXPECT_EQ(changes, 0);
}

// 67 stays 67 until a wheel turns; the minutes wheel on 20 then gives 80.
TEST_F(TimePickerTest, AValueBetweenStepsStaysUntilAWheelTurns)
{
    make(67);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    harness.advanceFrames(100);
    EXPECT_EQ(picker->selectedTime(), 67u);
    turn(picker->minutes(), 4);
    EXPECT_EQ(picker->selectedTime(), 80u);
    EXPECT_EQ(changes, 1);
}

// 131,100 minutes shows the wheels' largest and stays as stored until a wheel turns.
TEST_F(TimePickerTest, AValueBeyondTheWheelsStaysStored)
{
    make(131100);
    EXPECT_EQ(shown(), (std::vector<int>{90, 23, 8}));
    harness.advanceFrames(100);
    EXPECT_EQ(picker->selectedTime(), 131100u);
    turn(picker->hours(), 22);
    EXPECT_EQ(picker->selectedTime(), 131030u - 60);
}

// Writing 30 while the days show 2 turns the days back to 0.
TEST_F(TimePickerTest, ASmallValueTurnsTheDaysBack)
{
    make(2 * 1440);
    EXPECT_EQ(shown(), (std::vector<int>{2, 0, 0}));
    picker->setSelectedTime(30);
    EXPECT_EQ(shown(), (std::vector<int>{0, 0, 6}));
    EXPECT_EQ(picker->days()->verticalScrollPosition(), 0);
}

// 2 days, 3 hours and 40 minutes turned by hand give 3,100 minutes, one change a turn.
TEST_F(TimePickerTest, TurnedWheelsGiveTheirTotal)
{
    make();
    turn(picker->days(), 2);
    turn(picker->hours(), 3);
    turn(picker->minutes(), 7);
    EXPECT_EQ(picker->selectedTime(), 3100u);
    EXPECT_EQ(changes, 3);
}

// Only 1 takes the singular.
TEST_F(TimePickerTest, OnlyOneIsSingular)
{
    make();
    const std::vector<std::string>& days = picker->days()->dataProvider();
    const std::vector<std::string>& hours = picker->hours()->dataProvider();
    const std::vector<std::string>& minutes = picker->minutes()->dataProvider();
    ASSERT_EQ(days.size(), 91u);
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(days[0], "0 days");
    EXPECT_EQ(days[1], "1 day");
    EXPECT_EQ(days[2], "2 days");
    EXPECT_EQ(days[90], "90 days");
    EXPECT_EQ(hours[0], "0 hours");
    EXPECT_EQ(hours[1], "1 hour");
    EXPECT_EQ(hours[23], "23 hours");
    EXPECT_EQ(minutes, (std::vector<std::string>{"0 min", "5 min", "10 min", "15 min", "20 min", "25 min", "30 min",
                                                 "40 min", "50 min"}));
}

// "No Custom Time" at 0 announces nothing; at 200 it turns all three wheels to 0 with
// animation and announces one change. "Done" announces "close" and keeps the value.
TEST_F(TimePickerTest, ResetAndDone)
{
    make();
    ASSERT_NE(picker->resetButton(), nullptr);
    EXPECT_EQ(picker->resetButton()->label(), "No Custom Time");
    EXPECT_EQ(picker->doneButton()->label(), "Done");
    tap(*picker->resetButton());
    EXPECT_EQ(changes, 0);

    picker->setSelectedTime(200);
    ASSERT_EQ(shown(), (std::vector<int>{0, 3, 4}));
    tap(*picker->resetButton());
    EXPECT_EQ(picker->selectedTime(), 0u);
    EXPECT_EQ(shown(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(picker->hours()->animating);
    EXPECT_TRUE(picker->minutes()->animating);
    rest();
    EXPECT_EQ(positions(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(changes, 1);

    picker->setSelectedTime(90);
    tap(*picker->doneButton());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(picker->selectedTime(), 90u);
    EXPECT_EQ(changes, 1);
}

// Relabelled buttons show the new labels.
TEST_F(TimePickerTest, LabelsCanBeChanged)
{
    make();
    picker->setResetLabel("None");
    picker->setDoneLabel("OK");
    EXPECT_EQ(picker->resetButton()->label(), "None");
    EXPECT_EQ(picker->doneButton()->label(), "OK");
}

// The buttons stand in the top corners; the wheels sit on the bottom padding, two
// dividers between the three, each one gap right of its wheel.
TEST_F(TimePickerTest, Layout)
{
    make();
    const int pad = 10;
    EXPECT_EQ(picker->resetButton()->pos(), QPointF(pad, pad));
    EXPECT_EQ(picker->doneButton()->x() + picker->doneButton()->getLayoutBoundsWidth(), 320 - pad);
    WheelPicker& wheels = *picker->wheelPicker();
    EXPECT_EQ(wheels.y() + wheels.getLayoutBoundsHeight(), 300 - pad);
    EXPECT_EQ(wheels.getLayoutBoundsWidth(), 320 - 2 * pad);
    ASSERT_EQ(wheels.wheels().size(), 3u);
    ASSERT_EQ(wheels.dividerCount(), 2);
    ASSERT_EQ(wheels.dividers().size(), 2u);
    const int gap = 4;
    for (int i = 0; i < 2; ++i) {
        const SparkScroller& left = *wheels.wheels()[static_cast<std::size_t>(i)];
        const SparkScroller& right = *wheels.wheels()[static_cast<std::size_t>(i + 1)];
        const double edge = left.x() + left.getLayoutBoundsWidth();
        bool found = false;
        for (const auto& divider : wheels.dividers())
            found = found || divider->x() == edge + gap;
        EXPECT_TRUE(found) << "wheel " << i;
        EXPECT_EQ(right.x(), edge + 2 * gap);
    }
}

// The phone's picker has no buttons and no button row in its height; a value written
// before it is made shows once it is.
TEST_F(TimePickerMobileTest, NoButtons)
{
    make(1590);
    EXPECT_EQ(picker->resetButton(), nullptr);
    EXPECT_EQ(picker->doneButton(), nullptr);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(picker->measuredHeight(), picker->wheelPicker()->getPreferredBoundsHeight() + 20);
    EXPECT_EQ(picker->measuredMinHeight(), picker->measuredHeight());
    EXPECT_EQ(picker->wheelPicker()->pos(), QPointF(10, 10));
    EXPECT_EQ(closes, 0);
}

} // namespace
} // namespace tivora::widgets
