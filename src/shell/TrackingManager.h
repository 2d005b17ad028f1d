#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/analytics/Tracker.h"
#include "ui/model/Section.h"

namespace tivora::shell {

// The analytics property of each form factor, settings of the build.
struct AnalyticsProperties
{
    std::string phone;
    std::string tablet;
    std::string desktop;
    std::string web;
};

// Reports every navigation as a page view and every step back as an event to a
// usage-analytics tracker, which is made at the first report, for the display object
// it is attached to and the analytics property of the app's form factor.
class TrackingManager
{
public:
    using SectionPtr = std::shared_ptr<ui::Section>;
    // Makes the tracker of `property` attached to `displayObject`.
    using TrackerFactory = std::function<std::unique_ptr<platform::analytics::Tracker>(const std::any& displayObject,
                                                                                       const std::string& property)>;

    static constexpr const char* DEFAULT_APP_TYPE = "tablet";
    static constexpr const char* BACK_CATEGORY = "Navigation";
    static constexpr const char* BACK_ACTION = "go-back";
    static constexpr const char* BACK_LABEL = "Go Back";

    // `appType` is "phone", "tablet", "desktop" or "web"; any other value counts as
    // "tablet". Without a factory the reports are kept in memory (MemoryTracker).
    explicit TrackingManager(std::any displayObject, std::string appType = DEFAULT_APP_TYPE,
                             AnalyticsProperties properties = {}, TrackerFactory factory = {});

    // A page view of "/" and the section's id; the item is not part of it. None for no
    // section.
    void trackNavigation(const SectionPtr& section);
    // The event "Navigation" / "go-back" / "Go Back".
    void trackBack();

    const std::string& appType() const { return appType_; }
    // The property the reports of `appType` go to.
    static const std::string& propertyOf(const std::string& appType, const AnalyticsProperties& properties);
    // None before the first report.
    platform::analytics::Tracker* tracker() const { return tracker_.get(); }

private:
    platform::analytics::Tracker& ensureTracker();

    std::any displayObject_;
    std::string appType_;
    AnalyticsProperties properties_;
    TrackerFactory factory_;
    std::unique_ptr<platform::analytics::Tracker> tracker_;
};

} // namespace tivora::shell
