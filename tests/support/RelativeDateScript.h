#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tivora::test {

// An SQL fixture whose dates are written relative to the process clock (pin it with a
// ManualRunLoop), so the same rows fall into the same lists on every day and in every
// time zone. Placeholders, each replaced by integer milliseconds:
//   {day}, {day+2}, {day-1}       today's day value moved by whole days;
//   {now}, {now-2h}, {now+3d}     the current instant moved by days, hours, minutes or seconds;
//   {dayStart}, {dayStart-1m}     the instant the local day began, moved the same way.
class RelativeDateScript
{
public:
    static std::string fill(std::string_view script);
    // Reads a script file and fills it; an unreadable file fails the current test.
    static std::string load(const std::filesystem::path& file);
};

} // namespace tivora::test
