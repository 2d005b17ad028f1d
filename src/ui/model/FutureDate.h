#pragma once

#include <memory>
#include <string>

#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::ui {

// One cell of the Future strip: everything before today ("PAST"), today ("TODAY"),
// or one calendar day. Its text form is its id, the key of per-day caches.
class FutureDate : public platform::events::EventDispatcher
{
public:
    static constexpr const char* PAST = "PAST";
    static constexpr const char* TODAY = "TODAY";
    // Announced when `count` takes a different value.
    static constexpr const char* CHANGE = "change";

    FutureDate(std::string id, platform::date::TimePoint date, std::string label);

    // The cell of the calendar day that holds `t`: dated at its local midnight, the id
    // the default text form of that midnight, the label such as "TUE 3/11".
    static std::shared_ptr<FutureDate> makeDay(platform::date::TimePoint t);
    // "PAST", dated at the local start of the day before the one holding `now`, and
    // "TODAY", dated at the local start of that day; each labelled with its id.
    static std::shared_ptr<FutureDate> makePast(platform::date::TimePoint now);
    static std::shared_ptr<FutureDate> makeToday(platform::date::TimePoint now);

    const std::string& id() const { return id_; }
    void setId(std::string v) { id_ = std::move(v); }
    const std::string& label() const { return label_; }
    void setLabel(std::string v) { label_ = std::move(v); }
    // The local midnight of the day the cell stands for.
    platform::date::TimePoint date() const { return date_; }
    void setDate(platform::date::TimePoint v) { date_ = v; }

    // Open tasks of the day; not part of any stored record.
    int count() const { return count_; }
    void setCount(int v);

    // Local day of the month, month (0 to 11) and full year of `date`. Writing one moves
    // `date`; a value past the end of its range rolls over into the next month or year.
    int day() const;
    void setDay(int v);
    int month() const;
    void setMonth(int v);
    int year() const;
    void setYear(int v);

    std::string toString() const { return id_; }

private:
    std::string id_;
    platform::date::TimePoint date_;
    std::string label_;
    int count_ = 0;
};

} // namespace tivora::ui
