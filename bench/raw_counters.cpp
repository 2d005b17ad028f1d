// The floor of the app's counter report: a small program that opens the database file
// with sqlite3 alone and runs the eleven menu counters the start-up asks for, with the
// very same statements, and prints them as the app does. The start-up comparison runs
// it and `tivora --counters` in turn on one file.
#include <cstdio>
#include <ctime>
#include <string>

#include <sqlite3.h>

#include "data/StatsSql.h"

namespace {

using tivora::data::StatsSql;

struct Section
{
    const char* id;
    const StatsSql::Counter* counter;
};

// In the order of the start-up's requests.
constexpr Section sections[] = {
    {"today", &StatsSql::TODAY},
    {"next", &StatsSql::NEXT},
    {"waiting", &StatsSql::WAITING},
    {"future", &StatsSql::FUTURE_TOTALS},
    {"notifications", &StatsSql::NOTIFICATIONS},
    {"inbox", &StatsSql::INBOX},
    {"projects", &StatsSql::PROJECTS},
    {"backburner", &StatsSql::BACKBURNER},
    {"contexts", &StatsSql::CONTEXTS},
    {"tags", &StatsSql::TAGS},
    {"repeating", &StatsSql::REPEATING},
};

// Today's day value as the app binds it: 00:00 UTC of the local calendar date, in ms.
sqlite3_int64 todaysDate()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::tm day{};
    day.tm_year = local.tm_year;
    day.tm_mon = local.tm_mon;
    day.tm_mday = local.tm_mday;
    return static_cast<sqlite3_int64>(timegm(&day)) * 1000;
}

// The first column of the one row into `total`, the second (when asked) into `second`.
bool count(sqlite3* db, const char* sql, sqlite3_int64 today, sqlite3_int64& total, sqlite3_int64* second = nullptr)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    if (int index = sqlite3_bind_parameter_index(statement, ":todaysDate"); index != 0)
        sqlite3_bind_int64(statement, index, today);
    const bool ok = sqlite3_step(statement) == SQLITE_ROW;
    if (ok)
        total = sqlite3_column_int64(statement, 0);
    if (ok && second)
        *second = sqlite3_column_int64(statement, 1);
    sqlite3_finalize(statement);
    return ok;
}

// The app's statements for one counter: Today's two numbers come from one.
bool countSection(sqlite3* db, const Section& section, sqlite3_int64 today, sqlite3_int64& normal, sqlite3_int64& alert)
{
    if (section.counter == &StatsSql::TODAY)
        return count(db, StatsSql::TODAY_WITH_ALERT, today, normal, &alert);
    return count(db, section.counter->normal, today, normal) &&
           (!section.counter->alert || count(db, section.counter->alert, today, alert));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: raw_counters DATABASE\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "raw_counters: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    const sqlite3_int64 today = todaysDate();
    std::string report;
    for (const Section& section : sections) {
        sqlite3_int64 normal = 0;
        sqlite3_int64 alert = 0;
        if (!countSection(db, section, today, normal, alert)) {
            std::fprintf(stderr, "raw_counters: %s\n", sqlite3_errmsg(db));
            return 1;
        }
        report += "  " + std::string(section.id) + " " + std::to_string(normal);
        if (section.counter->alert)
            report += " (alert " + std::to_string(alert) + ")";
        report += "\n";
    }
    sqlite3_close(db);
    std::fputs(report.c_str(), stdout);
    return 0;
}
