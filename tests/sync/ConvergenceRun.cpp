/*
 * Drives several devices and one loopback service through a random series of changes, syncs and
 * faults that depends on the case's seed, and tells a ConvergenceModel what was committed.
 * Listeners collect the change log rows of each device, and a change enters the model only once
 * its row is found there. A step ends in afterStep, which lets the loop go idle, matches requests
 * with scripted faults, runs the checks put off during a sync and shows the model the rows still
 * in the logs. changeAndSync makes the disorder; syncTwiceAround then ends the faults and syncs
 * all devices in two rounds.
 */
#include "sync/ConvergenceRun.h"

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "events/ChangeLogEvent.h"
#include "events/SyncingEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/Synchronization.h"
#include "model/vos/ChangeLog.h"
#include "platform/date/LocalCalendar.h"
#include "platform/remote/RemoteClient.h"
#include "support/RemoteOutcome.h"

namespace tivora::sync::testing {

namespace {

using platform::events::Event;
using test::ScriptedFault;

constexpr std::int64_t dayMs = 24 * 60 * 60 * 1000;
const std::uint32_t times[] = {0, 5, 15, 30, 60, 120};

std::string textOf(const platform::fields::Value& value)
{
    // This text for null must stay the one editTask records for a cleared field, because the model
    // compares values as plain text.
    return platform::fields::isNull(value) ? std::string("NULL") : platform::fields::toText(value);
}

std::string shortened(const std::optional<std::string>& id)
{
    return id ? id->substr(0, 8) : std::string("none");
}

} // namespace

const std::vector<std::string>& ConvergenceRun::editedFields()
{
    // The order decides which field a random number picks, so changing it changes what a seed
    // replays. The names are also columns of the task table. A new one needs its own branch in
    // editTask, whose last else takes any other name for projectId.
    static const std::vector<std::string> fields = {"title", "description", "energy",   "flag",
                                                    "time",  "dueDate",     "projectId"};
    return fields;
}

ConvergenceRun::ConvergenceRun(platform::loop::ManualRunLoop& loop, test::LoopbackSyncService& service,
                               DeviceFactory linkedDevice, ConvergenceCase c)
    : loop_(loop), service_(service), case_(c), rng_(c.seed)
{
    for (int d = 0; d < case_.devices; ++d) {
        devices_.push_back(linkedDevice());
        logged_.emplace_back();
        // The listener looks up logged_[d] each time instead of keeping a reference, because
        // logged_ still grows while later devices are made.
        subscriptions_.push_back(devices_.back()->app().listen(events::ChangeLogEvent::ADD, [this, d](Event& event) {
            const auto& record = *platform::events::as<events::ChangeLogEvent>(event).changeLog;
            // Missing parts become empty text, and a missing time 0, so that logged can compare
            // plain values.
            logged_[d].push_back(LoggedRow{record.entityType.value_or(""), record.entityId.value_or(""),
                                           record.field.value_or(""), record.action.value_or(""),
                                           record.modifiedOn ? platform::date::toMs(*record.modifiedOn) : 0});
        }));
        // What the screens show: the Inbox, where new tasks land and the run's edits keep them.
        devices_.back()->get<business::TasksManager>().inboxTasks();
        devices_.back()->get<business::ProjectsManager>().projects();
        devices_.back()->settle();
    }
    // Takes the requests made during set-up off the service, then drops their note, so that the
    // log begins with the run itself.
    replayRequests();
    log_.clear();
}

ConvergenceRun::~ConvergenceRun()
{
    // The listeners write to logged_ through `this`, so they are given up before any member is
    // destroyed.
    subscriptions_.clear();
}

void ConvergenceRun::changeAndSync()
{
    // Each device starts with tasks of its own that all devices have seen.
    for (std::size_t d = 0; d < devices_.size(); ++d)
        for (int n = 0; n < 2; ++n) {
            ++step_;
            moveOn(1);
            addTask(static_cast<int>(d), true);
            afterStep();
        }
    // One round would not do: the first device may sync before the later ones have pushed their
    // tasks, and gets those in the second round.
    for (int round = 0; round < 2; ++round)
        for (std::size_t d = 0; d < devices_.size(); ++d) {
            ++step_;
            moveOn(1);
            note("d" + std::to_string(d) + " syncs now");
            devices_[d]->syncNow();
            afterStep();
        }
    for (int n = 0; n < case_.steps; ++n) {
        // With 10 steps the late answer takes the place of the sixth, n = 5. With none it does not
        // come at all.
        if (case_.lateAnswer && n == case_.steps / 2)
            lateAnswer();
        else
            step();
    }
}

void ConvergenceRun::step()
{
    ++step_;
    moveOn(1 + pick(300));
    const int d = pick(static_cast<int>(devices_.size()));
    // One number from 0 to 99 chooses the action, and the bounds add up: 10 to 34 is an edit, so
    // 25 steps in 100. While the service is stopped, 0 to 39 starts it again instead, so the plain
    // task changes give way, but a sync with a change in the middle can still be drawn.
    const int roll = pick(100);
    if (stopped_ && roll < 40) {
        note("the service starts again");
        // If the start fails, stopped_ stays true and a later step can try again.
        stopped_ = !service_.start();
        EXPECT_FALSE(stopped_) << "the service could not start again";
    } else if (roll < 10) {
        addTask(d, true);
    } else if (roll < 35) {
        editTask(d, true);
    } else if (roll < 40) {
        deleteTask(d, true);
    } else if (roll < 43) {
        addProject(d);
    } else if (roll < 58) {
        note("d" + std::to_string(d) + " syncs now");
        devices_[d]->syncNow();
    } else if (roll < 70) {
        syncWithChangeAt(d, static_cast<Phase>(pick(4)));
    } else if (roll < 78) {
        note("the debounce runs out");
        // Nothing asks for a sync here. Only the clock moves, so what runs is what the devices
        // have put off themselves.
        loop_.advance(SyncManager::DEBOUNCE_MS);
        loop_.runUntilIdle();
    } else if (roll < 80) {
        note("half an hour passes");
        loop_.advance(SyncManager::POLL_MS);
        loop_.runUntilIdle();
    } else if (roll < 95) {
        scriptFault();
    } else if (roll < 98) {
        if (!stopped_) {
            note("the service stops");
            service_.stop();
            stopped_ = true;
        }
    } else {
        note("the service forgets its sessions");
        service_.forgetSessions();
    }
    afterStep();
}

// A device with a change to push meets a push that the service applies only after
// the client has given up on it.
void ConvergenceRun::lateAnswer()
{
    ++step_;
    moveOn(1);
    if (stopped_) {
        stopped_ = !service_.start();
        EXPECT_FALSE(stopped_) << "the service could not start again";
    }
    const int d = pick(static_cast<int>(devices_.size()));
    // The edit comes before the fault and the sync, so that there is a change for the delayed push
    // to carry.
    editTask(d, true);
    script(ScriptedFault::delayed(std::chrono::milliseconds(2100)).on("push"), "a late answer to the next push");
    // Makes syncTwiceAround restart the service, as the delayed push may still be under way when
    // this step is over.
    lateAnswerUsed_ = true;
    note("d" + std::to_string(d) + " syncs now");
    devices_[d]->syncNow();
    afterStep();
}

// The service's clock is coarser than the devices': it keeps its time over some
// steps, so changes and pulls of different steps can carry the same service time.
void ConvergenceRun::moveOn(std::int64_t ms)
{
    loop_.advance(ms);
    loop_.runUntilIdle();
    // The service's clock is set after the loop has gone idle, so whatever the advance set off
    // still met the old time. If the loop moves to 1001 and then 1201, and only the first call
    // sets the clock, both steps have service time 1001.
    if (pick(2) == 0)
        service_.setClock(loop_.now());
}

void ConvergenceRun::afterStep()
{
    // The order matters. The loop must be idle before the checks look for the rows of changes that
    // were merely dispatched, and the checks must run before logSeen: a write recorded after it
    // would get its delivery step one step late, and with that a looser bound.
    loop_.runUntilIdle();
    replayRequests();
    for (auto& check : afterSettle_)
        check();
    afterSettle_.clear();
    // All logs are read, not just that of the device that acted, because the devices share the
    // loop and moving its clock may let any of them push.
    for (std::size_t d = 0; d < devices_.size(); ++d) {
        std::set<ConvergenceModel::LogKey> rows;
        for (const auto& row : devices_[d]->query("SELECT entityId, field, modifiedOn FROM sync_log"))
            rows.insert({textOf(row.at("entityId")), textOf(row.at("field")),
                         platform::fields::toInteger(row.at("modifiedOn"))});
        model_.logSeen(static_cast<int>(d), step_, rows);
    }
}

void ConvergenceRun::note(const std::string& line)
{
    log_.push_back(std::to_string(step_) + ": " + line);
}

std::string ConvergenceRun::log() const
{
    std::string out = "seed " + std::to_string(case_.seed) + ", " + std::to_string(case_.devices) + " devices, " +
                      std::to_string(case_.steps) + " steps" + (case_.lateAnswer ? ", a late answer" : "") + "\n";
    for (const auto& line : log_)
        out += line + "\n";
    return out;
}

std::string ConvergenceRun::nameOf(const std::string& id) const
{
    auto found = names_.find(id);
    return found == names_.end() ? id.substr(0, 8) : found->second;
}

bool ConvergenceRun::logged(int device, const std::string& entityId, const std::string& field,
                            const std::string& action, std::size_t from, std::int64_t* modifiedOn) const
{
    // `from` is the number of rows the device had before the change, so an older row for the same
    // field does not count. If a title was logged at rows 4 and 9, a search from 9 finds only the
    // second. Without a match, `modifiedOn` is left as it was.
    const auto& rows = logged_[device];
    for (std::size_t i = from; i < rows.size(); ++i)
        if (rows[i].entityId == entityId && rows[i].field == field && rows[i].action == action) {
            if (modifiedOn)
                *modifiedOn = rows[i].modifiedOn;
            return true;
        }
    return false;
}

std::map<std::string, std::string> ConvergenceRun::taskValues(SyncDevice& device, const std::string& id)
{
    std::map<std::string, std::string> out;
    // Reads the stored row, not the task in memory, so the model starts from what was really
    // saved. An unknown id gives an empty map.
    auto rows = device.query("SELECT * FROM task WHERE id = :id", {{"id", id}});
    if (rows.empty())
        return out;
    for (const auto& field : editedFields())
        out[field] = textOf(rows.front().at(field));
    return out;
}

// A task the Inbox shows; half of the time the one this device changed last, which is
// the likeliest to be on its way to the service.
std::shared_ptr<model::Task> ConvergenceRun::editable(int device)
{
    auto inbox = devices_[device]->get<business::TasksManager>().inboxTasks();
    if (!inbox || inbox->length() == 0)
        return nullptr;
    const auto& shown = inbox->items();
    if (pick(2) == 0)
        for (auto row = logged_[device].rbegin(); row != logged_[device].rend(); ++row)
            if (row->entityType == "TASK") {
                auto last = std::find_if(shown.begin(), shown.end(),
                                         [&](const auto& task) { return task->id() == row->entityId; });
                if (last != shown.end())
                    return *last;
                // Only the newest task row is tried. If its task is no longer in the Inbox, for
                // instance because it was deleted, the choice falls to a random one.
                break;
            }
    return shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
}

void ConvergenceRun::addTask(int device, bool settle)
{
    auto& phone = *devices_[device];
    // Tasks and projects share this counter, so a number is not used twice: T1, T2, then P3.
    const int number = ++made_;
    const std::string title = "T" + std::to_string(number);
    // Taken before the change, so that the check accepts only rows logged from here on.
    const std::size_t from = logged_[device].size();
    std::shared_ptr<model::Task> task;
    if (settle) {
        task = phone.addTask(title);
    } else {
        task = std::make_shared<model::Task>();
        task->setTitle(title);
        task->setUserId(phone.user()->id());
        // This way is for calls from inside a sync's event. The task is dispatched without running
        // the loop, and the check waits for afterStep.
        events::TaskEvent add(events::TaskEvent::ADD, task);
        phone.app().dispatchEvent(add);
    }
    auto check = [this, device, task, title, from] {
        // The id is read when the check runs, not when it is made, because a task that was only
        // dispatched may not have one yet.
        const std::string id = task->id().value_or("");
        if (id.empty() || !logged(device, id, "id", "CREATE", from)) {
            note("d" + std::to_string(device) + " failed to add " + title);
            ADD_FAILURE() << "a new task was not stored and logged";
            return;
        }
        names_[id] = title;
        model_.taskCreated(id, taskValues(*devices_[device], id));
        note("d" + std::to_string(device) + " adds " + title + " (" + shortened(id) + ")");
    };
    if (settle)
        check();
    else
        afterSettle_.push_back(check);
}

void ConvergenceRun::editTask(int device, bool settle)
{
    auto& phone = *devices_[device];
    auto held = editable(device);
    if (!held) {
        note("d" + std::to_string(device) + " has nothing to edit");
        return;
    }
    const std::string id = held->id().value_or("");
    // The edit goes to a copy. `held` belongs to the Inbox and keeps the old values that the
    // choices below must differ from.
    auto changed = std::make_shared<model::Task>(*held);
    std::string field = editedFields()[static_cast<std::size_t>(pick(static_cast<int>(editedFields().size())))];
    std::vector<std::string> projectIds;
    if (auto projects = phone.get<business::ProjectsManager>().projectsProperty().get())
        for (const auto& project : projects->items())
            if (project->id() && project->id() != held->projectId())
                projectIds.push_back(*project->id());
    // Without another project to move to and none to clear, projectId could not change, so the
    // title is edited instead.
    if (field == "projectId" && projectIds.empty() && !held->projectId())
        field = "title";
    std::string value;
    if (field == "title") {
        // Step and device tell the titles of one task apart, and starting from its first name
        // keeps them short: "T3 e12d1", later "T3 e15d0".
        value = nameOf(id) + " e" + std::to_string(step_) + "d" + std::to_string(device);
        changed->setTitle(value);
    } else if (field == "description") {
        value = "Note " + std::to_string(step_) + " of d" + std::to_string(device);
        changed->setDescription(value);
    } else if (field == "energy") {
        // Adding 1 to 3 modulo 4 reaches each value but the present one: from 2 it gives 3, 0 or
        // 1. The flag below does the same with five values.
        const std::uint32_t energy = (held->energy() + 1 + static_cast<std::uint32_t>(pick(3))) % 4;
        changed->setEnergy(energy);
        value = std::to_string(energy);
    } else if (field == "flag") {
        const std::uint32_t flag = (held->flag() + 1 + static_cast<std::uint32_t>(pick(4))) % 5;
        changed->setFlag(flag);
        value = std::to_string(flag);
    } else if (field == "time") {
        std::uint32_t time = held->time();
        // Draws again until the time differs, which must happen at some point because the table
        // holds more than one value.
        while (time == held->time())
            time = times[pick(static_cast<int>(std::size(times)))];
        changed->setTime(time);
        value = std::to_string(time);
    } else if (field == "dueDate") {
        if (held->dueDate() && pick(3) == 0) {
            changed->setDueDate(std::nullopt);
            value = "NULL";
        } else {
            const auto today = platform::date::toMs(platform::date::todayDayValue());
            std::int64_t due = today;
            // Today stands for "not drawn yet", so the loop runs at least once. The result lies 1
            // to 60 days ahead and is not the date the task already has.
            while ((held->dueDate() && platform::date::toMs(*held->dueDate()) == due) || due == today)
                due = today + dayMs * (1 + pick(60));
            changed->setDueDate(platform::date::fromMs(due));
            value = std::to_string(due);
        }
    } else {
        // If there is no other project, the task has one, or the field would have become the title
        // above. Clearing it is therefore a real change.
        if (projectIds.empty() || (held->projectId() && pick(3) == 0)) {
            changed->setProjectId(std::nullopt);
            value = "NULL";
        } else {
            value = projectIds[static_cast<std::size_t>(pick(static_cast<int>(projectIds.size())))];
            changed->setProjectId(value);
        }
    }
    const std::size_t from = logged_[device].size();
    if (settle) {
        phone.saveTask(changed);
    } else {
        events::TaskEvent save(events::TaskEvent::SAVE, changed);
        phone.app().dispatchEvent(save);
    }
    auto check = [this, device, id, field, value, from] {
        std::int64_t modifiedOn = 0;
        const std::string line = "d" + std::to_string(device) + " sets " + nameOf(id) + "." + field + " = " + value;
        if (!logged(device, id, field, "UPDATE", from, &modifiedOn)) {
            // An edit that left no row is noted but is no failure, and the model is not told, so
            // its value is not expected later.
            note(line + " (nothing logged)");
            return;
        }
        // step_ is still the step of the change even for a check that was put off, since afterStep
        // runs it before the next step begins.
        model_.fieldWritten(device, step_, id, field, value, modifiedOn);
        note(line);
    };
    if (settle)
        check();
    else
        afterSettle_.push_back(check);
}

void ConvergenceRun::deleteTask(int device, bool settle)
{
    auto& phone = *devices_[device];
    auto held = editable(device);
    if (!held) {
        note("d" + std::to_string(device) + " has nothing to delete");
        return;
    }
    // The id is copied now, because the check may run after the deletion has been carried out.
    const std::string id = held->id().value_or("");
    const std::size_t from = logged_[device].size();
    if (settle) {
        phone.deleteTask(held);
    } else {
        events::TaskEvent remove(events::TaskEvent::DELETE, held);
        phone.app().dispatchEvent(remove);
    }
    auto check = [this, device, id, from] {
        // Unlike an edit, a deletion without a row fails the test: the model would go on counting
        // the task as live.
        if (!logged(device, id, "id", "DELETE", from)) {
            note("d" + std::to_string(device) + " failed to delete " + nameOf(id));
            ADD_FAILURE() << "a deletion was not logged";
            return;
        }
        model_.taskDeleted(id);
        note("d" + std::to_string(device) + " deletes " + nameOf(id));
    };
    if (settle)
        check();
    else
        afterSettle_.push_back(check);
}

void ConvergenceRun::addProject(int device)
{
    const std::string name = "P" + std::to_string(++made_);
    // Projects are added only between syncs, as a step of their own, so the check can follow at
    // once and there is no form that waits.
    const std::size_t from = logged_[device].size();
    auto project = devices_[device]->addProject(name);
    const std::string id = project->id().value_or("");
    if (id.empty() || !logged(device, id, "id", "CREATE", from)) {
        ADD_FAILURE() << "a new project was not stored and logged";
        return;
    }
    names_[id] = name;
    model_.projectCreated(id);
    note("d" + std::to_string(device) + " adds project " + name);
}

void ConvergenceRun::randomChange(int device, bool settle)
{
    // Three in ten are additions, five edits and two deletions. More edits than deletions leave
    // tasks for several devices to write to.
    const int roll = pick(10);
    if (roll < 3)
        addTask(device, settle);
    else if (roll < 8)
        editTask(device, settle);
    else
        deleteTask(device, settle);
}

void ConvergenceRun::syncWithChangeAt(int device, Phase phase)
{
    // The order must follow Phase, whose number is the index here. step casts a number from 0 to 3
    // to it, so the table needs all four entries.
    static const char* const types[] = {events::SyncingEvent::START, events::SyncingEvent::PUSH,
                                        events::SyncingEvent::PULL, events::SyncingEvent::RETRIEVE_TASKS};
    const char* type = types[static_cast<int>(phase)];
    note("d" + std::to_string(device) + " syncs, changing a task at " + type);
    bool fired = false;
    auto during = devices_[device]->app().listen(type, [this, device, &fired](Event&) {
        // The event may come more than once in a sync, but only its first arrival makes a change.
        if (fired)
            return;
        fired = true;
        // The change is not settled here: running the loop inside the sync's own event could carry
        // the sync on before this listener returns.
        randomChange(device, false);
    });
    devices_[device]->syncNow();
    // The listener refers to `fired` on this stack frame, so it must be gone before the method
    // returns.
    during.reset();
    if (!fired)
        note("(the sync never got there)");
}

void ConvergenceRun::scriptFault()
{
    static const char* const operations[] = {"", "push", "pull", "fetch"};
    // The empty name stands for any operation, so such a fault goes to the next call that counts,
    // whichever it is.
    const std::string on = operations[pick(4)];
    const std::string where = on.empty() ? "the next call" : on;
    // Five kinds have one chance in seven each. 5 and 6 both lead to the short delay, which thus
    // has two.
    switch (pick(7)) {
    case 0:
        script(ScriptedFault::statusZero("ERROR_BUSY", "Later.").on(on), "a refusal of " + where);
        break;
    case 1:
        script(ScriptedFault::serverError().on(on), "a server error on " + where);
        break;
    case 2:
        script(ScriptedFault::noStatus().on(on), "an answer without status to " + where);
        break;
    case 3:
        script(ScriptedFault::raw(404, R"({"status":"0","code":"ERROR_UNKNOWN_OPERATION","text":"No."})").on(on),
               "an unknown operation for " + where);
        break;
    case 4:
        script(ScriptedFault::duplicateSession().on(on), "a refused session on " + where);
        break;
    default:
        script(ScriptedFault::delayed(std::chrono::milliseconds(5 + pick(30))).on(on), "a short delay of " + where);
        break;
    }
}

void ConvergenceRun::script(ScriptedFault fault, const std::string& text)
{
    // Requests already received are matched before the new fault joins the waiting ones. Otherwise
    // an earlier push would be noted as having met a fault scripted after it.
    replayRequests();
    // Stores a copy, which has to happen before the fault is moved to the service below.
    waiting_.emplace_back(fault, text);
    service_.script(std::move(fault));
    note("the service will answer " + text);
}

// The service meets its faults in the order they were scripted, each at the first
// request that matches; replaying what it received tells which request met which.
// Between steps no request is under way but a late one, recorded when it came in, so
// the record can be cleared after each replay.
void ConvergenceRun::replayRequests()
{
    std::string calls;
    for (const auto& request : service_.requests()) {
        // A ping uses up no fault in this account, not even one meant for any call.
        if (request.operation == "ping")
            continue;
        calls += (calls.empty() ? "" : ", ") + request.operation;
        // The first fault that fits is taken, not simply the first: with one for push and then one
        // for any call waiting, a pull meets the second and the first goes on waiting.
        auto met = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& fault) {
            return fault.first.operation.empty() || fault.first.operation == request.operation;
        });
        if (met != waiting_.end()) {
            calls += " (" + met->second + ")";
            waiting_.erase(met);
        }
    }
    service_.clearRequests();
    if (!calls.empty())
        note("calls: " + calls);
}

