#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "events/ContextEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectEvent.h"
#include "events/TagEvent.h"
#include "events/TaskEvent.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::ui::views::testing {

// What a presenter sent and announced, in one order: a request as its type without the
// class ("GO_BACK", "GO_TO title-edit"), a grouping or task request with the class and
// the item's name or title ("ProjectEvent.ADD Garden"), and an announcement on the
// presenter with a leading "~" ("~energyChanged").
class Journal
{
public:
    void hearRequests(platform::events::EventDispatcher& app, std::initializer_list<const char*> types)
    {
        for (const char* type : types)
            subscriptions_.push_back(app.listen(type, [this](platform::events::Event& event) { note(event); }));
    }
    void hearAnnouncements(platform::events::EventDispatcher& presenter, std::initializer_list<const char*> types)
    {
        for (const char* type : types)
            subscriptions_.push_back(
                presenter.listen(type, [this](platform::events::Event& event) { lines.push_back("~" + event.type); }));
    }

    std::vector<std::string> lines;

private:
    void note(platform::events::Event& event)
    {
        if (auto* navigation = dynamic_cast<events::NavigationEvent*>(&event)) {
            std::string line = event.type.substr(event.type.find('.') + 1);
            if (navigation->section && navigation->section->id())
                line += " " + *navigation->section->id();
            lines.push_back(line);
        } else if (auto* project = dynamic_cast<events::ProjectEvent*>(&event)) {
            lines.push_back(event.type + " " + (project->project ? project->project->name().value_or("") : "none"));
        } else if (auto* context = dynamic_cast<events::ContextEvent*>(&event)) {
            lines.push_back(event.type + " " + (context->context ? context->context->name().value_or("") : "none"));
        } else if (auto* tag = dynamic_cast<events::TagEvent*>(&event)) {
            lines.push_back(event.type + " " + (tag->tag ? tag->tag->name().value_or("") : "none"));
        } else if (auto* task = dynamic_cast<events::TaskEvent*>(&event)) {
            lines.push_back(event.type + " " + (task->task ? task->task->title().value_or("") : "none"));
        } else {
            lines.push_back(event.type);
        }
    }

    std::vector<platform::events::Subscription> subscriptions_;
};

} // namespace tivora::ui::views::testing
