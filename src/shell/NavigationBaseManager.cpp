/*
 * Keeps the menus' rows and counters in step with two sources: the grouping lists, which are
 * merged into the sub-menus, and the counter answers, which arrive in setMenuStats(). Rows of the
 * main menu and the sub-menus share one dictionary, so a row must be registered there to be found
 * again. The sub-menus are updated in place, while the Future strip is replaced as a whole by
 * initDates(), which then sends a GET_STATS request for its cells. The grouping lists are held
 * weakly, so a resync does nothing once its list is gone.
 */
#include "shell/NavigationBaseManager.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "events/NavigationEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/Clock.h"
#include "platform/sql/Row.h"
#include "ui/model/FutureDateAppendedEvent.h"

namespace tivora::shell {

namespace {

using NS = model::NavigationSection;
using Counter = std::uint32_t;

// The prefixes keep ids apart in the shared dictionary: a project and a tag that both have id 7
// become "project_7" and "tag_7".
constexpr const char* PROJECT_PREFIX = "project";
constexpr const char* CONTEXT_PREFIX = "context";
constexpr const char* TAG_PREFIX = "tag";
constexpr const char* CONTEXT_LABEL_PREFIX = "@";

SettingsMenuItem sharingEntry()
{
    return {NS::SHARE, "Sharing", "Name and email used for sharing"};
}

Counter toCounter(double value)
{
    // A total that is not filled, not a number or negative counts nothing.
    if (!(value > 0))
        return 0;
    // Converting a double beyond the target's range is undefined in C++, so larger totals stop at
    // the maximum, 4294967295.
    return value >= static_cast<double>(std::numeric_limits<Counter>::max()) ? std::numeric_limits<Counter>::max()
                                                                             : static_cast<Counter>(value);
}

// The `total` of the first row of a counter statement's rows; none reads 0.
Counter firstTotal(const std::vector<platform::sql::Row>& rows)
{
    if (rows.empty())
        return 0;
    auto total = rows.front().find("total");
    if (total == rows.front().end())
        return 0;
    return toCounter(static_cast<double>(platform::fields::toInteger(total->second)));
}

// The plain counter leaves out the alert part, which the total includes; an alert part
// counted after more tasks were closed can be the larger, and then nothing is left.
Counter plainPart(Counter total, Counter alert)
{
    // A total of 5 with 2 alerts leaves 3; a total of 2 with 3 alerts gives 0, where the unsigned
    // subtraction would wrap round to a huge number.
    return total >= alert ? total - alert : 0;
}

struct Counters
{
    Counter plain;
    Counter alert;
};

Counters countersOf(const model::Project& project)
{
    Counter total = toCounter(project.totalTasks());
    Counter alert = toCounter(project.totalAlertTasks());
    return {plainPart(total, alert), alert};
}

// Contexts and tags have optional totals, and a missing one counts as 0; a project's totals are
// read directly.
template <typename T> Counters countersOfTotals(const T& grouping)
{
    Counter total = toCounter(grouping.totalTasks().value_or(0));
    Counter alert = toCounter(grouping.totalAlertTasks().value_or(0));
    return {plainPart(total, alert), alert};
}

Counters countersOf(const model::Context& context)
{
    return countersOfTotals(context);
}

Counters countersOf(const model::Tag& tag)
{
    return countersOfTotals(tag);
}

std::string keyOf(const std::string& prefix, const std::string& id)
{
    return prefix + "_" + id;
}

} // namespace

// The main menu starts as an empty list, but the sub-menus start as null, which is how
// takeGroupings() recognises the first list.
NavigationBaseManager::NavigationBaseManager(platform::events::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), menuItems_(*this, MENU_ITEMS_CHANGED, std::make_shared<Rows>()),
      settingsMenuItems_(*this, SETTINGS_ITEMS_CHANGED), projectsMenuItems_(*this, PROJECT_ITEMS_CHANGED),
      contextsMenuItems_(*this, CONTEXT_ITEMS_CHANGED), tagsMenuItems_(*this, TAG_ITEMS_CHANGED),
      futureDateItems_(*this, DATES_CHANGED)
{
    preferencesSetup();
}

NavigationBaseManager::~NavigationBaseManager() = default;

const std::vector<SettingsMenuItem>& NavigationBaseManager::standardSettingsEntries()
{
    static const std::vector<SettingsMenuItem> entries{
        {NS::TIVORA_SYNC, "TivoraSync", "Sign in to your TivoraSync account"},
        sharingEntry(),
        {NS::HELP, "Helpful Tips", "Quick tips to help you learn Tivora"},
        {NS::ABOUT, "About", "Give credit where the credit is due"},
    };
    return entries;
}

void NavigationBaseManager::preferencesSetup()
{
    settingsMenuItems_.assign(std::make_shared<SettingsList>(standardSettingsEntries()));
}

std::uint32_t NavigationBaseManager::todayAlertCount() const
{
    auto today = menuItemsDictionary_.find(NS::TODAY);
    return today == menuItemsDictionary_.end() ? 0 : today->second->countAlert();
}

const NavigationBaseManager::StripPtr& NavigationBaseManager::futureDateItems()
{
    // The first read has side effects: initDates() announces "datesChanged" and sends the counter
    // requests before this returns.
    if (!futureDateItems_.get())
        initDates();
    return futureDateItems_.get();
}

void NavigationBaseManager::setProjects(const std::shared_ptr<Groupings<model::Project>>& projects)
{
    takeGroupings(projects, projects_, projectsMenuItems_, PROJECT_PREFIX, "");
}

void NavigationBaseManager::setContexts(const std::shared_ptr<Groupings<model::Context>>& contexts)
{
    // The comparison has to come before takeGroupings(), which overwrites contexts_. Setting the
    // same list again therefore adds no second listener, while a null list leaves the subscription
    // as it is.
    if (contexts && contexts != contexts_.lock())
        contextsFollowed_ = contexts->listen(Groupings<model::Context>::Event::COLLECTION_CHANGE,
                                             [this](platform::events::Event&) { contextChangeHandler(); });
    takeGroupings(contexts, contexts_, contextsMenuItems_, CONTEXT_PREFIX, CONTEXT_LABEL_PREFIX);
}

void NavigationBaseManager::setTags(const std::shared_ptr<Groupings<model::Tag>>& tags)
{
    if (tags && tags != tags_.lock())
        tagsFollowed_ = tags->listen(Groupings<model::Tag>::Event::COLLECTION_CHANGE,
                                     [this](platform::events::Event&) { tagsChangeHandler(); });
    takeGroupings(tags, tags_, tagsMenuItems_, TAG_PREFIX, "");
}

void NavigationBaseManager::setUserIsRegistered(bool registered)
{
    const auto& entries = settingsMenuItems_.get();
    if (!entries || entries->length() <= 1)
        return;
    // The entry at position 1 tells which state the list is in, so repeated calls with the same
    // value change nothing. From the standard entries, registering removes "Sharing" and moves
    // "Helpful Tips" to position 1; unregistering puts "Sharing" back before it.
    const bool sharingSecond = entries->getItemAt(1).id == NS::SHARE;
    if (registered && sharingSecond)
        entries->removeItemAt(1);
    else if (!registered && !sharingSecond)
        entries->addItemAt(sharingEntry(), 1);
}

void NavigationBaseManager::setMenuStats(const SectionPtr& section, const data::KeyedResult& answer)
{
    // Counted before the checks below, so that answers which are then ignored are included.
    ++answerCount_;
    if (!section || !section->id())
        return;
    auto normal = answer.entries.find("normal");
    if (normal == answer.entries.end() || !normal->second)
        return;
    const Counter total = firstTotal(*normal->second);
    Counter alert = 0;
    if (auto alerts = answer.entries.find("alert"); alerts != answer.entries.end() && alerts->second)
        alert = firstTotal(*alerts->second);
    const Counter plain = plainPart(total, alert);

    const std::string& id = *section->id();
    if (!section->hasItem()) {
        if (auto row = menuItemsDictionary_.find(id); row != menuItemsDictionary_.end())
            row->second->updateConters(plain, alert);
    } else if (id == NS::FUTURE && futureDateItems_.get()) {
        // The cell takes an int, so the unsigned count is capped at the int maximum before the
        // cast; a larger value could turn negative.
        if (auto cell = futureDateItems_.get()->find(section->itemText().value_or("")))
            cell->setCount(static_cast<int>(std::min<Counter>(plain, std::numeric_limits<int>::max())));
    }
    // Comes after the row update, so a listener that reads todayAlertCount() gets the new number.
    // It is announced even when no row took the answer.
    if (id == NS::TODAY)
        announce(TODAY_COUNTER_CHANGED);
}

void NavigationBaseManager::resetMenu()
{
    // Goes through resync() and not takeGroupings(), so the rows change in place and the sub-menu
    // properties themselves are not announced.
    resync(projects_, projectsMenuItems_.get(), PROJECT_PREFIX, "");
    resync(contexts_, contextsMenuItems_.get(), CONTEXT_PREFIX, CONTEXT_LABEL_PREFIX);
    resync(tags_, tagsMenuItems_.get(), TAG_PREFIX, "");
}

void NavigationBaseManager::refreshDateStats()
{
    initDates();
}

void NavigationBaseManager::tagsChangeHandler()
{
    resync(tags_, tagsMenuItems_.get(), TAG_PREFIX, "");
}

void NavigationBaseManager::contextChangeHandler()
{
    resync(contexts_, contextsMenuItems_.get(), CONTEXT_PREFIX, CONTEXT_LABEL_PREFIX);
}

template <typename T>
void NavigationBaseManager::updateMenuStats(const Groupings<T>& groupings, const std::string& prefix, Rows& subMenu,
                                            const std::string& labelPrefix)
{
    // Two passes: the first refreshes or appends rows and collects the ids seen, the second drops
    // rows whose id was not seen. With rows 1 and 2 and groupings 1 and 3, row 1 is refreshed, 3
    // is appended and 2 is then removed, leaving 1 and 3.
    std::unordered_set<std::string> present;
    present.reserve(groupings.length());
    for (const auto& grouping : groupings) {
        if (!grouping)
            continue;
        const std::string id = grouping->id().value_or("");
        present.insert(id);
        const Counters counters = countersOf(*grouping);
        std::string label = labelPrefix + grouping->name().value_or("");
        const std::string key = keyOf(prefix, id);
        // The lookup also covers duplicates: a second grouping with the same id finds the row just
        // registered and overwrites its counters and label, so no second row appears.
        if (auto known = menuItemsDictionary_.find(key); known != menuItemsDictionary_.end()) {
            known->second->updateConters(counters.plain, counters.alert);
            known->second->setLabel(std::move(label));
            continue;
        }
        auto row = std::make_shared<ui::MenuItem>(id, std::move(label));
        row->updateConters(counters.plain, counters.alert);
        // Registration comes first because addItem() is given the row by move, after which `row`
        // can no longer be used.
        registerRow(key, row);
        subMenu.addItem(std::move(row));
    }
    // From the end, so the positions of the rows still to look at stay put.
    for (std::size_t i = subMenu.length(); i-- > 0;) {
        const std::string id = subMenu.getItemAt(i)->id();
        if (present.count(id))
            continue;
        // The row must leave the dictionary as well as the list. If it stayed there, a grouping
        // that came back with this id would count as known and never be added to the sub-menu
        // again.
        menuItemsDictionary_.erase(keyOf(prefix, id));
        subMenu.removeItemAt(i);
    }
}

template <typename T>
void NavigationBaseManager::takeGroupings(const std::shared_ptr<Groupings<T>>& groupings,
                                          std::weak_ptr<Groupings<T>>& lastSet,
                                          platform::binding::Property<RowsPtr>& subMenu, const std::string& prefix,
                                          const std::string& labelPrefix)
{
    // Stored even when null: the model then forgets the previous list and later resyncs do
    // nothing, but the existing rows stay.
    lastSet = groupings;
    if (groupings) {
        if (!subMenu.get()) {
            // The new list is filled before it is assigned, so the property never holds a
            // half-built sub-menu.
            auto rows = std::make_shared<Rows>();
            updateMenuStats(*groupings, prefix, *rows, labelPrefix);
            subMenu.assign(std::move(rows));
        } else {
            updateMenuStats(*groupings, prefix, *subMenu.get(), labelPrefix);
        }
    }
    // After a resync the property still holds the same list object, so the change is announced
    // explicitly, and for a null list too.
    subMenu.announce();
}

template <typename T>
void NavigationBaseManager::resync(const std::weak_ptr<Groupings<T>>& lastSet, const RowsPtr& subMenu,
                                   const std::string& prefix, const std::string& labelPrefix)
{
    // The lock keeps the list alive while its groupings are being read.
    auto groupings = lastSet.lock();
    if (groupings && subMenu)
        updateMenuStats(*groupings, prefix, *subMenu, labelPrefix);
}

void NavigationBaseManager::initDates()
{
    const auto now = platform::date::now();
    auto strip = std::make_shared<ui::FutureDatesList>(
        std::vector<std::shared_ptr<ui::FutureDate>>{ui::FutureDate::makePast(now), ui::FutureDate::makeToday(now)});
    // Listening begins after the past and today cells are in the strip, so the loop below asks for
    // their counters; cells appended later are handled by futureDateAdded().
    daysAppended_ = strip->listen(platform::events::PropertyChangeEvent::PROPERTY_CHANGE,
                                  [this](platform::events::Event& event) { futureDateAdded(event); });
    // The strip is put in place before any request goes out, because setMenuStats() looks for the
    // answered cell in futureDateItems_.
    futureDateItems_.setAndAnnounce(strip);
    for (const auto& cell : strip->items())
        requestStats(cell);
}

void NavigationBaseManager::futureDateAdded(platform::events::Event& event)
{
    // Other property changes of the strip arrive here too; the cast lets through just those that
    // bring a new cell.
    if (auto* appended = dynamic_cast<ui::FutureDateAppendedEvent*>(&event); appended && appended->cell)
        requestStats(appended->cell);
}

void NavigationBaseManager::requestStats(const std::shared_ptr<ui::FutureDate>& cell)
{
    events::NavigationEvent request(events::NavigationEvent::GET_STATS);
    // The cell travels as the section's item, and setMenuStats() uses that item's text to find the
    // cell again. Having an item also keeps the answer away from the main menu's row.
    request.section = std::make_shared<ui::Section>(std::string(NS::FUTURE), std::any(cell));
    dispatcher_.dispatchEvent(request);
}

void NavigationBaseManager::announce(const char* type)
{
    platform::events::Event event(type);
    dispatchEvent(event);
}

// The template's body is in this source file, so subclasses compiled elsewhere can link just these
// three instantiations. Another grouping type needs its own line here and a matching countersOf().
template void NavigationBaseManager::updateMenuStats(const Groupings<model::Project>&, const std::string&, Rows&,
                                                     const std::string&);
template void NavigationBaseManager::updateMenuStats(const Groupings<model::Context>&, const std::string&, Rows&,
                                                     const std::string&);
template void NavigationBaseManager::updateMenuStats(const Groupings<model::Tag>&, const std::string&, Rows&,
                                                     const std::string&);

} // namespace tivora::shell
