#include <gtest/gtest.h>

#include "model/vos/DayOfWeekList.h"

namespace tivora::model {
namespace {

DayOfWeekList parsed(const char* text)
{
    DayOfWeekList list;
    list.initFromString(text);
    return list;
}

// A stored list reads into its entries and writes back as the same text.
TEST(DayOfWeekList, StoredTextRoundTrips)
{
    DayOfWeekList list = parsed("TU:2,FR:-1");
    EXPECT_EQ(list.entries, (std::vector<DayOfWeek>{DayOfWeek(2, 2), DayOfWeek(5, -1)}));
    EXPECT_EQ(list.shortLabel(), "TU:2,FR:-1");
    EXPECT_EQ(list.toString(), "the 2nd Tuesday and the last Friday");
    EXPECT_EQ(DayOfWeekList().shortLabel(), "");
}

// Parsing appends: the list a text is read into keeps what it held.
TEST(DayOfWeekList, ParsingAppends)
{
    DayOfWeekList list = parsed("MO");
    list.initFromString("WE,FR");
    EXPECT_EQ(list.shortLabel(), "MO,WE,FR");
}

// The whole plain week is seven entries without offsets; entries are counted.
TEST(DayOfWeekList, WholeDefaultWeek)
{
    struct Case
    {
        const char* text;
        bool whole;
    };
    const Case cases[] = {{"SU,MO,TU,WE,TH,FR,SA", true},
                          {"SU,MO,TU,WE,TH,FR,SA:1", false},
                          {"SU,MO,TU,WE,TH,FR", false},
                          {"MO,MO,MO,MO,MO,MO,MO", true}};
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.text).isWholeDefaultWeek(), c.whole) << c.text;
}

// Entries join as an English list.
TEST(DayOfWeekList, EnglishTextJoins)
{
    struct Case
    {
        const char* text;
        const char* english;
    };
    const Case cases[] = {{"MO", "Monday"},
                          {"MO,FR", "Monday and Friday"},
                          {"MO,WE,FR", "Monday, Wednesday and Friday"},
                          {"SU,TU:2,TH,SA:-1", "Sunday, the 2nd Tuesday, Thursday and the last Saturday"}};
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.text).toString(), c.english);
}

} // namespace
} // namespace tivora::model
