#include "utils/RecurringUtils.h"

#include <algorithm>
#include <cstdlib>

#include "model/constants/RecurrenceFrequence.h"
#include "utils/DayCalendar.h"

namespace tivora::utils {

namespace {
using namespace std::chrono;
using Day = DayCalendar::Day;
using platform::date::TimePoint;

enum class Frequency { Daily, Weekly, Monthly, Yearly };
// The days an expanding by-day entry chooses among: the candidate itself, its week,
// its month or its year.
enum class Scope { Day, Week, Month, Year };

// The walk keeps to years that every calendar reading handles.
constexpr Day firstDay = sys_days{year{-9999} / January / 1};
constexpr Day lastDay = sys_days{year{9999} / December / 31};
constexpr long long monthsOfTheCalendar = 12LL * 20000;

// A weekday occurs at most this often in a week, a month and a year.
constexpr int mostWeekdaysInScope[] = {1, 1, 5, 53};

std::optional<Frequency> frequencyOf(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    if (*text == model::RecurrenceFrequence::DAILY)
        return Frequency::Daily;
    if (*text == model::RecurrenceFrequence::WEEKLY)
        return Frequency::Weekly;
    if (*text == model::RecurrenceFrequence::MONTHLY)
        return Frequency::Monthly;
    if (*text == model::RecurrenceFrequence::YEARLY)
        return Frequency::Yearly;
    return std::nullopt;
}

TimePoint instantOf(Day day)
{
    return time_point_cast<milliseconds>(day);
}

bool isWeekday(int day)
{
    return day >= 0 && day <= 6;
}

// A list value as a 1-based place within `length` days: counted from the end when
// negative (-1 = the last); 0 when there is no such place. Places beyond the length
// are dropped rather than carried into the next month or year.
int placeOf(int value, int length)
{
    if (value > 0)
        return value <= length ? value : 0;
    if (value < 0 && value >= -length)
        return length + 1 + value;
    return 0;
}

// Week numbers count from the end against a fixed 53 weeks, so -1 is week 53.
int weekOf(int value, int weeksInYear)
{
    if (value > 0)
        return value <= weeksInYear ? value : 0;
    if (value < 0 && value >= -53)
        return 54 + value;
    return 0;
}

// The 0-based index an ordinal picks among `n` items (1 the first, -1 the last); -1
// when it picks none.
int pickIndex(int ordinal, int n)
{
    if (ordinal >= 1 && ordinal <= n)
        return ordinal - 1;
    if (ordinal <= -1 && ordinal >= -n)
        return n + ordinal;
    return -1;
}

long long saturatedProduct(long long a, long long b)
{
    constexpr long long ceiling = 1'000'000'000;
    return (a == 0 || b == 0) ? 0 : std::min(ceiling, a * std::min(b, ceiling));
}

long long ceilDiv(long long a, long long b)
{
    return a / b + ((a % b != 0 && (a > 0) == (b > 0)) ? 1 : 0);
}

// One prepared walk of a rule from its series start.
class Walk
{
public:
    Walk(const RecurringUtils& rule, Frequency frequency, Day start)
        : rule_(rule), frequency_(frequency), start_(start), step_(std::max(1, rule.interval)),
          dayListLimits_(!rule.yearDayList.empty() || !rule.monthDayList.empty()), scope_(scopeOf())
    {}

    bool startsInCalendar() const { return start_ >= firstDay && start_ <= lastDay; }

