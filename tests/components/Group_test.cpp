#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "components/Group.h"
#include "core/TileBitmap.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Box.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::ui::ClassReference;
using platform::ui::LightElement;
using platform::ui::StyleValue;
using testing::ui::Box;

using Separator = testing::ui::SolidPicture<10, 2, 0xFFC0C0C0>;
using Panel = testing::ui::SolidPicture<30, 30, 0xFFF4F4F4>;

platform::ui::StyleSheet groupSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("Group") = {
        {"paddingLeft", 5},
        {"paddingRight", 7},
        {"paddingTop", 3},
        {"paddingBottom", 4},
        {"marginLeft", 10},
        {"marginRight", 12},
        {"marginTop", 20},
        {"marginBottom", 22},
        {"background", ClassReference::of<Panel>("Panel")},
        {"slices", std::vector<StyleValue>{10, 10, 20, 20}},
    };
    sheet.declaration(".separated") = {{"separator", ClassReference::of<Separator>("Separator")}};
    return sheet;
}

// A group of three rows of 100 x 40, 60 x 30 and 80 x 50; the second row takes the
// whole inner width.
class GroupTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    Group* group = nullptr;
    std::vector<Box*> rows;

    void SetUp() override { harness.components(groupSheet()); }

    void build(const char* styleName)
    {
        auto made = std::make_unique<Group>();
        made->setStyleName(styleName);
        std::vector<std::unique_ptr<LightElement>> elements;
        for (QSizeF size : {QSizeF(100, 40), QSizeF(60, 30), QSizeF(80, 50)}) {
            auto row = std::make_unique<Box>(size.width(), size.height());
            rows.push_back(row.get());
            elements.push_back(std::move(row));
        }
        rows[1]->setPercentWidth(100);
        made->setElements(std::move(elements));
        group = harness.add(std::move(made));
        harness.advanceFrames(1);
    }
};

// Its preferred height sums the rows inside paddings and margins; its width is the
// widest row, or the paddings and margins when they are wider.
TEST_F(GroupTest, MeasuresTheColumn)
{
    build("");
    EXPECT_EQ(group->measuredHeight(), 3 + 4 + 20 + 22 + 40 + 30 + 50);
    EXPECT_EQ(group->measuredWidth(), 100);
    EXPECT_EQ(group->elements(), (std::vector<LightElement*>{rows[0], rows[1], rows[2]}));
}

// Rows stand one under the other from the padded, margined corner, at their preferred
// sizes or, at percent 100, the inner size less the paddings; the picture background
// covers the inner area.
TEST_F(GroupTest, PlacesRowsInsideMarginsAndPaddings)
{
    build("");
    group->setWidth(300);
    group->setHeight(400);
    harness.advanceFrames(1);
    EXPECT_EQ(rows[0]->placed(), QRectF(15, 23, 100, 40));
    EXPECT_EQ(rows[1]->placed(), QRectF(15, 63, 300 - 10 - 12 - 5 - 7, 30));
    EXPECT_EQ(rows[2]->placed(), QRectF(15, 93, 80, 50));

    rows[2]->setPercentHeight(100);
    group->invalidateDisplayList();
    harness.advanceFrames(1);
    EXPECT_EQ(rows[2]->placed(), QRectF(15, 93, 80, 400 - 20 - 22 - 3 - 4));

    auto* background = dynamic_cast<core::TileBitmap*>(group->getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pos(), QPointF(10, 20));
    EXPECT_EQ(background->width(), 300 - 10 - 12);
    EXPECT_EQ(background->height(), 400 - 20 - 22);
}

// Three rows have two separators, over the tops of the second and the third, as wide
// as the inner area, above the rows, taking no room; they stay two and follow the rows
// over further passes.
TEST_F(GroupTest, SeparatorsOverTheTopsOfTheLaterRows)
{
    build("separated");
    for (double width : {300.0, 250.0, 250.0}) {
        group->setWidth(width);
        group->invalidateDisplayList();
        harness.advanceFrames(1);
        std::vector<platform::ui::DisplayObject*> separators;
        for (int i = 0; i < group->numChildren(); ++i)
            if (auto* separator = dynamic_cast<Separator*>(group->getChildAt(i)))
                separators.push_back(separator);
        ASSERT_EQ(separators.size(), 2u);
        EXPECT_EQ(separators[0]->pos(), QPointF(10, rows[1]->y()));
        EXPECT_EQ(separators[1]->pos(), QPointF(10, rows[2]->y()));
        for (platform::ui::DisplayObject* separator : separators) {
            EXPECT_EQ(separator->width(), width - 10 - 12);
            EXPECT_EQ(separator->height(), Separator::HEIGHT);
            EXPECT_GT(group->getChildIndex(separator), group->getChildIndex(rows[2]));
        }
        EXPECT_EQ(rows[1]->y(), rows[0]->y() + 40);
        EXPECT_EQ(rows[2]->y(), rows[1]->y() + 30);
    }
}

// Elements given after the group is made are dropped: it keeps the ones it made.
TEST_F(GroupTest, ElementsAreGivenOnce)
{
    build("");
    std::vector<std::unique_ptr<LightElement>> late;
    late.push_back(std::make_unique<Box>(10, 10));
    group->setElements(std::move(late));
    EXPECT_EQ(group->elements().size(), 3u);
}

} // namespace
} // namespace tivora::components
