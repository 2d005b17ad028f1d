/*
 * Checks where a container's elements live as its skin comes and changes. One test fills a
 * container off the stage, adds it to a harness whose style sheet names its skin class, then
 * switches the style name to swap the skin. The raw pointers kept from the first calls show that
 * the same elements move from group to group.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/components/SkinnableContainer.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "platform/ui/skins/Skin.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Box.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

// A skin whose content group fills it.
class PanelSkin : public Skin
{
    TIVORA_STYLE_TYPE(PanelSkin, Skin)

protected:
    void createChildren() override
    {
        Skin::createChildren();
        auto group = std::make_unique<LayoutGroup>();
        group->setPercentWidth(100);
        group->setPercentHeight(100);
        // The skin owns the group through addElement; setPart only files the returned pointer
        // under the name the container's content goes by.
        setPart("contentGroup", addElement(std::move(group)));
    }
};

// Inherits the content group unchanged; only its type differs, so a cast can tell that the skin
// was swapped.
class OtherPanelSkin : public PanelSkin
{
    TIVORA_STYLE_TYPE(OtherPanelSkin, PanelSkin)
};

// Elements and a layout given before the skin exists wait for its content group and
// are laid out there; a new skin takes them over in their order.
TEST(SkinnableContainer, ContentGoesIntoTheSkinsContentGroup)
{
    testing::ui::StageHarness harness;
    StyleSheet sheet;
    sheet.declaration("SkinnableContainer") = {{"skinClass", ClassReference::of<PanelSkin>("PanelSkin")}};
    sheet.declaration(".other") = {{"skinClass", ClassReference::of<OtherPanelSkin>("OtherPanelSkin")}};
    harness.components(std::move(sheet));

    auto made = std::make_unique<SkinnableContainer>();
    auto* first = made->addElement(std::make_unique<testing::ui::Box>(50, 20));
    auto* second = made->addElement(std::make_unique<testing::ui::Box>(70, 30));
    auto column = std::make_unique<VerticalLayout>();
    column->setGap(5);
    made->setLayout(std::move(column));
    EXPECT_EQ(made->numElements(), 2);
    EXPECT_EQ(made->getElementAt(1), second);
    // With no group yet, the count and order just checked can't come from a skin.
    EXPECT_EQ(made->contentGroup(), nullptr);

    SkinnableContainer* container = harness.add(std::move(made));
    harness.advanceFrames(1);
    ASSERT_NE(container->contentGroup(), nullptr);
    EXPECT_EQ(first->displayParent(), container->contentGroup());
    // The first box's height plus the gap: 20 + 5 = 25. The measured height adds the second box:
    // 25 + 30 = 55.
    EXPECT_EQ(second->y(), 25);
    EXPECT_EQ(container->measuredHeight(), 55);

    container->setStyleName("other");
    harness.advanceFrames(1);
    // Without this check the ones below could pass on the old skin.
    ASSERT_NE(dynamic_cast<OtherPanelSkin*>(container->skin()), nullptr);
    EXPECT_EQ(container->numElements(), 2);
    EXPECT_EQ(container->getElementAt(0), first);
    EXPECT_EQ(second->displayParent(), container->contentGroup());
    // Added with a skin in place, an element is in the group at once, with no frame between.
    auto* third = container->addElement(std::make_unique<testing::ui::Box>(10, 10));
    EXPECT_EQ(third->displayParent(), container->contentGroup());
}

} // namespace
} // namespace tivora::platform::ui
