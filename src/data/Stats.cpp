/*
 * Turns a menu section into counting statements and their rows into totals under the keys "normal"
 * and "alert". choose picks a counter and the day to count for; getTotalsBySection then runs one
 * combined statement for Today, a batch of two reads for other counters with an alert text, or a
 * sequence of one statement for the rest. The answer has the same shape on these routes, so a
 * caller need not know which one was taken. The two remaining queries run one fixed statement and
 * do not depend on a section.
 */
#include "data/Stats.h"

#include <array>
#include <string_view>

#include "data/AsyncResultHandler.h"
#include "data/MultipleResultHandler.h"
#include "data/StatsSql.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"
#include "ui/model/FutureDate.h"

namespace tivora::data {

namespace {

using model::NavigationSection;
using Counter = StatsSql::Counter;

// Points at the shared counter instead of copying it, because getTotalsBySection recognises Today
// by the counter's address.
struct SectionCounter
{
    const char* sectionId;
    const Counter* counter;
};

// "future" is not here: its counter depends on the chosen day.
constexpr std::array<SectionCounter, 10> SECTION_COUNTERS{{
    {NavigationSection::TODAY, &StatsSql::TODAY},
    {NavigationSection::NEXT, &StatsSql::NEXT},
    {NavigationSection::WAITING, &StatsSql::WAITING},
    {NavigationSection::NOTIFICATIONS, &StatsSql::NOTIFICATIONS},
    {NavigationSection::INBOX, &StatsSql::INBOX},
    {NavigationSection::BACKBURNER, &StatsSql::BACKBURNER},
    {NavigationSection::PROJECTS, &StatsSql::PROJECTS},
    {NavigationSection::CONTEXTS, &StatsSql::CONTEXTS},
    {NavigationSection::TAGS, &StatsSql::TAGS},
    {NavigationSection::REPEATING, &StatsSql::REPEATING},
}};

// The counter to run and the day to bind as :todaysDate. That day is today except for a chosen day
// of the Future section, where it is the chosen day itself.
struct Choice
{
    const Counter* counter;
    platform::date::TimePoint day;
};

Choice chooseFuture(const ui::Section& section, platform::date::TimePoint today)
{
    // Without a chosen item the section is counted as a whole. The two fixed items are compared by
    // text before the item is read as a date, and an item that is none of these ends at NONE
    // instead of failing.
    if (!section.hasItem())
        return {&StatsSql::FUTURE_TOTALS, today};
    const auto text = section.itemText();
    if (text == ui::FutureDate::PAST)
        return {&StatsSql::FUTURE_PAST, today};
    if (text == ui::FutureDate::TODAY)
        return {&StatsSql::FUTURE_TODAY, today};
    // Only here does the counted day differ from today: an item for 14 March binds the day value
    // of 14 March.
    if (auto day = section.futureDate())
        return {&StatsSql::FUTURE_DAY, platform::date::dayValue(day->date())};
    return {&StatsSql::NONE, today};
}

Choice choose(const ui::Section& section, platform::date::TimePoint today)
{
    // A section may have no id; it is then compared as an empty text, so the optional is never
    // read while empty.
    const std::string_view id = section.id() ? std::string_view(*section.id()) : std::string_view();
    if (id == NavigationSection::FUTURE)
        return chooseFuture(section, today);
    for (const auto& entry : SECTION_COUNTERS)
        if (id == entry.sectionId)
            return {entry.counter, today};
    return {&StatsSql::NONE, today};
}

// Only the statements that compare dates are given the day.
platform::sql::Parameters parametersFor(std::string_view sql, platform::date::TimePoint day)
{
    if (sql.find(":todaysDate") == std::string_view::npos)
        return {};
    return {{"todaysDate", platform::date::toMs(day)}};
}

// Splits the one row {total, alertTotal} into the answer of the two-statement counters.
KeyedResult splitTotals(const platform::sql::StatementResult& result)
{
    KeyedResult split;
    // Both lists are created before the row is looked at, so a result without rows still answers
    // both keys, with empty lists. A row with total 7 and alertTotal 2 becomes {total: 7} under
    // "normal" and {total: 2} under "alert".
    auto& normal = split.entries["normal"].emplace();
    auto& alert = split.entries["alert"].emplace();
    if (result.data && !result.data->empty()) {
        const auto& row = result.data->front();
        normal.push_back(platform::sql::Row{{"total", row.at("total")}});
        alert.push_back(platform::sql::Row{{"total", row.at("alertTotal")}});
    }
    return split;
}

} // namespace

Stats::Stats(SQLService& service) : sqlService(service) {}

Stats::TotalsToken Stats::getTotalsBySection(const ui::Section& section)
{
    TotalsToken token(sqlService.runLoop());
    // Today is read once and kept in the choice, so the normal and alert statements count for the
    // same day even if midnight passes between building them.
    const Choice choice = choose(section, platform::date::todayDayValue());
    // Compares addresses, which works because choose returns pointers to the StatsSql counters
    // themselves. This test must stay ahead of the one for an alert text, or Today could take the
    // two-statement route.
    if (choice.counter == &StatsSql::TODAY) {
        // Today is asked after every change that touches its tasks: one statement
        // instead of two.
        sqlService.executeWithResponder(
            StatsSql::TODAY_WITH_ALERT, parametersFor(StatsSql::TODAY_WITH_ALERT, choice.day),
            std::make_shared<Responder>(
                [token](const platform::sql::StatementResult& result) { token.resolve(splitTotals(result)); },
                [token](const platform::async::Fault& error) { token.fail(error); }));
        return token;
    }
    if (choice.counter->alert) {
        // Both numbers in one job, read as of one moment: the alert count does not wait
        // behind whatever was queued while the normal count ran.
        std::vector<BatchItem> items{
            {choice.counter->normal, parametersFor(choice.counter->normal, choice.day), "normal"},
            {choice.counter->alert, parametersFor(choice.counter->alert, choice.day), "alert"}};
        sqlService.executeReads(std::move(items),
                                std::make_shared<BatchResponder>(
                                    [token](const BatchOutcomeList& outcomes) {
                                        KeyedResult both;
                                        // The id is the last value given to each item above, so
                                        // the answers are keyed by name and not by position. An
                                        // outcome without rows becomes an empty list, which keeps
                                        // its key present.
                                        for (const auto& outcome : outcomes)
                                            both.entries[outcome.id] =
                                                outcome.result.data.value_or(std::vector<platform::sql::Row>{});
                                        token.resolve(std::move(both));
                                    },
                                    [token](const platform::async::Fault& error) { token.fail(error); }));
        return token;
    }
    // Reached by counters without an alert text. Only "normal" is added, so no alert statement is
    // run. Statements have to be added before start.
    auto sequence = std::make_shared<MultipleResultHandler>(token, sqlService, true);
    sequence->addStatement("normal", choice.counter->normal, parametersFor(choice.counter->normal, choice.day));
    sequence->start();
    return token;
}

Stats::Token Stats::getTotal()
{
    Token token(sqlService.runLoop());
    sqlService.executeWithResponder(StatsSql::GET_TOTAL, {}, std::make_shared<AsyncResultHandler<>>(token));
    return token;
}

Stats::Token Stats::getProjectStats()
{
    Token token(sqlService.runLoop());
    // The day is bound directly, without the search that parametersFor makes, so the statement and
    // this call must keep the same parameter name.
    sqlService.executeWithResponder(StatsSql::GET_PROJECT_STATS,
                                    {{"todaysDate", platform::date::toMs(platform::date::todayDayValue())}},
                                    std::make_shared<AsyncResultHandler<>>(token));
    return token;
}

} // namespace tivora::data
