#include <QPointF>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BaseComponent.h"
#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::core {
namespace {

using platform::ui::ClassReference;
using platform::ui::DisplayObject;
using platform::ui::StyleSheet;
using platform::ui::StyleValue;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A picture class of the style sheet: 6 x 4 pixels.
class Swatch : public platform::ui::Bitmap
{
public:
    Swatch() : Bitmap(std::make_shared<platform::ui::BitmapData>(6, 4, true, 0xFF2B6CB0)) {}
};

// A styled component with a default of its own, which counts its hooks.
class PaddedProbe : public BaseComponent
{
    TIVORA_STYLE_TYPE(PaddedProbe, BaseComponent)

public:
    explicit PaddedProbe(bool hitArea = false)
    {
        paddingLeft = 8;
        drawHitArea = hitArea;
    }

    int left() const { return paddingLeft; }
    int gapRead() const { return gap; }
    DisplayObject* shownBackground() const { return background; }
    DisplayObject* hitArea() const { return transparentHitArea; }
    using BaseComponent::createElement;
    using BaseComponent::invalidateDisplayList;
    using BaseComponent::makeElement;

    int creations = 0;
    std::vector<std::string> draws;

protected:
    void createChildren() override
    {
        ++creations;
        BaseComponent::createChildren();
    }
    void updateDisplayList(double width, double height) override
    {
        draws.push_back(std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height)));
        BaseComponent::updateDisplayList(width, height);
    }
};

StyleSheet probeSheet()
{
    StyleSheet sheet;
    sheet.declaration("BaseComponent") = {{"gap", 3}};
    sheet.declaration("PaddedProbe") = {{"background", ClassReference::of<Swatch>("Swatch")},
                                        {"slices", std::vector<StyleValue>{2, -1, 4, -1}},
                                        {"color", StyleValue::rgb(0x112233)}};
    sheet.declaration("PaddedProbe:down") = {{"color", StyleValue::rgb(0xFFFFFF)}};
    sheet.declaration(".repeatNone") = {{"backgroundRepeat", "none"}};
    sheet.declaration(".leftTwelve") = {{"paddingLeft", 12}};
    sheet.declaration(".leftNull") = {{"paddingLeft", StyleValue::null()}};
    sheet.declaration(".shadow") = {{"dropShadow", std::vector<StyleValue>{2, 90}}};
    sheet.declaration(".noShadow") = {{"dropShadow", "none"}};
    sheet.declaration(".bare") = {{"background", StyleValue::null()}};
    return sheet;
}

class BaseComponentTest : public ::testing::Test
{
protected:
    BaseComponentTest() { harness.components(probeSheet()); }

    PaddedProbe* probe(const char* styleName = nullptr, bool hitArea = false)
    {
        auto made = std::make_unique<PaddedProbe>(hitArea);
        if (styleName)
            made->setStyleName(styleName);
        return harness.add(std::move(made));
    }

    testing::ui::StageHarness harness;
};

// A picture background is cut into a scale-9 bitmap the size of the component; with
// "backgroundRepeat" "none" it stays the picture, uncut, at its own size.
TEST_F(BaseComponentTest, BackgroundTakesTheSizeUnlessRepeatIsNone)
{
    PaddedProbe* cut = probe();
    PaddedProbe* kept = probe("repeatNone");

    cut->setLayoutBoundsSize(50, 30);
    kept->setLayoutBoundsSize(50, 30);

    auto* tiles = dynamic_cast<TileBitmap*>(cut->shownBackground());
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->bitmapData()->rect(), QRect(0, 0, 50, 30));
    EXPECT_EQ(tiles->slices, (std::vector<int>{2, -1, 4, -1}));
    ASSERT_TRUE(kept->shownBackground());
    EXPECT_FALSE(dynamic_cast<TileBitmap*>(kept->shownBackground()));
    EXPECT_EQ(kept->shownBackground()->width(), 6);
    EXPECT_EQ(kept->shownBackground()->height(), 4);
    EXPECT_EQ(cut->getChildIndex(cut->shownBackground()), 0);
}

