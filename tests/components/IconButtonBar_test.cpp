#include <QPointF>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "components/IconBarButton.h"
#include "components/IconButtonBar.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/SelectionChangeEvent.h"
#include "platform/ui/styles/ClassReference.h"
#include "skins/IconButtonBarSkin.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

using UpIcon = testing::ui::SolidPicture<20, 20, 0xFF336699>;
using SelectedIcon = testing::ui::SolidPicture<20, 20, 0xFFFFFFFF>;
using OtherIcon = testing::ui::SolidPicture<24, 24, 0xFF993333>;

// An item of the bar: its label and its two icons.
struct Item
{
    QString label;
    bool operator==(const Item&) const = default;
};

std::any fieldOf(const Item& item, std::string_view name)
{
    if (name == "label")
        return item.label;
    if (name == "icon")
        return ClassReference::of<UpIcon>("UpIcon");
    if (name == "iconSelected")
        return ClassReference::of<SelectedIcon>("SelectedIcon");
    return {};
}

// A bar 300 x 40 of three items on a 160 DPI stage in the app's sheet.
class IconButtonBarTest : public ::testing::Test
{
protected:
    IconButtonBarTest()
    {
        harness.components();
        auto made = std::make_unique<IconButtonBar>();
        made->setWidth(300);
        made->setHeight(40);
        made->setPos(0, 0);
        bar = harness.add(std::move(made));
        changes = bar->listen(platform::ui::SelectionChangeEvent::CHANGE, [this](platform::events::Event& e) {
            if (e.target == bar)
                heard.push_back(bar->selectedIndex());
        });
    }

    void show(std::shared_ptr<platform::ui::ItemList> items)
    {
        bar->setDataProvider(std::move(items));
        harness.advanceFrames(1);
    }
    void showItems()
    {
        auto list = std::make_shared<platform::collections::ObservableList<Item>>(
            std::vector<Item>{{"Today"}, {"Next"}, {"Later"}});
        show(platform::ui::ItemList::of(list, std::function<std::any(const Item&, std::string_view)>(fieldOf)));
    }
    IconBarButton& button(int index) { return dynamic_cast<IconBarButton&>(*bar->dataGroup()->rendererAt(index)); }
    QPointF centreOf(int index)
    {
        IconBarButton& b = button(index);
        return b.localToGlobal(QPointF(b.width() / 2, b.height() / 2));
    }
    void tap(int index)
    {
        harness.stage().pointer().press(centreOf(index));
        harness.stage().pointer().release(centreOf(index));
    }
    template <typename Icon> static bool shows(const IconBarButton& b)
    {
        return dynamic_cast<const Icon*>(b.currentIcon()) != nullptr;
    }

    testing::ui::StageHarness harness{160};
    IconButtonBar* bar = nullptr;
    platform::events::Subscription changes;
    std::vector<int> heard;
};

// The buttons stand side by side without gaps, each with its item's label and icons;
// the selected icon shows while a button is pressed.
TEST_F(IconButtonBarTest, ButtonsFromTheItemsFields)
{
    showItems();
    ASSERT_NE(dynamic_cast<skins::IconButtonBarSkin*>(bar->skin()), nullptr);
    ASSERT_EQ(bar->dataGroup()->numRenderers(), 3);
    EXPECT_EQ(button(0).label(), "Today");
    EXPECT_EQ(button(1).getLayoutBoundsX(), button(0).getLayoutBoundsX() + button(0).getLayoutBoundsWidth());
    EXPECT_EQ(button(2).getLayoutBoundsX() + button(2).getLayoutBoundsWidth(), 300);
    EXPECT_TRUE(shows<UpIcon>(button(1)));

    harness.stage().pointer().press(centreOf(1));
    EXPECT_TRUE(shows<SelectedIcon>(button(1)));
    harness.stage().pointer().release(centreOf(1));
}

// An icon function wins over the fields; items that are no objects get no icons.
TEST_F(IconButtonBarTest, IconFunctionAndPlainItems)
{
    bar->setIconFunction([](const std::any&) { return StyleValue(ClassReference::of<OtherIcon>("OtherIcon")); });
    showItems();
    EXPECT_TRUE(shows<OtherIcon>(button(0)));

    bar->setIconFunction(nullptr);
    auto plain = std::make_shared<platform::collections::ObservableList<QString>>(std::vector<QString>{"a", "b"});
    show(platform::ui::ItemList::of(plain));
    EXPECT_EQ(button(0).currentIcon(), nullptr);
    EXPECT_TRUE(button(0).getStyle("icon").isMissing());
    EXPECT_TRUE(button(0).getStyle("selectedIcon").isMissing());
}

// No selection is required: a tap selects, another tap moves the selection, a tap on
// the selected button leaves none; each announces "change".
TEST_F(IconButtonBarTest, TapsSelectAndClear)
{
    showItems();
    EXPECT_EQ(bar->selectedIndex(), -1);
    tap(0);
    tap(2);
    EXPECT_TRUE(button(2).selected());
    EXPECT_FALSE(button(0).selected());
    tap(2);
    EXPECT_EQ(heard, (std::vector<int>{0, 2, -1}));
    EXPECT_FALSE(button(2).selected());
}

} // namespace
} // namespace tivora::components
