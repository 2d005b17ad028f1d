/*
 * Holds the rule by which a task repeats and converts it between several forms. Rows and sync
 * reach it through the field tables, where the lists travel as comma-separated text. The editor's
 * choices come in through populateFromOptions and go out through getAsOptions. For dates, walkerOf
 * copies the rule into a fresh RecurringUtils that finds the occurrences, and toString words the
 * rule in English.
 */
#include "model/vos/Recurrence.h"

#include <algorithm>
#include <charconv>

#include "model/constants/RecurrenceFrequence.h"
#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"
#include "utils/EnglishText.h"
#include "utils/RecurringUtils.h"

namespace tivora::model {

namespace {
using platform::date::TimePoint;

// Strips spaces only, not tabs or line breaks. The result points into the caller's text and must
// not outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Accepts a number only when it fills the whole piece: " +5 " gives 5, while "5x", an empty piece
// or a number too large for int gives none.
std::optional<int> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Replaces `list` by the numbers of a comma-separated text; none or the empty text
// leaves it as it is.
void readNumbers(const std::optional<std::string>& text, std::vector<int>& list)
{
    if (!text || text->empty())
        return;
    std::vector<int> numbers;
    std::string_view rest = *text;
    while (true) {
        std::size_t comma = rest.find(',');
        // A piece that is no whole number is dropped and the rest is kept, so "1,x,3" becomes 1
        // and 3.
        if (auto number = wholeNumber(rest.substr(0, comma)))
            numbers.push_back(*number);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    // The old list is replaced only here, after the whole text has been read.
    list = std::move(numbers);
}

// Writes the form that readNumbers reads, such as "1,15,-1". An empty list gives the empty text,
// which readNumbers takes as no change.
std::string numbersText(const std::vector<int>& list)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        out += std::to_string(list[i]);
    }
    return out;
}

struct FrequencyWords
{
    const char* frequency;
    const char* unit;
};

constexpr FrequencyWords frequencyWords[] = {{RecurrenceFrequence::DAILY, "day"},
                                             {RecurrenceFrequence::WEEKLY, "week"},
                                             {RecurrenceFrequence::MONTHLY, "month"},
                                             {RecurrenceFrequence::YEARLY, "year"}};

// Returns null for a missing or unknown frequency, so callers test the result before they use it.
const char* unitOf(const std::optional<std::string>& frequency)
{
    if (frequency)
        for (const FrequencyWords& words : frequencyWords)
            if (*frequency == words.frequency)
                return words.unit;
    return nullptr;
}

// Negative days count from the end of the month: -1 gives "last day", -2 "2nd last day" and 15
// "15th".
std::string monthDayText(int day)
{
    if (day == -1)
        return "last day";
    if (day < -1)
        return utils::ordinal(-day) + " last day";
    return utils::ordinal(day);
}

// Returns an independent copy, so a caller can set a count on it without touching the rule. The
// start is not part of it and goes to getDates separately, and endOnCount is not passed on either.
utils::RecurringUtils walkerOf(const Recurrence& rule)
{
    utils::RecurringUtils walker;
    walker.frequency = rule.frequency();
    walker.interval = rule.interval();
    walker.until = rule.endOn();
    walker.dayList = rule.daysOfWeek().entries;
    walker.monthDayList = rule.daysOfMonth();
    walker.monthList = rule.monthsOfYear();
    walker.setPosList = rule.positions();
    walker.weekNoList = rule.weeksOfYear();
    walker.yearDayList = rule.daysOfYear();
    return walker;
}

// The editor kinds whose interval may be above 1, with the kind they stand for at 1.
struct MultipleKind
{
    std::string_view multiple;
    const char* plain;
};

constexpr MultipleKind multipleKinds[] = {{RecurringOption::DAILY_MULTIPLE, RecurringOption::DAILY},
                                          {RecurringOption::WEEKLY_MULTIPLE, RecurringOption::WEEKLY},
                                          {RecurringOption::MONTHLY_MULTIPLE, RecurringOption::MONTHLY},
                                          {RecurringOption::YEARLY_MULTIPLE, RecurringOption::YEARLY}};

// The result is null for a kind outside the table, the empty one included, which
// populateFromOptions uses as its test.
const char* plainKindOf(std::string_view kind)
{
    for (const MultipleKind& entry : multipleKinds)
        if (entry.multiple == kind)
            return entry.plain;
    return nullptr;
}

} // namespace

