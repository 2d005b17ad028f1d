/*
 * Turns each read request into a fixed text from TaskListSql plus named values, and answers
 * through an asynchronous token. Most reads go through query(), which ties the token to a result
 * handler; a day list gathers its statements in one handler, and the rule read uses its own row
 * type. Dates are converted to milliseconds before they are bound, and those matched by equality
 * must already be day values.
 */
#include "data/TasksGateway.h"

#include <nlohmann/json.hpp>

#include "data/MultipleResultHandler.h"
#include "data/TaskListSql.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::data {

namespace {
using platform::fields::Value;
using platform::sql::Parameters;

const TaskListSql& sql()
{
    return TaskListSql::texts();
}

Value ms(platform::date::TimePoint t)
{
    return Value{platform::date::toMs(t)};
}

// The name is given without the colon that the SQL text puts before it.
Parameters todayParameter()
{
    return {{"today", ms(platform::date::todayDayValue())}};
}

// A LIKE pattern that finds `text` anywhere, each of its characters matching itself.
std::string containing(const std::string& text)
{
    std::string pattern = "%";
    // The text 50%_a becomes %50\%\_a%. An empty text becomes %%, which matches every value except
    // NULL.
    for (char c : text) {
        // The backslash needs escaping too, or it would act on the character after it.
        if (c == '\\' || c == '%' || c == '_')
            pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}
} // namespace

TasksGateway::TasksGateway(SQLService& service) : DataAccessObject(service) {}

TasksGateway::Token TasksGateway::getBySection(std::string_view sectionId)
{
    return query(sql().section(sectionId), todayParameter());
}

TasksGateway::Token TasksGateway::getByProject(const std::string& id)
{
    return query(sql().byProject, {{"id", id}});
}

TasksGateway::Token TasksGateway::getByContext(const std::string& id)
{
    return query(sql().byContext, {{"id", id}});
}

TasksGateway::Token TasksGateway::getByTag(const std::string& id)
{
    return query(sql().byTag, {{"tagId", id}});
}

TasksGateway::Token TasksGateway::getBySearch(const std::string& text)
{
    return query(sql().bySearch, {{"pattern", containing(text)}});
}

TasksGateway::Token TasksGateway::getById(const std::string& id)
{
    return query(sql().byId, {{"id", id}});
}

TasksGateway::Token TasksGateway::getByIds(const std::vector<std::string>& ids)
{
    // Ids a and b are bound as ["a","b"], so the SQL text is the same for any number of ids. An
    // empty list becomes [] and matches nothing. dump() throws if an id is not valid UTF-8.
    return query(sql().byIds, {{"ids", nlohmann::json(ids).dump()}});
}

TasksGateway::DayToken TasksGateway::getByDate(const ui::FutureDate& cell)
{
    DayToken token(sqlService.runLoop());
    auto steps = std::make_shared<MultipleResultHandler>(token, sqlService, true);
    if (cell.id() == ui::FutureDate::PAST) {
        steps->addStatement(DAY_KEY, sql().pastCell, todayParameter());
    } else if (cell.id() == ui::FutureDate::TODAY) {
        steps->addStatement(DAY_KEY, sql().todayCell, todayParameter());
    } else {
        // The queries compare days by equality, so a time left in the cell's date would match
        // nothing; dayValue() brings it to the stored form.
        const Parameters day{{"day", ms(platform::date::dayValue(cell.date()))}};
        // Both statements use the same key, and virtual rows are added ahead of real ones.
        steps->addStatement(DAY_KEY, sql().virtualRowsOfDay, day);
        steps->addStatement(DAY_KEY, sql().realRowsOfDay, day);
    }
    // Starts only after every statement of the cell has been added.
    steps->start();
    return token;
}

TasksGateway::Token TasksGateway::getTasksToArchive()
{
    return query(sql().toArchive, {{"dayStart", ms(platform::date::startOfLocalDay(platform::date::now()))}});
}

TasksGateway::Token TasksGateway::getTasksWithRelatedItem(std::string_view kind, const std::string& id)
{
    const std::string* text = sql().relatedItem(kind);
    // The unknown kind is reported through the token, so the caller handles it like any failed
    // query and needs no separate check.
    if (!text) {
        Token token = newToken();
        token.fail(platform::async::Fault{"UNKNOWN_KIND", "no tasks refer to an item of this kind", std::string(kind)});
        return token;
    }
    return query(*text, {{"id", id}});
}

TasksGateway::Token TasksGateway::getOcurrencesToCreate()
{
    return query(sql().dueOccurrences, todayParameter());
}

TasksGateway::Token TasksGateway::getOcurrenceByDate(const std::string& masterId, const std::string& userId,
                                                     platform::date::TimePoint day)
{
    // The day is bound as given and compared by equality, so the caller must pass a day value, not
    // an arbitrary instant.
    return query(sql().occurrenceByDate, {{"taskId", masterId}, {"userId", userId}, {"day", ms(day)}});
}

TasksGateway::Token TasksGateway::getRepeatingInstances(const std::string& masterId, const std::string& userId)
{
    return query(sql().repeatingInstances, {{"taskId", masterId}, {"userId", userId}});
}

TasksGateway::RuleToken TasksGateway::getRecurringDatesToCreate(platform::date::OptionalDate until)
{
    const auto instant = until.value_or(platform::date::addMonths(platform::date::now(), 6));
    RuleToken token = newToken<model::Recurrence>();
    // The time of day is cut off, so calls made at different hours of one local day share the same
    // horizon.
    sqlService.executeWithResponder(sql().rulesToTopUp, {{"horizon", ms(platform::date::startOfLocalDay(instant))}},
                                    std::make_shared<AsyncResultHandler<model::Recurrence>>(token));
    return token;
}

TasksGateway::Token TasksGateway::query(const std::string& text, Parameters params)
{
    // The handler holds a copy of the token returned here, which is how the rows reach the caller
    // later.
    Token token = newToken();
    sqlService.executeWithResponder(text, std::move(params), std::make_shared<AsyncResultHandler<model::Task>>(token));
    return token;
}

} // namespace tivora::data