// A subclass's default stands where the sheet sets nothing, or null; a value of the
// sheet replaces it.
TEST_F(BaseComponentTest, StyleValuesReplaceDefaultsUnlessUnsetOrNull)
{
    struct Case
    {
        const char* styleName;
        int paddingLeft;
    };
    for (const Case& c : std::vector<Case>{{nullptr, 8}, {"leftTwelve", 12}, {"leftNull", 8}})
        EXPECT_EQ(probe(c.styleName)->left(), c.paddingLeft) << (c.styleName ? c.styleName : "no style name");
    EXPECT_EQ(probe()->gapRead(), 3) << "a type selector of a base class matches";
}

// An element made off the display is not added; NEXT_LEVEL adds it on top; a style that
// names no class makes nothing.
TEST_F(BaseComponentTest, CreateElementPlacesWhatItMakes)
{
    PaddedProbe* component = probe();
    int before = component->numChildren();

    std::unique_ptr<DisplayObject> kept = component->makeElement("background");
    EXPECT_TRUE(dynamic_cast<TileBitmap*>(kept.get()));
    EXPECT_EQ(component->numChildren(), before);

    DisplayObject* top = component->createElement("background", BaseComponent::NEXT_LEVEL);
    ASSERT_TRUE(top);
    EXPECT_EQ(component->getChildIndex(top), before);
    EXPECT_EQ(component->createElement("background", BaseComponent::NO_DISPLAY), nullptr);
    EXPECT_EQ(component->createElement("color", 0), nullptr);
    EXPECT_EQ(component->createElement("noSuchStyle", 0), nullptr);
    EXPECT_EQ(component->numChildren(), before + 1);
    EXPECT_EQ(probe("bare")->shownBackground(), nullptr);
}

// Nothing is drawn before a size is known; a size draws at once, the same size again
// too, and a redraw asks for the size last given.
TEST_F(BaseComponentTest, DrawsInsideTheCallThatSizesIt)
{
    PaddedProbe* component = probe();

    component->invalidateDisplayList();
    EXPECT_TRUE(component->draws.empty());
    component->setLayoutBoundsSize(40, 20);
    component->setLayoutBoundsSize(40, 20);
    component->invalidateDisplayList();
    component->setLayoutBoundsSize(40, 0);
    component->invalidateDisplayList();

    EXPECT_EQ(component->draws, (std::vector<std::string>{"40x20", "40x20", "40x20", "40x0"}));
}

// Children are made once, however often the styles are regenerated, also when the
// owner regenerated them before adding the component.
TEST_F(BaseComponentTest, ChildrenAreMadeOnce)
{
    auto made = std::make_unique<PaddedProbe>();
    made->setStyleName("leftTwelve");
    made->regenerateStyleCache(false);
    made->regenerateStyleCache(true);
    EXPECT_EQ(made->creations, 1);
    EXPECT_EQ(made->left(), 12) << "off the stage the application's sheet is read";

    PaddedProbe* added = harness.add(std::move(made));
    added->regenerateStyleCache(true);

    EXPECT_EQ(added->creations, 1);
    EXPECT_TRUE(added->creationComplete());
}

// A new style name after the children exist rebuilds the lookup and announces it, but
// keeps the children and the values read.
TEST_F(BaseComponentTest, NewStyleNameKeepsChildrenAndValues)
{
    PaddedProbe* component = probe();
    DisplayObject* background = component->shownBackground();
    int announced = 0;
    component->addEventListener(StyleClient::ALL_STYLES_CHANGED, [&announced](auto&) { ++announced; });

    component->setStyleName("leftTwelve");

    EXPECT_EQ(component->getStyle("paddingLeft").number(), 12);
    EXPECT_EQ(component->left(), 8);
    EXPECT_EQ(component->shownBackground(), background);
    EXPECT_EQ(component->creations, 1);
    EXPECT_EQ(announced, 1);
}

