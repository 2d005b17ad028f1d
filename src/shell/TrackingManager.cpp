/*
 * Turns navigation steps into reports to one tracker. Both report methods go through
 * ensureTracker(), which picks the property from the app type, makes the tracker on first use and
 * keeps it for later reports.
 */
#include "shell/TrackingManager.h"

namespace tivora::shell {

TrackingManager::TrackingManager(std::any displayObject, std::string appType, AnalyticsProperties properties,
                                 TrackerFactory factory)
    : displayObject_(std::move(displayObject)), appType_(std::move(appType)), properties_(std::move(properties)),
      factory_(std::move(factory))
{}

const std::string& TrackingManager::propertyOf(const std::string& appType, const AnalyticsProperties& properties)
{
    if (appType == "desktop")
        return properties.desktop;
    if (appType == "phone")
        return properties.phone;
    if (appType == "web")
        return properties.web;
    return properties.tablet;
}

platform::analytics::Tracker& TrackingManager::ensureTracker()
{
    if (!tracker_) {
        const std::string& property = propertyOf(appType_, properties_);
        if (factory_)
            tracker_ = factory_(displayObject_, property);
        // Also reached when the factory returns null, so the reference returned below is always
        // valid.
        if (!tracker_)
            tracker_ = std::make_unique<platform::analytics::MemoryTracker>(property);
    }
    return *tracker_;
}

void TrackingManager::trackNavigation(const SectionPtr& section)
{
    if (!section)
        return;
    // A section "inbox" is reported as "/inbox", one without an id as "/".
    ensureTracker().trackPageview("/" + section->id().value_or(""));
}

void TrackingManager::trackBack()
{
    ensureTracker().trackEvent(BACK_CATEGORY, BACK_ACTION, BACK_LABEL);
}

} // namespace tivora::shell
