#include <any>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "ui/model/FutureDate.h"
#include "ui/model/Section.h"

namespace tivora::ui {
namespace {

TEST(Section, MadeWithoutArgumentsHasNothing)
{
    Section section;

    EXPECT_EQ(section.id(), std::nullopt);
    EXPECT_FALSE(section.hasItem());
    EXPECT_EQ(section.itemText(), std::nullopt);
    EXPECT_EQ(section.futureDate(), nullptr);
    EXPECT_FALSE(section.supportsChildren());
    EXPECT_EQ(section.toString(), "null null");
}

// The text form is the id, a blank and the item's text; a Future day reads as its id.
TEST(Section, TextForm)
{
    platform::loop::ManualRunLoop loop;
    auto today = FutureDate::makeToday(loop.now());
    auto day = FutureDate::makeDay(loop.now() + std::chrono::hours{72});
    struct Case
    {
        Section section;
        std::string expected;
    };
    const Case cases[] = {
        {Section("inbox"), "inbox null"},
        {Section("projects", std::string("p-1")), "projects p-1"},
        {Section("tag-tasks", "t-9"), "tag-tasks t-9"},
        {Section("search", std::string("")), "search "},
        {Section("future", today), "future TODAY"},
        {Section("future", day), "future " + day->id()},
        {Section(std::nullopt, std::string("x")), "null x"},
        {Section("future", std::shared_ptr<FutureDate>()), "future null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.section.toString(), c.expected);
}

// A text item given as a literal is held as a string, so readers that look for a
// std::string find it.
TEST(Section, LiteralItemIsHeldAsText)
{
    Section section("projects", "p-1");
    section.setItemId("p-2");

    ASSERT_NE(std::any_cast<std::string>(&section.itemId()), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(section.itemId()), "p-2");
    EXPECT_EQ(section.itemText(), "p-2");
}

// A Future section holds the strip's cell itself: a count set on the cell shows through
// the section, and changing the section in place keeps the cell.
TEST(Section, FutureDayItemIsTheCellItself)
{
    platform::loop::ManualRunLoop loop;
    auto today = FutureDate::makeToday(loop.now());
    Section section("future", today);

    today->setCount(4);
    section.setSupportsChildren(true);

    ASSERT_EQ(section.futureDate(), today);
    EXPECT_EQ(section.futureDate()->count(), 4);
    EXPECT_TRUE(section.supportsChildren());
    EXPECT_EQ(section.itemText(), "TODAY");
}

TEST(Section, OtherItemKindsReadAsPlaceholder)
{
    Section section("projects", 42);

    EXPECT_TRUE(section.hasItem());
    EXPECT_EQ(section.itemText(), "[item]");
}

} // namespace
} // namespace tivora::ui
