#include <QPointF>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/Component.h"
#include "core/StyledElements.h"
#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "styles/IStyle.h"
#include "styles/StyleFields.h"
#include "styles/SytleManager.h"
#include "support/ui/StageHarness.h"

namespace tivora::core {
namespace {

using platform::ui::ClassReference;
using platform::ui::DisplayObject;
using styles::StyleFields;
using styles::SytleManager;

// Pictures of their own class each, as the per-state pictures of a button are.
class UpPicture : public platform::ui::Bitmap
{
public:
    UpPicture() : Bitmap(std::make_shared<platform::ui::BitmapData>(15, 31, true, 0xFF404040)) {}
};
class DownPicture : public platform::ui::Bitmap
{
public:
    DownPicture() : Bitmap(std::make_shared<platform::ui::BitmapData>(15, 31, true, 0xFF101010)) {}
};

// A raw style object whose background differs by state, as a button's does.
class ButtonProbeStyles : public styles::IStyle
{
public:
    double minWidth = 60;
    double minHeight = 31;
    int paddingLeft = 5;
    int paddingRight = 10;
    int extendedY = -7;
    int extendedHeight = 45;
    bool drawExtendedtArea = true;
    std::vector<int> slices = {5, -1, 10, -1};
    ClassReference background = ClassReference::of<UpPicture>("UpPicture");

    const std::string& currentCSSState() const override { return state_; }
    void setCurrentCSSState(const std::string& state) override
    {
        state_ = state;
        background = state == "down" ? ClassReference::of<DownPicture>("DownPicture")
                                     : ClassReference::of<UpPicture>("UpPicture");
    }

protected:
    const StyleFields& styleFields() const override
    {
        static const StyleFields table({
            StyleFields::field("minWidth", &ButtonProbeStyles::minWidth),
            StyleFields::field("minHeight", &ButtonProbeStyles::minHeight),
            StyleFields::field("paddingLeft", &ButtonProbeStyles::paddingLeft),
            StyleFields::field("paddingRight", &ButtonProbeStyles::paddingRight),
            StyleFields::field("extendedY", &ButtonProbeStyles::extendedY),
            StyleFields::field("extendedHeight", &ButtonProbeStyles::extendedHeight),
            StyleFields::field("drawExtendedtArea", &ButtonProbeStyles::drawExtendedtArea),
            StyleFields::field("slices", &ButtonProbeStyles::slices),
            StyleFields::field("background", &ButtonProbeStyles::background),
        });
        return table;
    }

private:
    std::string state_;
};

// A raw button as the buttons are built: it keeps one background instance per
// picture class and swaps them in its skin step, which reads the state-dependent
// value right after its own state change.
class ProbeButton : public Component
{
public:
    using Component::Component;

    DisplayObject* shownBackground() const { return background; }
    int extendedPadding() const { return paddingLeft + paddingRight; }
    int skinUpdates = 0;
    bool completeWhileCreating = true;

protected:
    void createChildren() override
    {
        completeWhileCreating = creationComplete();
        Component::createChildren();
        if (background)
            kept_[getStyle("background").classReference()->name()] = background;
    }
    void updateSkin() override
    {
        ++skinUpdates;
        std::string name = getStyle("background").classReference()->name();
        if (!kept_[name])
            kept_[name] = addChild(StyledElements::make(getStyle("background"), getStyle("slices")));
        for (auto& [keptName, instance] : kept_)
            if (instance)
                instance->setVisible(keptName == name);
        background = kept_[name];
    }

private:
    std::map<std::string, QPointer<DisplayObject>> kept_;
};

class UnregisteredProbeButton : public ProbeButton
{
public:
    using ProbeButton::ProbeButton;
};

class RawComponentTest : public ::testing::Test
{
protected:
    RawComponentTest()
    {
        SytleManager::addCSSStyleDeclaration(std::type_index(typeid(ProbeButton)), byClass);
        SytleManager::addCSSStyleDeclaration(std::string("grayProbe"), gray);
        SytleManager::addCSSStyleDeclaration(std::string("blackProbe"), black);
    }

    template <typename T> T* place(std::unique_ptr<T> component, double x = 20, double y = 40)
    {
        T* placed = harness.add(std::move(component));
        placed->setLayoutBoundsPosition(x, y);
        return placed;
    }