const platform::fields::FieldTable<Recurrence>& Recurrence::fields()
{
    using platform::fields::field;
    using R = Recurrence;
    // Each of the six lists appears twice, under its plain name and under one ending in "String",
    // with the same getter and setter. Either name therefore reads and writes the same text.
    static const platform::fields::FieldTable<Recurrence> table{
        field("taskId", &R::taskId, &R::setTaskId),
        field("userId", &R::userId, &R::setUserId),
        field("lastModifiedOn", &R::lastModifiedOn, &R::setLastModifiedOn),
        field("type", &R::type, &R::setType),
        field("frequency", &R::frequency, &R::setFrequency),
        field("interval", &R::interval, &R::setInterval),
        field("startOn", &R::startOn, &R::setStartOn),
        field("endOn", &R::endOn, &R::setEndOn),
        field("endOnCount", &R::endOnCount, &R::setEndOnCount),
        field("nextSchedule", &R::nextSchedule, &R::setNextSchedule),
        field("startOnCompletion", &R::startOnCompletion, &R::setStartOnCompletion),
        field("maxDateAdded", &R::maxDateAdded, &R::setMaxDateAdded),
        field("lastOccurrenceAdded", &R::lastOccurrenceAdded, &R::setLastOccurrenceAdded),
        field("currentCount", &R::currentCount, &R::setCurrentCount),
        field("version", &R::version, &R::setVersion),
        field("daysOfMonth", &R::daysOfMonthString, &R::setDaysOfMonthString),
        field("daysOfWeek", &R::daysOfWeekString, &R::setDaysOfWeekString),
        field("daysOfYear", &R::daysOfYearString, &R::setDaysOfYearString),
        field("monthsOfYear", &R::monthsOfYearString, &R::setMonthsOfYearString),
        field("weeksOfYear", &R::weeksOfYearString, &R::setWeeksOfYearString),
        field("positions", &R::positionsString, &R::setPositionsString),
        field("daysOfWeekString", &R::daysOfWeekString, &R::setDaysOfWeekString),
        field("daysOfMonthString", &R::daysOfMonthString, &R::setDaysOfMonthString),
        field("daysOfYearString", &R::daysOfYearString, &R::setDaysOfYearString),
        field("weeksOfYearString", &R::weeksOfYearString, &R::setWeeksOfYearString),
        field("monthsOfYearString", &R::monthsOfYearString, &R::setMonthsOfYearString),
        field("positionsString", &R::positionsString, &R::setPositionsString),
    };
    return table;
}

const platform::fields::FieldTable<Recurrence>& Recurrence::storedFields()
{
    // Every field but the text forms the rule queries select the lists under.
    static const platform::fields::FieldTable<Recurrence> table = [] {
        std::vector<platform::fields::Field<Recurrence>> columns;
        // The filter goes by the ending of the name: of the 27 fields the six "String" ones drop
        // out and 21 remain. A new field whose name ends that way would be left out too.
        for (const auto& field : fields().fields())
            if (!field.name.ends_with("String"))
                columns.push_back(field);
        return platform::fields::FieldTable<Recurrence>(std::move(columns));
    }();
    return table;
}

bool Recurrence::isTransient(std::string_view name)
{
    // Holds the plain list names only, so "daysOfWeek" gives true and "daysOfWeekString" false.
    static constexpr std::string_view transient[] = {"daysOfMonth",  "daysOfWeek",  "daysOfYear",
                                                     "monthsOfYear", "weeksOfYear", "positions"};
    return std::find(std::begin(transient), std::end(transient), name) != std::end(transient);
}

std::vector<std::string> Recurrence::getDifferences(const ISyncable& other) const
{
    const auto* older = dynamic_cast<const Recurrence*>(&other);
    if (!older)
        return {};
    std::vector<std::string> names;
    // Names are collected in the order of the calls below. Each must be a name in fields(), so
    // that readProperty can fetch its value.
    auto note = [&](bool differs, const char* name) {
        if (differs)
            names.emplace_back(name);
    };
    note(type_ != older->type_, "type");
    note(frequency_ != older->frequency_, "frequency");
    note(interval_ != older->interval_, "interval");
    note(endOnCount_ != older->endOnCount_, "endOnCount");
    // The text forms are compared, so the order of the entries counts: "MO,WE" differs from
    // "WE,MO".
    note(daysOfWeekString() != older->daysOfWeekString(), "daysOfWeekString");
    note(startOnCompletion_ != older->startOnCompletion_, "startOnCompletion");
    // A start or last occurrence that was added or removed is not a change of the rule.
    note(startOn_ && older->startOn_ && *startOn_ != *older->startOn_, "startOn");
    note(lastOccurrenceAdded_ && older->lastOccurrenceAdded_ && *lastOccurrenceAdded_ != *older->lastOccurrenceAdded_,
         "lastOccurrenceAdded");
    // Compared as a whole, so unlike the two dates above, a value that was added or removed counts
    // as a difference.
    note(maxDateAdded_ != older->maxDateAdded_, "maxDateAdded");
    return names;
}