    // False when no period can ever yield a day: every value of some by-list lies
    // outside every calendar, or no set position fits the most days a period has.
    bool canYield() const
    {
        long long most = 1;
        auto countValid = [](const std::vector<int>& list, auto&& valid) {
            return std::count_if(list.begin(), list.end(), valid);
        };
        if (!rule_.monthList.empty())
            most = saturatedProduct(most, countValid(rule_.monthList, [](int m) { return m >= 1 && m <= 12; }));
        if (!rule_.weekNoList.empty())
            most = saturatedProduct(most, countValid(rule_.weekNoList, [](int w) { return weekOf(w, 54) != 0; }));
        if (!rule_.yearDayList.empty())
            most = saturatedProduct(most, countValid(rule_.yearDayList, [](int n) { return placeOf(n, 366) != 0; }));
        if (!rule_.monthDayList.empty())
            most = saturatedProduct(most, countValid(rule_.monthDayList, [](int n) { return placeOf(n, 31) != 0; }));
        if (!rule_.dayList.empty())
            most = saturatedProduct(most, mostDayListVariants());
        if (most == 0 || !someMonthHoldsAMonthDay() || !someEntryOnTheDailyWeekday())
            return false;
        if (rule_.setPosList.empty())
            return true;
        return std::any_of(rule_.setPosList.begin(), rule_.setPosList.end(),
                           [most](int p) { return p != 0 && std::llabs(p) <= most; });
    }

    // How many days a candidate can lie before or after its period date.
    int reach() const
    {
        bool expands = !rule_.dayList.empty() && !dayListLimits_;
        if (!rule_.weekNoList.empty())
            return 2 * 366 + 14;
        if (!rule_.monthList.empty() || !rule_.yearDayList.empty() || (expands && scope_ == Scope::Year))
            return 366 + 14;
        if (!rule_.monthDayList.empty() || (expands && scope_ == Scope::Month))
            return 31 + 14;
        return expands && scope_ == Scope::Week ? 7 : 0;
    }

    // Period k, always counted from the series start; none beyond the calendar.
    std::optional<Day> periodDate(long long k) const
    {
        long long steps = k * step_;
        Day day;
        switch (frequency_) {
        case Frequency::Daily:
            day = start_ + days{steps};
            break;
        case Frequency::Weekly:
            day = start_ + days{7 * steps};
            break;
        case Frequency::Monthly:
        case Frequency::Yearly: {
            long long months = frequency_ == Frequency::Yearly ? 12 * steps : steps;
            if (months > monthsOfTheCalendar)
                return std::nullopt;
            day = DayCalendar::addMonths(start_, months);
            break;
        }
        }
        if (day < firstDay || day > lastDay)
            return std::nullopt;
        return day;
    }

    // The first period whose date is on or after `target`.
    long long firstPeriodOnOrAfter(Day target) const
    {
        if (target <= start_)
            return 0;
        target = std::min(target, lastDay + days{1});
        if (frequency_ == Frequency::Daily || frequency_ == Frequency::Weekly) {
            long long stepDays = frequency_ == Frequency::Weekly ? 7LL * step_ : step_;
            return ceilDiv((target - start_).count(), stepDays);
        }
        long long unit = frequency_ == Frequency::Yearly ? 12LL * step_ : step_;
        long long months = (DayCalendar::year(target) - DayCalendar::year(start_)) * 12LL +
                           (DayCalendar::month(target) - DayCalendar::month(start_));
        long long k = std::max(0LL, months / unit);
        for (auto period = periodDate(k); period && *period < target; period = periodDate(k))
            ++k;
        return k;
    }

