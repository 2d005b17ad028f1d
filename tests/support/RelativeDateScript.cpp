/*
 * Turns the date placeholders of a fixture into numbers: `load` reads the file and passes its text
 * to `fill`, which copies what lies between matches unchanged and gets each number from `valueOf`.
 */
#include "support/RelativeDateScript.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/date/LocalCalendar.h"

namespace tivora::test {

namespace {
namespace date = tivora::platform::date;

std::int64_t unitMs(const std::string& unit)
{
    if (unit == "d")
        return 86'400'000;
    if (unit == "h")
        return 3'600'000;
    if (unit == "m")
        return 60'000;
    // Seconds, and also an offset written without a unit: {now+5} adds 5,000 ms.
    return 1'000;
}

std::int64_t valueOf(const std::smatch& match)
{
    const std::string base = match[1];
    const std::int64_t offset = match[2].matched ? std::stoll(match[2]) : 0;
    // A day value moves by whole days whatever the unit, so {day+2} adds 172,800,000 ms.
    if (base == "day")
        return date::toMs(date::todayDayValue()) + offset * 86'400'000;
    const auto origin = base == "now" ? date::now() : date::startOfLocalDay(date::now());
    return date::toMs(origin) + offset * unitMs(match[3]);
}
} // namespace

std::string RelativeDateScript::fill(std::string_view script)
{
    static const std::regex placeholder(R"(\{(day|now|dayStart)(?:([+-]\d+)([dhms]?))?\})");
    // The match iterators point into this copy, so it has to outlive the loop.
    const std::string text(script);
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), placeholder), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += std::to_string(valueOf(*it));
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out;
}

std::string RelativeDateScript::load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "cannot read the fixture " << file;
        return {};
    }
    std::ostringstream content;
    content << in.rdbuf();
    return fill(content.str());
}

} // namespace tivora::test