    testing::ui::StageHarness harness;
    std::shared_ptr<ButtonProbeStyles> byClass = std::make_shared<ButtonProbeStyles>();
    std::shared_ptr<ButtonProbeStyles> gray = std::make_shared<ButtonProbeStyles>();
    std::shared_ptr<ButtonProbeStyles> black = std::make_shared<ButtonProbeStyles>();
};

// The style object comes from the component's style name when it has one, else from
// its own class; an unknown name or an unregistered class finds nothing, whatever a
// base class has.
TEST_F(RawComponentTest, StyleObjectByNameElseByClassWithoutFallback)
{
    auto* named = place(std::make_unique<ProbeButton>("grayProbe"));
    auto* unnamed = place(std::make_unique<ProbeButton>());
    auto* unknown = place(std::make_unique<ProbeButton>("noSuchStyle"));
    auto* derived = place(std::make_unique<UnregisteredProbeButton>());

    EXPECT_EQ(named->styles, gray);
    EXPECT_EQ(unnamed->styles, byClass);
    EXPECT_EQ(unknown->styles, nullptr);
    EXPECT_EQ(derived->styles, nullptr);
    EXPECT_TRUE(unknown->getStyle("minWidth").isUndefined());
}

// init runs once, when the component is placed: it reads the object's values as the
// object holds them and makes the extended area below the background.
TEST_F(RawComponentTest, InitReadsTheStylesThenMakesTheChildren)
{
    auto made = std::make_unique<ProbeButton>("blackProbe");
    EXPECT_FALSE(made->creationComplete());
    auto* button = place(std::move(made));

    EXPECT_TRUE(button->creationComplete());
    EXPECT_FALSE(button->completeWhileCreating);
    EXPECT_EQ(button->extendedPadding(), 15);
    EXPECT_EQ(button->getPreferredBoundsWidth(), 60);
    EXPECT_EQ(button->getPreferredBoundsHeight(), 31);
    ASSERT_EQ(button->numChildren(), 2);
    EXPECT_TRUE(dynamic_cast<platform::ui::Shape*>(button->getChildAt(0)));
    EXPECT_TRUE(dynamic_cast<TileBitmap*>(button->getChildAt(1)));
    button->init();
    EXPECT_EQ(button->numChildren(), 2);
}

// A raw button of height 31 whose style object sets an extended height of 45 at -7
// takes presses from 7 pixels above it to 7 pixels below it, over its own width.
TEST_F(RawComponentTest, ExtendedAreaReachesBeyondTheButton)
{
    auto* button = place(std::make_unique<ProbeButton>("blackProbe"), 20, 40);
    button->setLayoutBoundsSize(80, 31);
    platform::ui::Stage& stage = harness.stage();

    struct Probe
    {
        QPointF at;
        bool hits;
    };
    const std::vector<Probe> probes = {
        {{60, 40 - 7}, true}, {{60, 40 - 8}, false}, {{60, 40 + 31 + 6}, true}, {{60, 40 + 31 + 7}, false},
        {{20, 50}, true},     {{99, 50}, true},      {{19, 50}, false},         {{100, 50}, false},
        {{20, 40 - 7}, true}, {{99, 40 + 37}, true},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(stage.hitTest(probe.at) == button, probe.hits) << probe.at.x() << "," << probe.at.y();
}

// Two buttons share one style object: pressing one switches it to "down", and that
// button shows its pressed background; the other keeps the instance it shows.
TEST_F(RawComponentTest, SharedStyleObjectSwitchesForThePressedButtonOnly)
{
    auto* first = place(std::make_unique<ProbeButton>("blackProbe"), 10, 10);
    auto* second = place(std::make_unique<ProbeButton>("blackProbe"), 10, 60);
    first->setLayoutBoundsSize(80, 31);
    second->setLayoutBoundsSize(80, 31);
    DisplayObject* secondShows = second->shownBackground();

    first->setCurrentCSSState("down");

    EXPECT_EQ(black->currentCSSState(), "down");
    ASSERT_TRUE(first->shownBackground());
    EXPECT_EQ(first->shownBackground()->width(), 80);
    auto* pressed = dynamic_cast<TileBitmap*>(first->shownBackground());
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->bitmapData()->getPixel32(7, 10), 0xFF101010u);
    EXPECT_EQ(second->shownBackground(), secondShows);
    EXPECT_EQ(dynamic_cast<TileBitmap*>(secondShows)->bitmapData()->getPixel32(7, 10), 0xFF404040u);
}

// The setter compares with the component's own state: the same state twice runs the
// skin step once, and a component re-enters a state another one left the object in.
TEST_F(RawComponentTest, OwnStateDecidesWhetherTheSkinChanges)
{
    auto* first = place(std::make_unique<ProbeButton>("blackProbe"));
    auto* second = place(std::make_unique<ProbeButton>("blackProbe"));

    first->setCurrentCSSState("down");
    first->setCurrentCSSState("down");
    EXPECT_EQ(first->skinUpdates, 1);

    second->setCurrentCSSState("down");
    EXPECT_EQ(second->skinUpdates, 1);
    first->setCurrentCSSState("up");
    second->setCurrentCSSState("up");
    EXPECT_EQ(second->skinUpdates, 2);
    EXPECT_EQ(black->currentCSSState(), "up");
}

// A style name given after creation is stored but not read again.
TEST_F(RawComponentTest, StyleNameAfterCreationIsOnlyStored)
{
    auto* button = place(std::make_unique<ProbeButton>("blackProbe"));

    button->setStyleName("grayProbe");

    EXPECT_EQ(button->styleName(), std::optional<std::string>("grayProbe"));
    EXPECT_EQ(button->styles, black);
}

// Nothing is drawn before the first sizing; a NaN side takes the preferred size; the
// same size again draws again.
TEST_F(RawComponentTest, SizingDrawsAtOnce)
{
    auto* button = place(std::make_unique<ProbeButton>("blackProbe"));
    auto* picture = dynamic_cast<TileBitmap*>(button->shownBackground());
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->bitmapData());

    button->setLayoutBoundsSize(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());

    ASSERT_TRUE(picture->bitmapData());
    EXPECT_EQ(picture->bitmapData()->rect(), QRect(0, 0, 60, 31));
    EXPECT_EQ(button->getLayoutBoundsWidth(), 60);
}

} // namespace
} // namespace tivora::core
