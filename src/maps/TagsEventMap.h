#pragma once

#include <functional>
#include <memory>

#include "model/vos/ChangeResult.h"
#include "model/vos/Tag.h"
#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The requests about tags: the full load and the recount of every tag, and adding,
// saving (with the tag's link count), soft-saving after a task used the tag, and
// removing one. A write is made first; once it answers, the tags manager takes it, its
// change result goes to change capture and its message (but not a soft save's) is
// shown. A failed add or removal announces its error event; a failed save announces
// nothing. Each tells the user that the change was not stored; a soft save that fails
// stays quiet. The registry must hold TagDAO, TagsManager, TasksManager,
// GlobalStateManager, SyncManager and shell::Notices.
class TagsEventMap : public platform::maps::EventMap
{
public:
    TagsEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);

private:
    using TagPtr = std::shared_ptr<model::Tag>;

    // Counts the tag's links, then stores it with that count and runs `then`; a fault of
    // either step runs `onFault`.
    template <typename Then> void saveCounted(const TagPtr& tag, Then then, std::function<void()> onFault = {});
    // Tells the user that the change `title` names was not stored.
    void notStored(const char* title);
    void changed(const model::ChangeResult& result, bool showNotice);
    void announceResult(const char* type, const TagPtr& tag);
};

} // namespace tivora::maps
