#include "app/CounterReport.h"

#include "platform/sql/Row.h"

namespace tivora::app {

namespace {

std::int64_t total(const data::KeyedResult& answer, const char* key)
{
    auto rows = answer.rowsAs<platform::sql::Row>(key);
    if (!rows || rows->empty() || !rows->front().contains("total"))
        return 0;
    return platform::fields::toInteger(rows->front().at("total"));
}

} // namespace

void CounterReport::setMenuStats(const std::shared_ptr<ui::Section>& section, const data::KeyedResult& answer)
{
    // A Future day's count belongs to the day strip, not to a menu row.
    if (!section || !section->id() || section->hasItem())
        return;
    Counts counts;
    counts.normal = total(answer, "normal");
    if (answer.has("alert"))
        counts.alert = total(answer, "alert");
    counts_[*section->id()] = counts;
}

bool CounterReport::complete() const
{
    for (const char* id : SECTIONS)
        if (!counts_.count(id))
            return false;
    return true;
}

void CounterReport::write(std::ostream& out) const
{
    for (const char* id : SECTIONS) {
        out << "  " << id << " ";
        auto found = counts_.find(id);
        if (found == counts_.end()) {
            out << "no answer\n";
            continue;
        }
        out << found->second.normal;
        if (found->second.alert)
            out << " (alert " << *found->second.alert << ")";
        out << "\n";
    }
}

} // namespace tivora::app
