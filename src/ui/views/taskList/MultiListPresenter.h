#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/model/Section.h"
#include "ui/views/taskList/ListMainPresenter.h"

namespace tivora::ui::views {

// The list presenter of the screens that show the tasks of one project, context or tag
// at a time. Each item keeps its own filter values for the life of the presenter; the
// list of all items decides, with the shown list, between the list and the inline help.
class MultiListPresenter : public ListMainPresenter
{
public:
    using SectionPtr = std::shared_ptr<Section>;

    static constexpr const char* ITEMS_CHANGED = "itemsChanged";
    static constexpr const char* ITEM_CHANGED = "itemChanged";

    // The list of an item switches to that item's filter first.
    void setTasks(TaskListPtr list) override;
    // All items (projects, contexts or tags): "itemsChanged" when another list comes and
    // whenever its length changes.
    template <typename List> void setItems(std::shared_ptr<List> items)
    {
        if (items.get() == items_.get())
            return;
        auto* raw = items.get();
        takeItems(std::move(items), [raw] { return raw->length(); });
    }
    // Taken when it is another section than the last one, has an item and is one of the
    // presenter's two sections; then announces "itemChanged".
    void setCurrentSection(SectionPtr section);
    const SectionPtr& currentSection() const { return currentSection_; }

    // The name of the property of the shown list that names its item ("projectId").
    const std::string& listIdProperty() const { return listIdProperty_; }
    // The shown item's name; empty before a list.
    std::string itemName() const;
    bool showingItems() const;
    // No items at all, or an item without tasks.
    bool showInlineHelp() const override;
    // Today, Back Burner, Trash.
    std::vector<ActionOption> moveOptions() const override;

protected:
    MultiListPresenter(platform::events::EventDispatcher& dispatcher, std::string listIdProperty,
                       std::array<const char*, 2> validSections);
    // The item a list of this presenter's kind shows; none for another kind of list.
    virtual std::optional<std::string> itemIdOf(const model::TaskList& list) const = 0;

private:
    void takeItems(std::shared_ptr<platform::events::EventDispatcher> items, std::function<std::size_t()> length);

    std::string listIdProperty_;
    std::array<const char*, 2> validSections_;
    std::map<std::string, std::shared_ptr<TaskFilter>> filtersByItem_;
    std::shared_ptr<platform::events::EventDispatcher> items_;
    std::function<std::size_t()> itemsLength_;
    std::size_t seenLength_ = 0;
    platform::events::Subscription itemsSubscription_;
    SectionPtr currentSection_;
};

} // namespace tivora::ui::views
