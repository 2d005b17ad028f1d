#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/KeyedResult.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "platform/binding/Property.h"
#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"
#include "shell/SettingsMenuItem.h"
#include "ui/model/FutureDatesList.h"
#include "ui/model/MenuItem.h"
#include "ui/model/Section.h"

namespace tivora::shell {

// The menu model: the one place that knows what the menus list and which numbers stand
// beside their rows. It holds the main menu's rows, the project, context and tag
// sub-menus, the settings entries and the day cells of the Future strip, and keeps
// every counter current from the answers of the counter query. Its counter requests go
// out on the application dispatcher; its change events are announced on itself.
class NavigationBaseManager : public platform::events::EventDispatcher
{
public:
    using Row = std::shared_ptr<ui::MenuItem>;
    using Rows = platform::collections::ObservableList<Row>;
    using RowsPtr = std::shared_ptr<Rows>;
    using SettingsList = platform::collections::ObservableList<SettingsMenuItem>;
    using SettingsPtr = std::shared_ptr<SettingsList>;
    using StripPtr = std::shared_ptr<ui::FutureDatesList>;
    using SectionPtr = std::shared_ptr<ui::Section>;
    using Dictionary = std::unordered_map<std::string, Row>;
    template <typename T> using Groupings = platform::collections::ObservableList<std::shared_ptr<T>>;

    static constexpr const char* MENU_ITEMS_CHANGED = "menuItemsChanged";
    static constexpr const char* SETTINGS_ITEMS_CHANGED = "settigsItemsChanged";
    static constexpr const char* PROJECT_ITEMS_CHANGED = "projectItemsChanged";
    static constexpr const char* CONTEXT_ITEMS_CHANGED = "contextItemsChanged";
    static constexpr const char* TAG_ITEMS_CHANGED = "tagItemsChanged";
    static constexpr const char* TODAY_COUNTER_CHANGED = "todayCounterChanged";
    static constexpr const char* DATES_CHANGED = "datesChanged";

    // `dispatcher` is borrowed; it outlives the model. Builds the settings entries.
    explicit NavigationBaseManager(platform::events::EventDispatcher& dispatcher);
    ~NavigationBaseManager() override;
    NavigationBaseManager(const NavigationBaseManager&) = delete;
    NavigationBaseManager& operator=(const NavigationBaseManager&) = delete;

    // The main menu's rows. The setter always announces.
    const RowsPtr& menuItems() const { return menuItems_.get(); }
    const platform::binding::Property<RowsPtr>& menuItemsProperty() const { return menuItems_; }
    void setMenuItems(RowsPtr rows) { menuItems_.setAndAnnounce(std::move(rows)); }
    // The settings entries a user without an account has, as the model starts with
    // them; the settings menu names its entries after them.
    static const std::vector<SettingsMenuItem>& standardSettingsEntries();
    // The settings entries. The setter always announces.
    const SettingsPtr& settingsMenuItems() const { return settingsMenuItems_.get(); }
    const platform::binding::Property<SettingsPtr>& settingsMenuItemsProperty() const { return settingsMenuItems_; }
    void setSettingsMenuItems(SettingsPtr entries) { settingsMenuItems_.setAndAnnounce(std::move(entries)); }
    // The sub-menus: none until the first grouping list arrives, then one object each
    // for the life of the app, kept in step with the groupings.
    const RowsPtr& projectsMenuItems() const { return projectsMenuItems_.get(); }
    const platform::binding::Property<RowsPtr>& projectsMenuItemsProperty() const { return projectsMenuItems_; }
    const RowsPtr& contextsMenuItems() const { return contextsMenuItems_.get(); }
    const platform::binding::Property<RowsPtr>& contextsMenuItemsProperty() const { return contextsMenuItems_; }
    const RowsPtr& tagsMenuItems() const { return tagsMenuItems_.get(); }
    const platform::binding::Property<RowsPtr>& tagsMenuItemsProperty() const { return tagsMenuItems_; }
    // The Today row's alert counter; re-read on "todayCounterChanged".
    std::uint32_t todayAlertCount() const;
    // The Future strip; the first read builds it and asks for its counters.
    const StripPtr& futureDateItems();

