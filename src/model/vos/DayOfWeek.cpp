/*
 * Converts one by-day entry between its stored code and its numbers, and words it in English.
 * Reading splits the text at the colon, looks the code up in dayCodes and parses the rest as an
 * offset. Both output methods check the day's range first, because day is a public field that can
 * hold any number.
 */
#include "model/vos/DayOfWeek.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/date/DateText.h"
#include "utils/EnglishText.h"

namespace tivora::model {

namespace {

// The position in this array is the day number, so the order must stay Sunday to Saturday.
constexpr const char* dayCodes[] = {DayOfWeek::SUNDAY,   DayOfWeek::MONDAY, DayOfWeek::TUESDAY, DayOfWeek::WEDNESDAY,
                                    DayOfWeek::THURSDAY, DayOfWeek::FRIDAY, DayOfWeek::SATURDAY};

bool isWeekday(int day)
{
    return day >= 0 && day <= 6;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A stored offset; text that is no whole number reads as 0.
int offsetOf(std::string_view text)
{
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus sign, so "+2" needs this step to read as 2.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

// The trailing space lets the weekday follow directly: 2 gives "the 2nd ", -1 "the last " and -2
// "the 2nd last ".
std::string ordinalPhrase(int offset)
{
    if (offset == 0)
        return {};
    if (offset == -1)
        return "the last ";
    if (offset > 0)
        return fmt::format("the {} ", utils::ordinal(offset));
    return fmt::format("the {} last ", utils::ordinal(-offset));
}

} // namespace

void DayOfWeek::initFromString(std::string_view text)
{
    std::size_t colon = text.find(':');
    // Without a colon the count is npos, and the whole text is the code.
    std::string_view code = trimmed(text.substr(0, colon));
    for (int d = 0; d < 7; ++d)
        if (code == dayCodes[d])
            day = d;
    offset = colon == std::string_view::npos ? 0 : offsetOf(text.substr(colon + 1));
}

std::string DayOfWeek::shortLabel() const
{
    std::string label = isWeekday(day) ? dayCodes[day] : "";
    if (offset != 0)
        label += fmt::format(":{}", offset);
    return label;
}

std::string DayOfWeek::toString() const
{
    return ordinalPhrase(offset) + (isWeekday(day) ? platform::date::fullWeekdayNames[day] : "");
}

} // namespace tivora::model