    // The candidate days of one period, in no particular order.
    void candidates(Day period, std::vector<Day>& out, std::vector<Day>& scratch) const
    {
        out.assign(1, period);
        auto expand = [&](auto&& variantsOf) {
            scratch.clear();
            for (Day candidate : out)
                variantsOf(candidate);
            out.swap(scratch);
        };
        if (!rule_.monthList.empty())
            expand([&](Day c) {
                int month = DayCalendar::month(c);
                for (int m : rule_.monthList)
                    if (m >= 1 && m <= 12)
                        scratch.push_back(DayCalendar::addMonths(c, m - month));
            });
        if (!rule_.weekNoList.empty())
            expand([&](Day c) {
                int week = DayCalendar::weekNumber(c);
                int weeks = DayCalendar::weeksInYear(DayCalendar::year(c));
                for (int w : rule_.weekNoList)
                    if (int target = weekOf(w, weeks))
                        scratch.push_back(c + days{7 * (target - week)});
            });
        if (!rule_.yearDayList.empty())
            expand([&](Day c) {
                int y = DayCalendar::year(c);
                Day first = sys_days{year{y} / January / 1};
                for (int n : rule_.yearDayList)
                    if (int place = placeOf(n, DayCalendar::daysInYear(y)))
                        scratch.push_back(first + days{place - 1});
            });
        if (!rule_.monthDayList.empty())
            expand([&](Day c) {
                Day first = c - days{DayCalendar::dayOfMonth(c) - 1};
                int length = DayCalendar::daysInMonth(DayCalendar::year(c), DayCalendar::month(c));
                for (int n : rule_.monthDayList)
                    if (int place = placeOf(n, length))
                        scratch.push_back(first + days{place - 1});
            });
        if (!rule_.dayList.empty())
            expand([&](Day c) { dayListVariants(c, scratch); });
        if (!rule_.setPosList.empty()) {
            std::sort(out.begin(), out.end());
            scratch.clear();
            int n = static_cast<int>(out.size());
            for (int p : rule_.setPosList)
                if (int index = pickIndex(p, n); index >= 0)
                    scratch.push_back(out[index]);
            out.swap(scratch);
        }
    }

private:
    Scope scopeOf() const
    {
        if (frequency_ == Frequency::Daily)
            return Scope::Day;
        if (frequency_ == Frequency::Weekly || !rule_.weekNoList.empty())
            return Scope::Week;
        if (frequency_ == Frequency::Monthly || !rule_.monthList.empty())
            return Scope::Month;
        return Scope::Year;
    }

    long long mostDayListVariants() const
    {
        long long most = 0;
        int inScope = mostWeekdaysInScope[static_cast<int>(scope_)];
        for (const model::DayOfWeek& entry : rule_.dayList) {
            if (!isWeekday(entry.day))
                continue;
            if (dayListLimits_ || entry.offset == 0)
                most += dayListLimits_ ? 1 : inScope;
            else if (std::abs(entry.offset) <= inScope)
                most += 1;
        }
        return most;
    }

    // Month days that fall in none of the listed months (30 February) never yield,
    // unless a week number or a year day moves the candidate first.
    bool someMonthHoldsAMonthDay() const
    {
        if (rule_.monthList.empty() || rule_.monthDayList.empty() || !rule_.weekNoList.empty() ||
            !rule_.yearDayList.empty())
            return true;
        for (int m : rule_.monthList) {
            if (m < 1 || m > 12)
                continue;
            int longest = m == 2 ? 29 : DayCalendar::daysInMonth(2001, m);
            for (int n : rule_.monthDayList)
                if (placeOf(n, longest) != 0)
                    return true;
        }
        return false;
    }

    // A daily rule stepping whole weeks meets one weekday only; its by-day list must
    // name that weekday unless another list moves the candidates first.
    bool someEntryOnTheDailyWeekday() const
    {
        if (frequency_ != Frequency::Daily || step_ % 7 != 0 || rule_.dayList.empty() || !rule_.monthList.empty() ||
            !rule_.weekNoList.empty() || !rule_.yearDayList.empty() || !rule_.monthDayList.empty())
            return true;
        int weekday = DayCalendar::weekday(start_);
        return std::any_of(rule_.dayList.begin(), rule_.dayList.end(),
                           [weekday](const model::DayOfWeek& entry) { return entry.day == weekday; });
    }

    void dayListVariants(Day c, std::vector<Day>& out) const
    {
        int weekday = DayCalendar::weekday(c);
        for (const model::DayOfWeek& entry : rule_.dayList) {
            if (!isWeekday(entry.day))
                continue;
            if (dayListLimits_) {
                if (entry.day == weekday)
                    out.push_back(c);
                continue;
            }
            // The matching days run from `first` every 7 days, `n` of them.
            Day first = c;
            int n = 0;
            switch (scope_) {
            case Scope::Day:
                n = entry.day == weekday ? 1 : 0;
                break;
            case Scope::Week:
                first = DayCalendar::startOfWeek(c) + days{entry.day};
                n = 1;
                break;
            case Scope::Month:
            case Scope::Year: {
                int y = DayCalendar::year(c);
                Day begin = scope_ == Scope::Month ? c - days{DayCalendar::dayOfMonth(c) - 1}
                                                   : Day{sys_days{year{y} / January / 1}};
                int length = scope_ == Scope::Month ? DayCalendar::daysInMonth(y, DayCalendar::month(c))
                                                    : DayCalendar::daysInYear(y);
                int shift = (entry.day - DayCalendar::weekday(begin) + 7) % 7;
                first = begin + days{shift};
                n = (length - 1 - shift) / 7 + 1;
                break;
            }
            }
            if (entry.offset == 0) {
                for (int i = 0; i < n; ++i)
                    out.push_back(first + days{7 * i});
            } else if (int index = pickIndex(entry.offset, n); index >= 0) {
                out.push_back(first + days{7 * index});
            }
        }
    }

