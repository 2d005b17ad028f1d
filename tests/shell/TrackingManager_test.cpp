/*
 * Checks how TrackingManager picks an analytics property, creates its tracker and words its
 * reports. The tests feed it sections and back steps, then read the outcome from the tracker, cast
 * to MemoryTracker where its property or reports matter. Since tracker() is null until something
 * is reported, those tests must report first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/TrackingManager.h"

namespace tivora::shell {
namespace {

using platform::analytics::MemoryTracker;
using Report = MemoryTracker::Report;

const AnalyticsProperties PROPERTIES{"UA-PHONE", "UA-TABLET", "UA-DESKTOP", "UA-WEB"};

struct FormFactorCase
{
    // Becomes the suffix of the test's name, so it must be unique and can't be empty, even where
    // appType is.
    const char* name;
    std::string appType;
    std::string property;
};

class TrackingFormFactor : public ::testing::TestWithParam<FormFactorCase>
{};

TEST_P(TrackingFormFactor, ChoosesTheProperty)
{
    TrackingManager tracking(std::any(), GetParam().appType, PROPERTIES);
    // Sent only to bring the tracker into being; without it tracker() is null and the assertion
    // below fails.
    tracking.trackBack();
    auto* tracker = dynamic_cast<MemoryTracker*>(tracking.tracker());
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->property(), GetParam().property);
}

// The match is exact and case-sensitive: "Phone" with a capital gets UA-TABLET, just as the empty
// string does.
INSTANTIATE_TEST_SUITE_P(
    Tracking, TrackingFormFactor,
    ::testing::Values(FormFactorCase{"phone", "phone", "UA-PHONE"}, FormFactorCase{"desktop", "desktop", "UA-DESKTOP"},
                      FormFactorCase{"web", "web", "UA-WEB"}, FormFactorCase{"tablet", "tablet", "UA-TABLET"},
                      FormFactorCase{"empty", "", "UA-TABLET"}, FormFactorCase{"other", "Phone", "UA-TABLET"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackingManagerTest, TheDefaultFormFactorIsTheTablet)
{
    TrackingManager tracking{std::any()};
    EXPECT_EQ(tracking.appType(), "tablet");
}

TEST(TrackingManagerTest, MakesItsTrackerAtTheFirstReportForItsDisplayObject)
{
    int made = 0;
    int root = 0;
    const void* attachedTo = nullptr;
    TrackingManager tracking(&root, "phone", PROPERTIES,
                             [&](const std::any& displayObject, const std::string& property) {
                                 ++made;
                                 // The any holds the int* given to the constructor; asking for
                                 // another type would throw.
                                 attachedTo = std::any_cast<int*>(displayObject);
                                 return std::make_unique<MemoryTracker>(property);
                             });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(tracking.tracker(), nullptr) << "no tracker before the first report";
    tracking.trackNavigation(std::make_shared<ui::Section>(std::string("inbox")));
    tracking.trackBack();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(attachedTo, &root);
}

TEST(TrackingManagerTest, ReportsPagesWithoutTheItemAndStepsBack)
{
    TrackingManager tracking(std::any(), "phone", PROPERTIES);
    tracking.trackNavigation(std::make_shared<ui::Section>(std::string("search"), std::string("milk")));
    tracking.trackNavigation(std::make_shared<ui::Section>(std::string("projects"), std::string("p1")));
    tracking.trackNavigation(nullptr);
    tracking.trackBack();
    auto& tracker = dynamic_cast<MemoryTracker&>(*tracking.tracker());
    // Four calls give three reports: the null section adds none, and the items "milk" and "p1"
    // stay out of the page paths.
    EXPECT_EQ(tracker.reports(),
              (std::vector<Report>{
                  {"/search", "", "", ""}, {"/projects", "", "", ""}, {"", "Navigation", "go-back", "Go Back"}}));
}

} // namespace
} // namespace tivora::shell
