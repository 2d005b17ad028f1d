#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/NavigationEvent.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::shell::testing {

// The events of interest heard on a dispatcher, in order: each type with the id of
// the section a navigation request carries.
class Heard
{
public:
    struct Entry
    {
        std::string type;
        std::optional<std::string> sectionId;
        std::shared_ptr<ui::Section> section;
    };

    Heard(platform::events::EventDispatcher& dispatcher, const std::vector<std::string>& types)
    {
        for (const auto& type : types)
            subscriptions_.push_back(dispatcher.listen(type, [this](platform::events::Event& event) {
                Entry entry{event.type, std::nullopt, nullptr};
                if (auto* request = dynamic_cast<events::NavigationEvent*>(&event)) {
                    entry.section = request->section;
                    entry.sectionId = request->section ? request->section->id() : std::nullopt;
                }
                entries.push_back(entry);
            }));
    }

    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            out.push_back(entry.type);
        return out;
    }
    // Types, with the section's id after a navigation request's type: "GET_STATS today".
    std::vector<std::string> described() const
    {
        std::vector<std::string> out;
        for (const auto& entry : entries) {
            auto type = entry.type.substr(entry.type.find('.') + 1);
            out.push_back(entry.sectionId ? type + " " + *entry.sectionId : type);
        }
        return out;
    }

    std::vector<Entry> entries;

private:
    std::vector<platform::events::Subscription> subscriptions_;
};

} // namespace tivora::shell::testing