std::optional<TypedValue> Recurrence::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

std::string Recurrence::daysOfWeekString() const
{
    return daysOfWeek_.shortLabel();
}

void Recurrence::setDaysOfWeekString(const Text& text)
{
    // Must come before the parsing, because initFromString turns the empty text into a Sunday
    // entry.
    if (!text || text->empty())
        return;
    // initFromString appends, so a new list is filled and then takes the place of the old one.
    DayOfWeekList list;
    list.initFromString(*text);
    daysOfWeek_ = std::move(list);
}

std::string Recurrence::daysOfMonthString() const
{
    return numbersText(daysOfMonth_);
}

void Recurrence::setDaysOfMonthString(const Text& text)
{
    readNumbers(text, daysOfMonth_);
}

std::string Recurrence::daysOfYearString() const
{
    return numbersText(daysOfYear_);
}

void Recurrence::setDaysOfYearString(const Text& text)
{
    readNumbers(text, daysOfYear_);
}

std::string Recurrence::weeksOfYearString() const
{
    return numbersText(weeksOfYear_);
}

void Recurrence::setWeeksOfYearString(const Text& text)
{
    readNumbers(text, weeksOfYear_);
}

std::string Recurrence::monthsOfYearString() const
{
    return numbersText(monthsOfYear_);
}

void Recurrence::setMonthsOfYearString(const Text& text)
{
    readNumbers(text, monthsOfYear_);
}

std::string Recurrence::positionsString() const
{
    return numbersText(positions_);
}

void Recurrence::setPositionsString(const Text& text)
{
    readNumbers(text, positions_);
}

Recurrence::Date Recurrence::localStartOn() const
{
    if (!startOn_)
        return std::nullopt;
    // startOn_ holds a day value, whose date is read through UTC fields, so it is converted here
    // and not returned as it is.
    return platform::date::localMidnightOfDayValue(*startOn_);
}

void Recurrence::setLocalStartOn(Date local)
{
    // The reverse of localStartOn: the local time is reduced to its day value, and none clears the
    // start.
    startOn_ = local ? Date{platform::date::dayValue(*local)} : std::nullopt;
}

// Treats from as the start of the series and leaves startOn_ aside, so it also answers for a rule
// that has no start yet.
Recurrence::Date Recurrence::getFirstOccurence(TimePoint from) const
{
    utils::RecurringUtils walker = walkerOf(*this);
    walker.count = 1;
    std::vector<TimePoint> dates = walker.getDates(from, from);
    if (dates.empty())
        return std::nullopt;
    return dates.front();
}

// The series begins at startOn_, while from is passed separately as the point to list from. A rule
// without a start has no dates.
std::vector<TimePoint> Recurrence::getOccurenceDates(TimePoint from, Date to, int maxCount) const
{
    if (!startOn_)
        return {};
    return walkerOf(*this).getDates(*startOn_, from, to, maxCount);
}

std::vector<TimePoint> Recurrence::getOccurenceDatesAfter(TimePoint after, Date to, int maxCount) const
{
    if (!startOn_)
        return {};
    return walkerOf(*this).getDatesAfter(*startOn_, after, to, maxCount);
}

