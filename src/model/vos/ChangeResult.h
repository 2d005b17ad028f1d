#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/vos/ISyncable.h"

namespace tivora::model {

// What a manager changed: the kind of change, the item before and after, and the short
// confirmation the user is shown. The items are shared, not copied: a manager hands over
// the instance it holds as newItem and a copy taken before the change as oldItem.
struct ChangeResult
{
    static constexpr const char* CREATE = "CREATE";
    static constexpr const char* UPDATE = "UPDATE";
    static constexpr const char* DELETE = "DELETE";

    explicit ChangeResult(std::string changeType = UPDATE) : changeType(std::move(changeType)) {}

    // None or empty: no notice.
    std::optional<std::string> message;
    // The item before an UPDATE, or the removed item of a DELETE.
    std::shared_ptr<const ISyncable> oldItem;
    // The item after a CREATE or an UPDATE; none for a DELETE.
    std::shared_ptr<const ISyncable> newItem;
    std::string changeType;
};

} // namespace tivora::model
