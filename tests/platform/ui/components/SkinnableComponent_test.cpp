#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/components/SkinnableComponent.h"
#include "platform/ui/skins/Skin.h"
#include "support/ui/StageHarness.h"
#include "support/ui/StylePrint.h"

namespace tivora::platform::ui {
namespace {

using ::testing::ElementsAre;

// A skin with a content group from the start and a border it makes on demand; it
// records the states it is shown in.
class PartsSkin : public Skin
{
    TIVORA_STYLE_TYPE(PartsSkin, Skin)

public:
    std::vector<std::string> shown;

    void makeBorder()
    {
        auto border = std::make_unique<UIComponent>();
        setPart("border", addChild(std::move(border)));
    }
    void dropBorder() { setPart("border", nullptr); }

protected:
    void createChildren() override
    {
        Skin::createChildren();
        setPart("contentGroup", addElement(std::make_unique<LayoutGroup>()));
    }
    void stateChanged(const std::string& oldState, const std::string& newState) override
    {
        Skin::stateChanged(oldState, newState);
        shown.push_back(newState);
    }
};

class OtherSkin : public Skin
{
    TIVORA_STYLE_TYPE(OtherSkin, Skin)

protected:
    void createChildren() override
    {
        Skin::createChildren();
        setPart("dataGroup", addElement(std::make_unique<LayoutGroup>()));
    }
};

// A control that records what it is told of its skin's parts.
class Host : public SkinnableComponent
{
    TIVORA_STYLE_TYPE(Host, SkinnableComponent)

public:
    std::vector<std::string> told;
    bool pressed = false;

protected:
    std::string getCurrentSkinState() const override
    {
        return pressed ? "down" : SkinnableComponent::getCurrentSkinState();
    }
    void skinPartFound(const std::string& name, DisplayObject& part) override
    {
        SkinnableComponent::skinPartFound(name, part);
        told.push_back("+" + name);
    }
    void skinPartLost(const std::string& name, DisplayObject& part) override
    {
        told.push_back("-" + name);
        SkinnableComponent::skinPartLost(name, part);
    }
};

StyleSheet sheet()
{
    StyleSheet s;
    s.declaration("Host") = {{"skinClass", ClassReference::of<PartsSkin>("PartsSkin")}, {"gap", 4}};
    s.declaration("Host:disabled") = {{"gap", 9}};
    s.declaration(".other") = {{"skinClass", ClassReference::of<OtherSkin>("OtherSkin")}};
    return s;
}

class SkinnableTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    Host* host = nullptr;

    void SetUp() override
    {
        harness.components(sheet());
        host = harness.add(std::make_unique<Host>());
    }
    PartsSkin* skin() const { return dynamic_cast<PartsSkin*>(host->skin()); }
};

// The skin comes with the control's styles: its bottom child, reading the control's
// styles, its parts told once its children exist, its state set in the property pass.
TEST_F(SkinnableTest, SkinMadeFromTheStyleWithItsParts)
{
    ASSERT_NE(skin(), nullptr);
    EXPECT_EQ(host->getChildAt(0), skin());
    EXPECT_EQ(skin()->hostComponent(), host);
    EXPECT_EQ(skin()->getStyle("gap"), StyleValue(4));
    EXPECT_THAT(host->told, ElementsAre("+contentGroup"));
    EXPECT_TRUE(skin()->shown.empty());

    harness.advanceFrames(1);
    EXPECT_THAT(skin()->shown, ElementsAre("normal"));
    EXPECT_EQ(host->currentCSSState(), "normal");
}

// The skin state follows the control at its next property pass, and so do the
// control's pseudo-selectors and the skin's values.
TEST_F(SkinnableTest, SkinStateFollowsTheControl)
{
    harness.advanceFrames(1);
    host->setEnabled(false);
    EXPECT_THAT(skin()->shown, ElementsAre("normal"));
    harness.advanceFrames(1);
    EXPECT_THAT(skin()->shown, ElementsAre("normal", "disabled"));
    EXPECT_EQ(host->getStyle("gap"), StyleValue(9));
    EXPECT_EQ(skin()->getStyle("gap"), StyleValue(9));

    host->pressed = true;
    host->invalidateSkinState();
    harness.advanceFrames(1);
    EXPECT_THAT(skin()->shown, ElementsAre("normal", "disabled", "down"));
}

TEST_F(SkinnableTest, PartsMadeOrDroppedLaterAreTold)
{
    skin()->makeBorder();
    skin()->dropBorder();
    EXPECT_THAT(host->told, ElementsAre("+contentGroup", "+border", "-border"));
}

TEST_F(SkinnableTest, SkinSizedToTheControl)
{
    host->setLayoutBoundsSize(120, 40);
    harness.advanceFrames(1);
    EXPECT_EQ(skin()->width(), 120);
    EXPECT_EQ(skin()->height(), 40);
}

// A style name whose selector names another skin class puts that skin on.
TEST_F(SkinnableTest, AnotherSkinClassReplacesTheSkin)
{
    host->setStyleName(std::string("other"));
    EXPECT_NE(dynamic_cast<OtherSkin*>(host->skin()), nullptr);
    EXPECT_EQ(host->numChildren(), 1);
    EXPECT_THAT(host->told, ElementsAre("+contentGroup", "-contentGroup", "+dataGroup"));
}

} // namespace
} // namespace tivora::platform::ui
