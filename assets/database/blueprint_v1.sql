-- The task database at schema version 5, complete: the blueprint shipped with the app
-- is built from this script, and the schema upgrades take every table, column and
-- index they create from it, so it is the one place where the tables are declared.
-- An index added here reaches databases already at version 5 at their next start.
-- Every DATETIME column holds integer milliseconds since the epoch, UTC; booleans are
-- 0 or 1; lists are comma-separated text.

CREATE TABLE task (
    id TEXT PRIMARY KEY ON CONFLICT REPLACE,
    title TEXT,
    description TEXT,
    priority INTEGER DEFAULT 0,
    customTime INTEGER DEFAULT 0,
    time INTEGER DEFAULT 0,
    energy INTEGER DEFAULT 0,
    flag INTEGER DEFAULT 0,
    contextId TEXT,
    assignedToId TEXT,
    assignedOn DATETIME,
    projectId TEXT,
    scheduleDate DATETIME,
    dueDate DATETIME,
    tags TEXT,
    isProcessed INTEGER DEFAULT 0,
    isToday INTEGER DEFAULT 0,
    isDelayed INTEGER DEFAULT 0,
    isArchived INTEGER DEFAULT 0,
    isDeleted INTEGER DEFAULT 0,
    isShared INTEGER DEFAULT 0,
    isDone INTEGER DEFAULT 0,
    doneOn DATETIME DEFAULT NULL,
    isDirty INTEGER DEFAULT 1,
    lastModifiedOn DATETIME,
    version TEXT,
    userId TEXT,
    sourceId TEXT,
    createdOn DATETIME,
    recurringTaskId TEXT DEFAULT NULL,
    occurrenceDate DATETIME DEFAULT NULL,
    isRecurringMaster INTEGER DEFAULT 0
);

-- The menu counters and the bucket lists look at open tasks only: this index holds
-- them with every column those tests read (the three flags of its condition too, or
-- the planner would still read the rows), so a counter reads the index alone instead
-- of every task row.
CREATE INDEX task_open ON task (isProcessed, isDelayed, isRecurringMaster, isToday, dueDate, scheduleDate,
    assignedToId, projectId, contextId, id, isDone, isDeleted, isArchived)
    WHERE isDone = 0 AND isDeleted = 0 AND isArchived = 0;

-- The grouping lists read at start-up count each project's and context's open tasks
-- and the overdue ones among them: these read them by grouping from the index alone,
-- instead of sorting every open task by its grouping.
CREATE INDEX task_open_project ON task (projectId, isProcessed, isDelayed, dueDate, scheduleDate)
    WHERE isDone = 0 AND isDeleted = 0 AND isArchived = 0;
CREATE INDEX task_open_context ON task (contextId, isProcessed, isDelayed, dueDate, scheduleDate)
    WHERE isDone = 0 AND isDeleted = 0 AND isArchived = 0;

-- The start-up reads the largest priority, which puts a new task on top: without an
-- index that reads every task row.
CREATE INDEX task_priority ON task (priority);

-- The repeating tasks' counter and list look for the few masters among every task.
-- Partial, so that no other query mistakes it for a way to its rows.
CREATE INDEX task_master ON task (isDeleted, isRecurringMaster) WHERE isRecurringMaster = 1;

-- Each day's first start purges old rows from the trash and the archives: these find
-- the few trashed and archived rows instead of reading every task. Keyed by their own
-- constant flag, their entries stand in row order, as a read of the table gives them.
CREATE INDEX task_trashed ON task (isDeleted) WHERE isDeleted = 1;
CREATE INDEX task_archived ON task (isArchived) WHERE isArchived = 1;

-- Every start looks for the done tasks to archive, which are few beside every task;
-- keyed by a constant as well, so they come in row order.
CREATE INDEX task_done_unarchived ON task (isDone) WHERE isDone = 1 AND isArchived = 0 AND isDeleted = 0;

CREATE TABLE task_tag (
    taskId TEXT,
    tagId TEXT
);

-- Every save and every pulled task replaces the task's links, found by the task; the
-- tag beside it lets the tag counter follow a task's links without reading them.
CREATE INDEX task_tag_taskId_tagId ON task_tag (taskId, tagId);

CREATE TABLE project (
    id TEXT PRIMARY KEY ON CONFLICT REPLACE DEFAULT NULL,
    name TEXT DEFAULT NULL COLLATE NOCASE,
    isDirty INTEGER DEFAULT 1,
    lastModifiedOn DATETIME DEFAULT NULL,
    version TEXT DEFAULT NULL,
    createdOn DATETIME DEFAULT NULL,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL
);

CREATE TABLE context (
    id TEXT PRIMARY KEY ON CONFLICT REPLACE DEFAULT NULL,
    name TEXT DEFAULT NULL COLLATE NOCASE,
    isDirty INTEGER NOT NULL DEFAULT 1,
    lastModifiedOn DATETIME DEFAULT NULL,
    version TEXT DEFAULT NULL,
    createdOn DATETIME DEFAULT NULL,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL
);