    const RecurringUtils& rule_;
    Frequency frequency_;
    Day start_;
    int step_;
    // With a year-day or month-day list the by-day list only keeps the candidates on
    // its weekdays.
    bool dayListLimits_;
    Scope scope_;
};

} // namespace

std::vector<TimePoint> RecurringUtils::getDates(TimePoint seriesStart, TimePoint from, platform::date::OptionalDate to,
                                                int maxCount) const
{
    return walkFrom(seriesStart, from, to, maxCount, EarlyPeriods::SkippedWhole);
}

std::vector<TimePoint> RecurringUtils::getDatesAfter(TimePoint seriesStart, TimePoint after,
                                                     platform::date::OptionalDate to, int maxCount) const
{
    return walkFrom(seriesStart, after + milliseconds{1}, to, maxCount, EarlyPeriods::KeptWhenTheyReachFrom);
}

std::vector<TimePoint> RecurringUtils::walkFrom(TimePoint seriesStart, TimePoint from, platform::date::OptionalDate to,
                                                int maxCount, EarlyPeriods earlyPeriods) const
{
    std::optional<Frequency> walkFrequency = frequencyOf(frequency);
    if (!walkFrequency)
        return {};
    const Day start = floor<days>(seriesStart);
    const Walk walk(*this, *walkFrequency, start);
    if (!walk.startsInCalendar() || !walk.canYield())
        return {};

    const bool counted = count >= 1;
    const auto limit = std::min(until.value_or(TimePoint::max()), to.value_or(TimePoint::max()));
    const int reach = walk.reach();
    // Without a count whole periods dated before `from` are skipped; with one, or when
    // the early periods are kept, only those whose days cannot reach `from`.
    const bool keepEarly = counted || earlyPeriods == EarlyPeriods::KeptWhenTheyReachFrom;
    const Day firstWanted = ceil<days>(from) - days{keepEarly ? reach : 0};

    std::vector<TimePoint> result;
    std::vector<Day> candidates;
    std::vector<Day> scratch;
    std::optional<TimePoint> last;
    std::optional<Day> spanEnd;
    long long k = walk.firstPeriodOnOrAfter(firstWanted);
    for (int examined = 0; examined < MAX_PERIODS; ++examined, ++k) {
        if (last && ((until && *last > *until) || (to && *last > *to)))
            break;
        if ((counted && result.size() >= static_cast<std::size_t>(count)) ||
            (maxCount >= 1 && result.size() >= static_cast<std::size_t>(maxCount)))
            break;
        std::optional<Day> period = walk.periodDate(k);
        // Stop once no day of this or any later period can lie inside until and to.
        if (!period || instantOf(*period - days{reach}) > limit)
            break;
        if (!spanEnd)
            spanEnd = DayCalendar::addYears(*period, MAX_SPAN_YEARS);
        else if (*period > *spanEnd)
            break;

        walk.candidates(*period, candidates, scratch);
        std::sort(candidates.begin(), candidates.end());
        for (Day candidate : candidates) {
            TimePoint instant = instantOf(candidate);
            last = instant;
            if (candidate < start || instant < from || (to && instant > *to))
                continue;
            if (counted && result.size() >= static_cast<std::size_t>(count))
                break;
            if (!until || instant <= *until)
                result.push_back(instant);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::string RecurringUtils::toString() const
{
    return "FREQ=" + frequency.value_or("");
}

} // namespace tivora::utils