    // The rows by counter key: the main rows under their sections' ids, the sub-menu
    // rows under "project_", "context_" or "tag_" and the grouping's id.
    const Dictionary& menuItemsDictionary() const { return menuItemsDictionary_; }

    // The groupings' lists; a list that arrives builds its sub-menu the first time and
    // resyncs it afterwards. Context and tag lists are followed: each change they
    // announce resyncs their sub-menu. None of the three is kept alive by the model.
    void setProjects(const std::shared_ptr<Groupings<model::Project>>& projects);
    void setContexts(const std::shared_ptr<Groupings<model::Context>>& contexts);
    void setTags(const std::shared_ptr<Groupings<model::Tag>>& tags);
    // A registered user shares through the account: the "Sharing" entry goes.
    void setUserIsRegistered(bool registered);

    // Takes one counter answer: "normal" holds the section's open items in the first
    // row's total, "alert" (where the section has one) the overdue part. A section
    // without item sets the counters of its row; a Future day sets the count of the
    // strip's cell of that id. Anything else, and an answer without "normal", changes
    // nothing. An answer for "today" also announces "todayCounterChanged".
    void setMenuStats(const SectionPtr& section, const data::KeyedResult& answer);
    // Resyncs the three sub-menus from the lists last set.
    void resetMenu();
    // The day changed: the Future strip is built again from the new day.
    void refreshDateStats();
    // Resyncs the tag sub-menu from the tag list last set.
    void tagsChangeHandler();
    // How many counter answers the model was given, whether or not a row or cell took
    // them.
    std::size_t answerCount() const { return answerCount_; }

protected:
    // Resyncs `subMenu` from `groupings`: a known row takes the grouping's counters and
    // label, an unknown grouping gets a new row at the end, a row whose grouping is gone
    // leaves; rows are never reordered. Keys join `prefix`, "_" and the id.
    template <typename T>
    void updateMenuStats(const Groupings<T>& groupings, const std::string& prefix, Rows& subMenu,
                         const std::string& labelPrefix = "");
    // Builds the four settings entries.
    void preferencesSetup();
    // Puts a row into the counter registry under `key`.
    void registerRow(const std::string& key, const Row& row) { menuItemsDictionary_[key] = row; }

    platform::events::EventDispatcher& dispatcher_;

private:
    template <typename T>
    void takeGroupings(const std::shared_ptr<Groupings<T>>& groupings, std::weak_ptr<Groupings<T>>& lastSet,
                       platform::binding::Property<RowsPtr>& subMenu, const std::string& prefix,
                       const std::string& labelPrefix);
    template <typename T>
    void resync(const std::weak_ptr<Groupings<T>>& lastSet, const RowsPtr& subMenu, const std::string& prefix,
                const std::string& labelPrefix);
    void contextChangeHandler();
    void initDates();
    void futureDateAdded(platform::events::Event& event);
    void requestStats(const std::shared_ptr<ui::FutureDate>& cell);
    void announce(const char* type);

    platform::binding::Property<RowsPtr> menuItems_;
    platform::binding::Property<SettingsPtr> settingsMenuItems_;
    platform::binding::Property<RowsPtr> projectsMenuItems_;
    platform::binding::Property<RowsPtr> contextsMenuItems_;
    platform::binding::Property<RowsPtr> tagsMenuItems_;
    platform::binding::Property<StripPtr> futureDateItems_;
    Dictionary menuItemsDictionary_;
    std::weak_ptr<Groupings<model::Project>> projects_;
    std::weak_ptr<Groupings<model::Context>> contexts_;
    std::weak_ptr<Groupings<model::Tag>> tags_;
    platform::events::Subscription contextsFollowed_;
    platform::events::Subscription tagsFollowed_;
    platform::events::Subscription daysAppended_;
    std::size_t answerCount_ = 0;
};

} // namespace tivora::shell
