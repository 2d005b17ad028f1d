#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tivora::platform::analytics {

// A usage-analytics tracker of one analytics property: page views and events.
class Tracker
{
public:
    virtual ~Tracker() = default;

    virtual void trackPageview(const std::string& page) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
};

// The tracker the app reports to while no analytics service is chosen: it keeps the
// reports in memory and sends nothing anywhere.
class MemoryTracker final : public Tracker
{
public:
    // A page view has only `page`; an event has the other three.
    struct Report
    {
        std::string page;
        std::string category;
        std::string action;
        std::string label;
        bool operator==(const Report&) const = default;
    };

    explicit MemoryTracker(std::string property) : property_(std::move(property)) {}

    void trackPageview(const std::string& page) override { reports_.push_back({page, {}, {}, {}}); }
    void trackEvent(const std::string& category, const std::string& action, const std::string& label) override
    {
        reports_.push_back({{}, category, action, label});
    }

    const std::string& property() const { return property_; }
    const std::vector<Report>& reports() const { return reports_; }

private:
    std::string property_;
    std::vector<Report> reports_;
};

} // namespace tivora::platform::analytics
