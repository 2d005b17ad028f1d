#pragma once

#include <memory>
#include <vector>

#include "data/DataAccessObject.h"
#include "model/vos/Notification.h"

namespace tivora::data {

// The entries of the activity list (table `notification`). A sync error that repeats
// the newest entry refreshes that entry's time instead of adding another.
class Notifications : public DataAccessObject<model::Notification>
{
public:
    explicit Notifications(SQLService& service);

    // Stamps a fresh id and now as createdOn on `notification` before anything is
    // queued. Answers absent rows when the entry was inserted, an empty list when it
    // refreshed the newest entry instead.
    Token insertRow(model::Notification& notification);
    // Fire and forget: the outcome is announced as SQLResultEvent on the store.
    void updateRow(const model::Notification& notification);
    void deleteRow(const model::Notification& notification);
    // Every unread entry becomes read.
    Token markRead();

    // Pulled entries, written as received only when no entry with their id exists:
    // absent rows when written, an empty list when one exists.
    Token singleSyncInsert(const model::Notification& notification);
    // Once per entry, in order; the answer is the first fault or the last entry's.
    Token syncOverwrite(const std::vector<std::shared_ptr<model::Notification>>& notifications);
};

} // namespace tivora::data