// A style change is announced as "<name>Changed", an unnamed one or a new style name
// as "allStylesChanged", and only to those who listen: a parent listening on the way
// down hears nothing unless the component itself has a listener.
TEST_F(BaseComponentTest, StyleChangesAnnouncedOnlyWhenListenedFor)
{
    PaddedProbe* component = probe();
    std::vector<std::string> heard;
    auto onTheWay = harness.stage().content().listenCapture(
        "colorChanged", [&heard](platform::events::Event& event) { heard.push_back("capture " + event.type); });

    component->styleChanged("color");
    EXPECT_TRUE(heard.empty());

    auto own =
        component->listen("colorChanged", [&heard](platform::events::Event& event) { heard.push_back(event.type); });
    auto all = component->listen(StyleClient::ALL_STYLES_CHANGED,
                                 [&heard](platform::events::Event& event) { heard.push_back(event.type); });
    component->styleChanged("color");
    component->styleChanged("");
    component->styleChanged("styleName");

    EXPECT_EQ(heard, (std::vector<std::string>{"capture colorChanged", "colorChanged", "allStylesChanged",
                                               "allStylesChanged"}));
}

// A state's pseudo-selector applies once the state is set; nothing is read again.
TEST_F(BaseComponentTest, CssStateAppliesItsPseudoSelector)
{
    PaddedProbe* component = probe();
    EXPECT_FALSE(component->hasCSSState());

    component->setCurrentCSSState("down");

    EXPECT_TRUE(component->matchesCSSState("down"));
    EXPECT_EQ(component->getStyle("color").color(), 0xFFFFFFu);
    EXPECT_EQ(component->creations, 1);
    EXPECT_EQ(component->className(), "PaddedProbe");
}

// The hit area lies above the background, covers exactly the component, and takes
// its presses without showing.
TEST_F(BaseComponentTest, HitAreaCoversTheComponent)
{
    PaddedProbe* component = probe("bare", true);
    component->setLayoutBoundsPosition(30, 50);
    component->setLayoutBoundsSize(60, 40);

    ASSERT_TRUE(component->hitArea());
    EXPECT_EQ(component->hitArea()->width(), 60);
    EXPECT_EQ(component->hitArea()->height(), 40);
    EXPECT_EQ(harness.stage().hitTest({31, 51}), component);
    EXPECT_EQ(harness.stage().hitTest({89, 89}), component);
    EXPECT_NE(harness.stage().hitTest({91, 60}), component);

    PaddedProbe* pictured = probe(nullptr, true);
    EXPECT_EQ(pictured->getChildIndex(pictured->shownBackground()), 0);
    EXPECT_EQ(pictured->getChildIndex(pictured->hitArea()), 1);
}

// A "dropShadow" array gives the component one drop shadow; "none" or nothing gives
// none.
TEST_F(BaseComponentTest, DropShadowFromItsStyle)
{
    PaddedProbe* shadowed = probe("shadow");
    ASSERT_EQ(shadowed->filters().size(), 1u);
    const auto& shadow = std::get<platform::ui::DropShadowFilter>(shadowed->filters()[0]);
    EXPECT_EQ(shadow.distance, 2);
    EXPECT_EQ(shadow.angle, 90);
    EXPECT_EQ(shadow.blurX, 4);
    EXPECT_TRUE(probe("noShadow")->filters().empty());
    EXPECT_TRUE(probe()->filters().empty());
}

// A style client below another takes its inheriting styles through the display
// parent; other styles stop at it.
TEST_F(BaseComponentTest, ChildClientsInheritTextStyles)
{
    PaddedProbe* parent = probe();
    parent->setStyle("paddingTop", 5);
    auto* child = parent->addChild(std::make_unique<StyleClient>());
    std::vector<std::string> heard;
    auto listener = child->listen("colorChanged", [&heard](auto& event) { heard.push_back(event.type); });

    EXPECT_EQ(child->styleParent(), parent);
    EXPECT_EQ(child->getStyle("color").color(), 0x112233u);
    EXPECT_TRUE(child->getStyle("paddingTop").isUndefined());
    parent->setStyle("color", StyleValue::rgb(0x445566));
    EXPECT_EQ(child->getStyle("color").color(), 0x445566u);
    EXPECT_EQ(heard, (std::vector<std::string>{"colorChanged"}));
}

} // namespace
} // namespace tivora::core