void ConvergenceRun::drainFaults()
{
    // Brings waiting_ up to date, so that no call is made for a fault that was already met.
    replayRequests();
    if (waiting_.empty())
        return;
    note("the faults no request met are used up: " + std::to_string(waiting_.size()));
    platform::remote::RemoteClient client(loop_, service_.baseAddress());
    // There are at most as many calls as faults at the start. A fault that no call uses up
    // therefore ends in the failed expectation below instead of an endless loop.
    for (std::size_t tries = waiting_.size(); tries > 0 && !waiting_.empty(); --tries) {
        // A body without a user is refused before anything is read or stored.
        const std::string operation = waiting_.front().first.operation;
        // Calling the operation of the front fault makes that one the match, and pull serves for a
        // fault that takes any call. The answer is awaited and replayed before the next front is
        // read.
        test::awaitAnswer(loop_, client.call(operation.empty() ? "pull" : operation, nlohmann::json::object()));
        replayRequests();
    }
    EXPECT_TRUE(waiting_.empty()) << "scripted faults are left for the syncs that should meet none";
}

void ConvergenceRun::syncTwiceAround()
{
    ++step_;
    note("the faults stop");
    if (stopped_) {
        stopped_ = !service_.start();
        // The assertion leaves the method at once, so the final rounds are not tried with the
        // service down.
        ASSERT_FALSE(stopped_) << "the service could not start again";
    }
    drainFaults();
    if (lateAnswerUsed_) {
        // Ends a late answer still under way; what it had not applied yet is pushed again.
        service_.stop();
        ASSERT_TRUE(service_.start());
    }
    // Every device checks the service again and finds it.
    moveOn(SyncManager::POLL_MS);
    // Records what the devices delivered on their own after the wait, before the rounds begin.
    afterStep();
    // In the first round a device pushes what it holds, but may pull before later devices have
    // pushed. With three devices, d0 may get the changes of d2 only in the second.
    for (int round = 0; round < 2; ++round)
        for (std::size_t d = 0; d < devices_.size(); ++d) {
            ++step_;
            moveOn(1000);
            note("d" + std::to_string(d) + " syncs in round " + std::to_string(round + 1));
            devices_[d]->syncNow();
            afterStep();
        }
}

} // namespace tivora::sync::testing
