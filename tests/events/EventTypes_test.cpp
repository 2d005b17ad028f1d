/*
 * Pins the text of the event type strings that listeners subscribe by, so that a changed literal
 * shows up here and not as a handler that silently hears nothing. One table pairs each listed
 * constant with its text written out by hand, and both tests walk it: the first compares the two
 * columns, the second takes the constants alone and demands that no text occurs twice. No event is
 * built or dispatched and the table is const, so the tests can run in either order. A constant
 * without a row is checked by neither test, so a new type needs a row of its own.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "events/BulkEditEvent.h"
#include "events/BulkEditStateEvent.h"
#include "events/ChangeLogEvent.h"
#include "events/ContactCollectionEvent.h"
#include "events/ContactEvent.h"
#include "events/ContactStateEvent.h"
#include "events/ContextCollectionEvent.h"
#include "events/ContextEvent.h"
#include "events/ContextStateEvent.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/NotificationCollectionEvent.h"
#include "events/NotificationEvent.h"
#include "events/PopupEvent.h"
#include "events/PreferenceChangeEvent.h"
#include "events/PreferenceEvent.h"
#include "events/PrintEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/ProjectEvent.h"
#include "events/ProjectStateEvent.h"
#include "events/RecurringDateEvent.h"
#include "events/RecurringTaskEvent.h"
#include "events/RegisteredUserEvent.h"
#include "events/RegisteredUserStateEvent.h"
#include "events/SlidePopupEvent.h"
#include "events/StateEvent.h"
#include "events/SyncingEvent.h"
#include "events/TagCollectionEvent.h"
#include "events/TagEvent.h"
#include "events/TagStateEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "events/TaskStateEvent.h"
#include "events/UserEvent.h"
#include "events/UserStateEvent.h"

namespace tivora::events {
namespace {

// One row of the table: the constant as its event class defines it, then the text it must have.
// Rows are filled by position and both fields have the same type, so a swapped pair still compiles
// and still passes the comparison, but the duplicate test would then be looking at the handwritten
// text and not at the constant. Keep the constant first.
struct TypeCase
{
    // Read from the event class, so renaming or removing a constant breaks the build at its row.
    // Only the pointer is held, not a copy, so the characters have to outlive the table, as string
    // literals do. A constant turned into a std::string would not convert to this type. It must
    // not be null either: the duplicate test builds a std::string from it, which is undefined for
    // a null pointer.
    const char* constant;
    // Written out in full and not assembled from the class and constant names, because the two do
    // not always agree: SyncingEvent::PULL reads "SyncEvent.PULL" while
    // SyncingEvent::RETRIEVE_TAGS reads "SyncingEvent.RETRIEVE_TAGS", and SlidePopupEvent::OPEN
    // reads "openSlidePopupEvent". A generated text would miss such exceptions, or hide a slip
    // made in both places.
    const char* expected;
};

// Every type string of the vocabulary. Listeners and the event maps compare them
// exactly: a class name, a dot and the constant, except the sync requests ("SyncEvent."
// within SyncingEvent) and the single-word types.
const TypeCase typeCases[] = {
    {TaskEvent::ADD, "TaskEvent.ADD"},
    {TaskEvent::ADD_OCCURRENCE, "TaskEvent.ADD_OCCURRENCE"},
    {TaskEvent::SAVE, "TaskEvent.SAVE"},
    {TaskEvent::EDIT, "TaskEvent.EDIT"},
    {TaskEvent::VIEW, "TaskEvent.VIEW"},
    {TaskEvent::SELECT, "TaskEvent.SELECT"},
    {TaskEvent::TRASH, "TaskEvent.TRASH"},
    {TaskEvent::RELOAD, "TaskEvent.RELOAD"},
    {TaskEvent::ORDER, "TaskEvent.ORDER"},
    {TaskEvent::ADD_EDIT, "TaskEvent.ADD_EDIT"},
    {TaskEvent::ADD_MASTER_REPEATING, "TaskEvent.ADD_MASTER_REPEATING"},
    {TaskEvent::DELETE, "TaskEvent.DELETE"},
    {TaskCollectionEvent::GET_INBOX, "TaskCollectionEvent.GET_INBOX"},
    {TaskCollectionEvent::GET_TODAY, "TaskCollectionEvent.GET_TODAY"},
    {TaskCollectionEvent::GET_NEXT, "TaskCollectionEvent.GET_NEXT"},
    {TaskCollectionEvent::GET_FUTURE, "TaskCollectionEvent.GET_FUTURE"},
    {TaskCollectionEvent::GET_WAITING, "TaskCollectionEvent.GET_WAITING"},
    {TaskCollectionEvent::GET_PROJECT, "TaskCollectionEvent.GET_PROJECT"},
    {TaskCollectionEvent::GET_TAG, "TaskCollectionEvent.GET_TAG"},
    {TaskCollectionEvent::GET_CONTEXT, "TaskCollectionEvent.GET_CONTEXT"},
    {TaskCollectionEvent::GET_ARCHIVED, "TaskCollectionEvent.GET_ARCHIVED"},
    {TaskCollectionEvent::GET_DELETED, "TaskCollectionEvent.GET_DELETED"},
    {TaskCollectionEvent::GET_DELAYED, "TaskCollectionEvent.GET_DELAYED"},
    {TaskCollectionEvent::GET_REPEATING, "TaskCollectionEvent.GET_REPEATING"},
    {TaskCollectionEvent::PROCESS_ARCHIVES, "TaskCollectionEvent.PROCESS_ARCHIVES"},
    {TaskCollectionEvent::PROCESS_DATE_CHANGE, "TaskCollectionEvent.PROCESS_DATE_CHANGE"},
    {TaskCollectionEvent::PROCESS_REPEATING, "TaskCollectionEvent.PROCESS_REPEATING"},
    {TaskCollectionEvent::PROCESS_REPEATING_DATES, "TaskCollectionEvent.PROCESS_REPEATING_DATES"},
    {TaskCollectionEvent::SEARCH, "TaskCollectionEvent.SEARCH"},
    {BulkEditEvent::RESTORE, "BulkEditEvent.RESTORE"},
    {BulkEditEvent::EMPTY_TRASH, "BulkEditEvent.EMPTY_TRASH"},
    {BulkEditEvent::DELETE, "BulkEditEvent.DELETE"},
    {BulkEditEvent::MOVE, "BulkEditEvent.MOVE"},
    {BulkEditEvent::MOVE_NO_UI, "BulkEditEvent.MOVE_NO_UI"},
    {BulkEditEvent::ASSIGN, "BulkEditEvent.ASSIGN"},
    {BulkEditEvent::ORDER, "BulkEditEvent.ORDER"},
    {RecurringTaskEvent::RESET, "RecurringTaskEvent.RESET"},
    {RecurringTaskEvent::UPDATE_INSTANCES, "RecurringTaskEvent.UPDATE_INSTANCES"},
    {RecurringTaskEvent::EXTEND_DATES, "RecurringTaskEvent.EXTEND_DATES"},
    {RecurringDateEvent::ADD, "RecurringDateEvent.ADD"},
    {ProjectEvent::ADD, "ProjectEvent.ADD"},
    {ProjectEvent::SAVE, "ProjectEvent.SAVE"},
    {ProjectEvent::REMOVE, "ProjectEvent.REMOVE"},
    {ProjectEvent::SAVE_STATE, "ProjectEvent.SAVE_STATE"},
    {ProjectEvent::RELOAD, "ProjectEvent.RELOAD"},
    {ContextEvent::ADD, "ContextEvent.ADD"},
    {ContextEvent::SAVE, "ContextEvent.SAVE"},
    {ContextEvent::SAVE_STATE, "ContextEvent.SAVE_STATE"},
    {ContextEvent::REMOVE, "ContextEvent.REMOVE"},
    {ContextEvent::RELOAD, "ContextEvent.RELOAD"},
    {TagEvent::ADD, "TagEvent.ADD"},
    {TagEvent::SAVE, "TagEvent.SAVE"},
    {TagEvent::RELOAD, "TagEvent.RELOAD"},
    {TagEvent::REMOVE, "TagEvent.REMOVE"},
    {TagEvent::SAVE_SOFT, "TagEvent.SAVE_SOFT"},
    {ContactEvent::ADD, "ContactEvent.ADD"},
    {ContactEvent::SAVE, "ContactEvent.SAVE"},
    {ContactEvent::SAVE_STATE, "ContactEvent.SAVE_STATE"},
    {ContactEvent::REMOVE, "ContactEvent.REMOVE"},
    {ContactEvent::RELOAD, "ContactEvent.RELOAD"},
    {ProjectCollectionEvent::GET_ALL, "ProjectCollectionEvent.GET_ALL"},
    {ProjectCollectionEvent::GET_ACTIVE, "ProjectCollectionEvent.GET_ACTIVE"},
    {ContextCollectionEvent::GET_ALL, "ContextCollectionEvent.GET_ALL"},
    {TagCollectionEvent::GET_ALL, "TagCollectionEvent.GET_ALL"},
    {TagCollectionEvent::CLEAN, "TagCollectionEvent.CLEAN"},
    {TagCollectionEvent::UPDATE_STATS, "TagCollectionEvent.UPDATE_STATS"},
    {ContactCollectionEvent::GET_ALL, "ContactCollectionEvent.GET_ALL"},
    {NotificationCollectionEvent::GET_ALL, "NotificationCollectionEvent.GET_ALL"},
    {NotificationCollectionEvent::MARK_READ, "NotificationCollectionEvent.MARK_READ"},
    {NotificationEvent::ADD, "NotificationEvent.ADD"},
    {PreferenceChangeEvent::CHANGE, "PreferenceChangeEvent.CHANGE"},
    {PreferenceChangeEvent::PREFERENCES_CHANGE, "preferencesChange"},
    {SyncingEvent::START, "SyncEvent.START"},
    {SyncingEvent::START_SHARE, "SyncEvent.START_SHARE"},
    {SyncingEvent::PULL, "SyncEvent.PULL"},
    {SyncingEvent::PULL_SHARE, "SyncEvent.PULL_SHARE"},
    {SyncingEvent::PUSH, "SyncEvent.PUSH"},
    {SyncingEvent::PUSH_SHARE, "SyncEvent.PUSH_SHARE"},
    {SyncingEvent::CHECK_SHARING, "SyncEvent.CHECK_SHARING"},
    {SyncingEvent::START_MANUAL, "SyncEvent.START_MANUAL"},
    {SyncingEvent::RETRIEVE_TASKS, "SyncingEvent.RETRIEVE_TASKS"},
    {SyncingEvent::RETRIEVE_ENTITIES, "SyncingEvent.RETRIEVE_ENTITIES"},
    {SyncingEvent::RETRIEVE_PROJECTS, "SyncingEvent.RETRIEVE_PROJECTS"},
    {SyncingEvent::RETRIEVE_CONTEXTS, "SyncingEvent.RETRIEVE_CONTEXTS"},
    {SyncingEvent::RETRIEVE_SOURCES, "SyncingEvent.RETRIEVE_SOURCES"},
    {SyncingEvent::RETRIEVE_TAGS, "SyncingEvent.RETRIEVE_TAGS"},
    {SyncingEvent::RETRIEVE_CONTACTS, "SyncingEvent.RETRIEVE_CONTACTS"},
    {SyncingEvent::RETRIEVE_RECURRENCES, "SyncingEvent.RETRIEVE_RECURRENCES"},
    {SyncingEvent::RETRIEVE_RECURRENCE_DATES, "SyncingEvent.RETRIEVE_RECURRENCE_DATES"},
    {ChangeLogEvent::ADD, "ChangeLogEvent.ADD"},
    {ChangeLogEvent::ADD_SHARED, "ChangeLogEvent.ADD_SHARED"},
    {RegisteredUserEvent::SAVE, "RegisteredUserEvent.SAVE"},
    {RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS, "RegisteredUserEvent.SAVE_WITH_INSTRUCTIONS"},
    {RegisteredUserEvent::REMOVE, "RegisteredUserEvent.REMOVE"},
    {RegisteredUserEvent::SAVE_AND_MERGE, "RegisteredUserEvent.SAVE_AND_MERGE"},
    {RegisteredUserEvent::SAVE_AND_DELETE, "RegisteredUserEvent.SAVE_AND_DELETE"},
    {UserEvent::REPLACE_ID, "UserEvent.REPLACE_ID"},
    {UserEvent::SAVE, "UserEvent.SAVE"},
    {NavigationEvent::GO_TO, "NavigationEvent.GO_TO"},
    {NavigationEvent::GET_STATS, "NavigationEvent.GET_STATS"},
    {NavigationEvent::GO_BACK, "NavigationEvent.GO_BACK"},
    {NavigationEvent::GO_SEARCH, "NavigationEvent.GO_SEARCH"},
    {NavigationEvent::SWITCH_MENU, "NavigationEvent.SWITCH_MENU"},
    {PopupEvent::OPEN, "PopupEvent.OPEN"},
    {PopupEvent::CLOSE, "PopupEvent.CLOSE"},
    {SlidePopupEvent::OPEN, "openSlidePopupEvent"},
    {SlidePopupEvent::CLOSE, "closeSlidePopupEvent"},
    {InjectionEvent::LATE_INJECTION, "lateInjection"},
    {PrintEvent::PRINT, "print"},
    {TaskStateEvent::SAVE_RESULT, "TaskStateEvent.SAVE_RESULT"},
    {TaskStateEvent::SAVE_ERROR, "TaskStateEvent.SAVE_ERROR"},
    {TaskStateEvent::ADD_RESULT, "TaskStateEvent.ADD_RESULT"},
    {TaskStateEvent::ADD_ERROR, "TaskStateEvent.ADD_ERROR"},
    {TaskStateEvent::REPEAT_RESULT, "TaskStateEvent.REPEAT_RESULT"},
    {TaskStateEvent::MASTER_DELETE_RESULT, "TaskStateEvent.MASTER_DELETE_RESULT"},
    {UserStateEvent::UPDATE_RESULT, "UserStateEvent.UPDATE_RESULT"},
    {UserStateEvent::UPDATE_ERROR, "UserStateEvent.UPDATE_ERROR"},
    {RegisteredUserStateEvent::UPDATE_RESULT, "RegisteredUserStateEvent.UPDATE_RESULT"},
    {RegisteredUserStateEvent::UPDATE_ERROR, "RegisteredUserStateEvent.UPDATE_ERROR"},
    {RegisteredUserStateEvent::VALIDATE_ERROR, "RegisteredUserStateEvent.VALIDATE_ERROR"},
    {ContextStateEvent::ADD_RESULT, "ContextStateEvent.ADD_RESULT"},
    {ContextStateEvent::ADD_ERROR, "ContextStateEvent.ADD_ERROR"},
    {ContextStateEvent::UPDATE_RESULT, "ContextStateEvent.UPDATE_RESULT"},
    {ContextStateEvent::UPDATE_ERROR, "ContextStateEvent.UPDATE_ERROR"},
    {ContextStateEvent::DELETE_RESULT, "ContextStateEvent.DELETE_RESULT"},
    {ContextStateEvent::DELETE_ERROR, "ContextStateEvent.DELETE_ERROR"},
    {TagStateEvent::ADD_RESULT, "TagStateEvent.ADD_RESULT"},
    {TagStateEvent::ADD_ERROR, "TagStateEvent.ADD_ERROR"},
    {TagStateEvent::UPDATE_RESULT, "TagStateEvent.UPDATE_RESULT"},
    {TagStateEvent::DELETE_RESULT, "TagStateEvent.DELETE_RESULT"},
    {TagStateEvent::DELETE_ERROR, "TagStateEvent.DELETE_ERROR"},
    {TagStateEvent::UPDATE_STATS_RESULT, "TagStateEvent.UPDATE_STATS_RESULT"},
    {BulkEditStateEvent::RESTORE_RESULT, "BulkEditStateEvent.RESTORE_RESULT"},
    {BulkEditStateEvent::RESTORE_ERROR, "BulkEditStateEvent.RESTORE_ERROR"},
    {BulkEditStateEvent::EMPTY_RESULT, "BulkEditStateEvent.EMPTY_RESULT"},
    {BulkEditStateEvent::EMPTY_ERROR, "BulkEditStateEvent.EMPTY_ERROR"},
    {ProjectStateEvent::ADD_RESULT, "ProjectStateEvent.ADD_RESULT"},
    {ProjectStateEvent::ADD_ERROR, "ProjectStateEvent.ADD_ERROR"},
    {ProjectStateEvent::UPDATE_RESULT, "ProjectStateEvent.UPDATE_RESULT"},
    {ProjectStateEvent::UPDATE_ERROR, "ProjectStateEvent.UPDATE_ERROR"},
    {ProjectStateEvent::DELETE_RESULT, "ProjectStateEvent.DELETE_RESULT"},
    {ProjectStateEvent::DELETE_ERROR, "ProjectStateEvent.DELETE_ERROR"},
    {ContactStateEvent::ADD_RESULT, "ContactStateEvent.ADD_RESULT"},
    {ContactStateEvent::ADD_ERROR, "ContactStateEvent.ADD_ERROR"},
    {ContactStateEvent::UPDATE_RESULT, "ContactStateEvent.UPDATE_RESULT"},
    {ContactStateEvent::UPDATE_ERROR, "ContactStateEvent.UPDATE_ERROR"},
    {ContactStateEvent::DELETE_RESULT, "ContactStateEvent.DELETE_RESULT"},
    {ContactStateEvent::DELETE_ERROR, "ContactStateEvent.DELETE_ERROR"},
    {PreferenceEvent::SAVE, "PreferenceEvent.SAVE"},
    {PreferenceEvent::GET_ALL, "PreferenceEvent.GET_ALL"},
};

// Compares character by character, so case, dots and underscores all count. PreferenceChangeEvent
// shows why the constant's name is no guide: CHANGE must read "PreferenceChangeEvent.CHANGE", but
// PREFERENCES_CHANGE must read "preferencesChange", and "PreferenceChangeEvent.PREFERENCES_CHANGE"
// would fail here. When a text is changed on purpose, its row has to change with it, and so does
// any code that spells the text out without using the constant.
TEST(EventTypes, EveryConstantIsItsExactTypeString)
{
    // EXPECT_STREQ compares what the pointers point at; EXPECT_EQ on two const char* would compare
    // addresses, which may differ for equal text. It is also non-fatal, so the loop goes on after
    // a mismatch and one run reports each wrong row. The failure message prints both strings,
    // which is enough to find the row without an added label.
    for (const auto& c : typeCases)
        EXPECT_STREQ(c.constant, c.expected);
}

// Two types that read the same would reach each other's handlers.
TEST(EventTypes, NoTwoConstantsShareAType)
{
    // Holds std::string so that equality goes by content. A set of const char* would order the
    // pointers themselves, and two constants with the same text at different addresses would both
    // be let in. It is local to the test, so it starts empty on each run, repeated runs included.
    std::set<std::string> seen;
    // insert() returns a pair whose second is false when the text was already there.
    // TaskEvent::ADD and ProjectEvent::ADD both go in, since their prefixes differ; if the latter
    // read "TaskEvent.ADD", its insert would be refused and the row would fail. The text is
    // streamed because EXPECT_TRUE alone would print only the expression and false. A constant
    // listed twice fails in the same way, although its two rows pass the comparison above, so each
    // constant gets one row.
    for (const auto& c : typeCases)
        EXPECT_TRUE(seen.insert(c.constant).second) << c.constant;
}

} // namespace
} // namespace tivora::events