CREATE TABLE tag (
    id TEXT PRIMARY KEY ON CONFLICT REPLACE DEFAULT NULL,
    name TEXT DEFAULT NULL COLLATE NOCASE,
    taskCount INTEGER NOT NULL DEFAULT 0,
    isDirty INTEGER NOT NULL DEFAULT 1,
    lastUsed DATETIME DEFAULT NULL,
    lastModifiedOn DATETIME DEFAULT NULL,
    version TEXT DEFAULT NULL,
    createdOn DATETIME DEFAULT NULL,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL
);

-- No conflict clause: a plain insert of a stored id fails.
CREATE TABLE contact (
    id TEXT PRIMARY KEY DEFAULT NULL,
    name TEXT DEFAULT NULL COLLATE NOCASE,
    email TEXT DEFAULT NULL COLLATE NOCASE,
    isDirty INTEGER NOT NULL DEFAULT 1,
    lastModifiedOn DATETIME DEFAULT NULL,
    version TEXT DEFAULT NULL,
    createdOn DATETIME DEFAULT NULL,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL
);

CREATE TABLE source (
    id TEXT PRIMARY KEY ON CONFLICT REPLACE,
    name TEXT COLLATE NOCASE,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL
);

CREATE TABLE notification (
    id TEXT PRIMARY KEY NOT NULL DEFAULT '',
    title TEXT DEFAULT NULL,
    description TEXT DEFAULT NULL,
    createdOn DATETIME DEFAULT NULL,
    type TEXT DEFAULT NULL,
    relatedObjectId TEXT DEFAULT NULL,
    relatedObjectType TEXT DEFAULT NULL,
    isRead INTEGER NOT NULL DEFAULT 0,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL
);

CREATE TABLE recurrence (
    taskId TEXT,
    type TEXT,
    frequency TEXT,
    interval INTEGER,
    startOn DATETIME,
    endOn DATETIME,
    endOnCount INTEGER,
    startOnCompletion INTEGER DEFAULT 0,
    daysOfWeek TEXT,
    daysOfMonth TEXT,
    daysOfYear TEXT,
    weeksOfYear TEXT,
    monthsOfYear TEXT,
    positions TEXT,
    weekStartDay TEXT,
    dueAfter INTEGER,
    nextSchedule DATETIME,
    maxDateAdded DATETIME,
    lastOccurrenceAdded DATETIME,
    currentCount INTEGER,
    lastModifiedOn DATETIME DEFAULT NULL,
    version TEXT DEFAULT NULL,
    userId TEXT REFERENCES user(id) ON UPDATE CASCADE ON DELETE SET NULL,
    CONSTRAINT PK_recurrence PRIMARY KEY (taskId, userId) ON CONFLICT REPLACE
);

CREATE TABLE recurrence_date (
    id TEXT,
    taskId TEXT,
    occurrenceDate DATETIME,
    userId TEXT,
    CONSTRAINT PK_recurrence_date PRIMARY KEY (taskId, occurrenceDate, userId) ON CONFLICT IGNORE
);

-- The days of the Future strip and the day-change upkeep look occurrences up by day.
CREATE INDEX recurrence_date_occurrenceDate ON recurrence_date (occurrenceDate);
-- Every date written ahead is read back by its id, and an occurrence made from a date
-- removes it by id: without this each of them reads every date, and the first start
-- of the day spent minutes topping up a few hundred rules.
CREATE INDEX recurrence_date_id ON recurrence_date (id);

-- Records without a user never meet on the key (SQLite counts NULLs as distinct).
CREATE TABLE sync_log (
    id TEXT,
    entityType TEXT,
    entityId TEXT,
    field TEXT,
    value TEXT,
    modifiedOn DATETIME,
    action TEXT,
    isBackup INTEGER DEFAULT 0,
    userId TEXT,
    version TEXT DEFAULT NULL,
    PRIMARY KEY (entityType, entityId, field, action, userId) ON CONFLICT REPLACE
);

-- Each push reads only the oldest few rows of the account log; without this index it
-- would sort the whole log to find them.
CREATE INDEX sync_log_modifiedOn ON sync_log (modifiedOn);

CREATE TABLE sync_log_share (
    id TEXT,
    entityType TEXT,
    entityId TEXT,
    field TEXT,
    value TEXT,
    modifiedOn DATETIME,
    action TEXT,
    isBackup INTEGER DEFAULT 0,
    userId TEXT,
    version TEXT DEFAULT NULL,
    PRIMARY KEY (entityType, entityId, field, action, userId) ON CONFLICT REPLACE
);

CREATE TABLE user (
    id TEXT PRIMARY KEY,
    email TEXT,
    password TEXT,
    name TEXT,
    isRegistered INTEGER,
    registeredUserId TEXT
);

-- A save of a key the user already has replaces its row.
CREATE TABLE preference (
    id TEXT,
    value TEXT,
    userId TEXT,
    PRIMARY KEY (id, userId) ON CONFLICT REPLACE
);

INSERT INTO preference (id, value, userId) VALUES ('version', 5, '');
INSERT INTO user (id, email, password, name, isRegistered, registeredUserId) VALUES ('1', NULL, NULL, NULL, 0, NULL);