std::string Recurrence::toString() const
{
    // A missing or zero interval repeats every period, and reads so.
    const int every = std::max(1, interval_);
    const char* unit = unitOf(frequency_);
    // Rules that count from completion end here, so their days and months are not mentioned.
    // Weekly with an interval of 2 reads "2 weeks after completion".
    if (startOnCompletion_) {
        std::string text = std::to_string(every);
        if (unit)
            text += std::string(" ") + unit + (every > 1 ? "s" : "");
        return text + " after completion";
    }

    std::string text;
    // An interval of 1 leaves out the number: "Every week", but "Every 2 weeks".
    if (unit)
        text = every == 1 ? std::string("Every ") + unit : "Every " + std::to_string(every) + " " + unit + "s";
    if (!daysOfWeek_.empty() && !daysOfWeek_.isWholeDefaultWeek()) {
        text += " on " + daysOfWeek_.toString();
    } else if (frequency_ == RecurrenceFrequence::WEEKLY && every == 1 && startOn_) {
        // The start is a day value, so its weekday comes from the UTC fields. A weekly rule that
        // starts on a Tuesday reads "Every week on Tuesday".
        int weekday = platform::date::utcFields(*startOn_).weekday;
        text += std::string(" on ") + platform::date::fullWeekdayNames[weekday];
    }
    // The days 1, 15 and -1 read " on the 1st, 15th and last day".
    if (!daysOfMonth_.empty()) {
        std::vector<std::string> days;
        for (int day : daysOfMonth_)
            days.push_back(monthDayText(day));
        text += " on the " + utils::joinAsList(days);
    }
    std::vector<std::string> months;
    // The number becomes an index into the twelve names, 3 to index 2, so anything outside 1 to 12
    // has to be skipped.
    for (int month : monthsOfYear_)
        if (month >= 1 && month <= 12)
            months.emplace_back(platform::date::fullMonthNames[month - 1]);
    if (!months.empty())
        text += " in " + utils::joinAsList(months);
    return text;
}

// First takes over the general values, then lets the kind correct them. The order matters, since
// the branches below overwrite the type, frequency, interval and start set here.
void Recurrence::populateFromOptions(const RecurringOption& option)
{
    const std::string kind = option.type().value_or("");
    const DayOfWeekList days = option.days().value_or(DayOfWeekList{});
    frequency_ = option.frequency();
    type_ = option.type();
    // Stays 1 unless the last branch is reached, the only one that takes the option's interval.
    interval_ = 1;
    startOnCompletion_ = option.startOnCompletion();
    // An option without a start date leaves the rule's present start in place.
    if (option.startOnDate())
        startOn_ = option.startOnDate();

    if (kind == RecurringOption::WEEKLY_DAY_OF_WEEK) {
        // All seven days without offsets mean every day, so the rule is kept as a daily one and
        // needs no day list.
        if (days.isWholeDefaultWeek()) {
            type_ = RecurringOption::DAILY;
            frequency_ = RecurrenceFrequence::DAILY;
        } else if (days.entries.size() == 1) {
            // A single weekday: a weekly rule whose start falls on that day.
            utils::RecurringUtils walker;
            walker.frequency = RecurrenceFrequence::WEEKLY;
            walker.count = 1;
            walker.dayList = days.entries;
            // The search begins at the rule's start, or today when it has none, and asks for one
            // date. With a start on a Wednesday and only Friday chosen, the start moves to that
            // Friday.
            TimePoint seriesStart = startOn_.value_or(platform::date::todayDayValue());
            std::vector<TimePoint> first = walker.getDates(seriesStart, seriesStart);
            startOn_ = first.empty() ? Date{} : Date{first.front()};
            type_ = RecurringOption::WEEKLY;
        } else {
            // Reached with several days, and also with none, which empties the list.
            daysOfWeek_ = days;
        }
    } else if (kind == RecurringOption::MONTHLY_BY_DAY) {
        // The entries keep their offsets here, so a choice such as the 2nd Tuesday survives.
        daysOfWeek_ = days;
    } else if (const char* plain = plainKindOf(kind); plain && option.interval() == 1 && !option.startOnCompletion()) {
        type_ = plain;
    } else {
        interval_ = option.interval();
    }
}

RecurringOption Recurrence::getAsOptions() const
{
    RecurringOption option;
    // Zero or a negative interval is not passed on, so the option keeps the value it was created
    // with.
    if (interval_ > 0)
        option.setInterval(interval_);
    if (type_ && !type_->empty())
        option.setType(type_);
    // A copy, so the entry added below for a rule without days does not end up in the rule.
    DayOfWeekList days(daysOfWeek_.entries);
    if (days.empty()) {
        // The start's weekday, with its place among the same weekdays of its month.
        auto start = platform::date::utcFields(startOn_.value_or(platform::date::todayDayValue()));
        // Days 1 to 7 are the first of their weekday, 8 to 14 the second and so on: for the 17th,
        // 16 / 7 is 2, plus 1 makes it the third.
        days.entries.emplace_back(start.weekday, (start.day - 1) / 7 + 1);
    }
    option.setDays(std::move(days));
    option.setStartOnCompletion(startOnCompletion_);
    // Passes the start as it is, so today's date, used above only to pick a weekday, does not
    // become the start of a rule that has none.
    option.setStartOnDate(startOn_);
    return option;
}

} // namespace tivora::model
