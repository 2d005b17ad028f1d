/*
 * Reads, writes and words a list of by-day entries by handing each piece to DayOfWeek. The list
 * itself only deals with the commas, the order and the count.
 */
#include "model/vos/DayOfWeekList.h"

#include <algorithm>

#include "utils/EnglishText.h"

namespace tivora::model {

std::string DayOfWeekList::shortLabel() const
{
    std::string out;
    for (const DayOfWeek& entry : entries) {
        if (!out.empty())
            out += ',';
        out += entry.shortLabel();
    }
    return out;
}

// Entries already present stay, so a caller that wants to replace them starts from an empty list.
// Even the empty text adds one entry, a plain Sunday, which is why Recurrence::setDaysOfWeekString
// tests for it first.
void DayOfWeekList::initFromString(std::string_view text)
{
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        DayOfWeek entry;
        entry.initFromString(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        entries.push_back(entry);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

bool DayOfWeekList::isWholeDefaultWeek() const
{
    return entries.size() == 7 &&
           std::all_of(entries.begin(), entries.end(), [](const DayOfWeek& e) { return e.isDefault(); });
}

std::string DayOfWeekList::toString() const
{
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const DayOfWeek& entry : entries)
        texts.push_back(entry.toString());
    return utils::joinAsList(texts);
}

} // namespace tivora::model
