/*
 * Guards the spelling and uniqueness of the screen id strings. A hand-kept array lists the
 * constants; the test walks it once, collecting ids in a set to detect repeats and matching each
 * against a word pattern, then checks the total and pins a few exact spellings.
 */
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/constants/NavigationSection.h"

namespace tivora::model {
namespace {

// The test sees only what is listed here, so a new constant must be added by hand and the expected
// count of 57 raised with it.
const char* const allIds[] = {
    NavigationSection::INBOX,
    NavigationSection::TODAY,
    NavigationSection::NEXT,
    NavigationSection::FUTURE,
    NavigationSection::WAITING,
    NavigationSection::BACKBURNER,
    NavigationSection::ARCHIVES,
    NavigationSection::TRASH,
    NavigationSection::REPEATING,
    NavigationSection::SEARCH,
    NavigationSection::NOTIFICATIONS,
    NavigationSection::PROJECTS,
    NavigationSection::CONTEXTS,
    NavigationSection::TAGS,
    NavigationSection::PROJECT_TASKS,
    NavigationSection::CONTEXT_TASKS,
    NavigationSection::TAG_TASKS,
    NavigationSection::MENU_PROJECTS,
    NavigationSection::MENU_CONTEXTS,
    NavigationSection::MENU_TAGS,
    NavigationSection::MENU_MAIN,
    NavigationSection::SUBMENU,
    NavigationSection::MENU_CONTAINER,
    NavigationSection::MAIN,
    NavigationSection::MAIN_SUB,
    NavigationSection::MAIN_VIEW,
    NavigationSection::MAIN_CONTENT,
    NavigationSection::TASK_VIEW,
    NavigationSection::TASK_EDIT,
    NavigationSection::TASK_EDIT_MAIN,
    NavigationSection::ASSIGNMENT,
    NavigationSection::TASK_LIST,
    NavigationSection::INFO,
    NavigationSection::FILTERS,
    NavigationSection::DATES,
    NavigationSection::TITLE_EDIT,
    NavigationSection::NOTES_EDIT,
    NavigationSection::DUE_DATE_EDIT,
    NavigationSection::SCHEDULE_EDIT,
    NavigationSection::ENERGY_EDIT,
    NavigationSection::FLAG_EDIT,
    NavigationSection::EDIT_TAGS,
    NavigationSection::TIME_EDIT,
    NavigationSection::TIME_EDIT_OPTIONS,
    NavigationSection::TIME_EDIT_CUSTOM,
    NavigationSection::PROJECTS_EDIT,
    NavigationSection::PROJECTS_EDIT_LIST,
    NavigationSection::PROJECTS_EDIT_ITEM,
    NavigationSection::CONTEXT_EDIT,
    NavigationSection::CONTEXT_EDIT_LIST,
    NavigationSection::CONTEXT_EDIT_ITEM,
    NavigationSection::PREFERENCES,
    NavigationSection::PREFERENCES_CONTENT,
    NavigationSection::TIVORA_SYNC,
    NavigationSection::SHARE,
    NavigationSection::ABOUT,
    NavigationSection::HELP,
};

// Screen ids are matched exactly by the navigation map, the list queries and the
// counters: lower-case words joined by hyphens, each id once, with two spellings that
// keep a capital letter.
TEST(NavigationSection, IdsAreDistinctHyphenatedWords)
{
    // regex_match must consume the whole id, so "edit-task" passes, while a capital, a digit, or a
    // leading, trailing or doubled hyphen fails.
    const std::regex hyphenated("[a-z]+(-[a-z]+)*");
    // These skip the pattern check only; they must still be unique, and their exact text is pinned
    // below.
    const std::set<std::string> exceptions = {"mainSub", "preferences-tivoraSync"};
    std::set<std::string> seen;
    for (const char* id : allIds) {
        // The set holds std::string, so two constants with equal text collide even if their
        // pointers differ; insert then returns false in second.
        EXPECT_TRUE(seen.insert(id).second) << id;
        if (!exceptions.contains(id)) {
            EXPECT_TRUE(std::regex_match(id, hyphenated)) << id;
        }
    }
    // Also fails when an entry is dropped from the array, which the loop alone would not notice.
    EXPECT_EQ(seen.size(), 57u);
    EXPECT_STREQ(NavigationSection::MAIN_SUB, "mainSub");
    EXPECT_STREQ(NavigationSection::TIVORA_SYNC, "preferences-tivoraSync");
    EXPECT_STREQ(NavigationSection::TASK_EDIT, "edit-task");
    EXPECT_STREQ(NavigationSection::PROJECT_TASKS, "projects-tasks");
}

} // namespace
} // namespace tivora::model
