#pragma once

#include <memory>

#include "model/vos/lists/TaskList.h"
#include "ui/model/FutureDate.h"

namespace tivora::model {

// The tasks of one cell of the Future strip: everything up to yesterday ("PAST"), today
// ("TODAY") or one calendar day; never the back burner. The tasks manager gives the list
// its day before asking it anything.
class FutureList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    const std::shared_ptr<ui::FutureDate>& date() const { return date_; }
    void setDate(std::shared_ptr<ui::FutureDate> v) { date_ = std::move(v); }

    // Without a day nothing belongs.
    bool taskBelongs(const Task& task, TimePoint today) const override;
    // Processed and scheduled for the list's day.
    TaskPtr createTask() const override;

private:
    std::shared_ptr<ui::FutureDate> date_;
};

} // namespace tivora::model
