/*
 * Keeps an on/off record beside a list whose rows toggle themselves. The record is written from
 * three sides: a committed selection, a tap, and items added to or removed from the collection.
 * The data group's life events tie a tap listener to a row when it is made and drop it when the
 * row leaves. A written selection stays pending until there are rows to show it.
 */
#include "widgets/FlowList.h"

#include "layouts/FlowLayout.h"
#include "platform/collections/CollectionChangeEvent.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/IRenderer.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/components/RendererLifeEvent.h"
#include "widgets/events/ListEvent.h"

namespace tivora::widgets {

using platform::ui::IRenderer;
using platform::ui::LightElement;
using platform::ui::RendererLifeEvent;

namespace {

// Rows tell their taps with the toggles' own "change", after the flip.
constexpr const char* ROW_CHANGE = "change";

} // namespace

FlowList::FlowList() = default;

FlowList::~FlowList() = default;

std::size_t FlowList::itemCount() const
{
    return dataProvider() ? dataProvider()->length() : 0;
}

void FlowList::setDataProvider(std::shared_ptr<platform::ui::ItemList> list)
{
    // The old list's listener is dropped first, so its changes no longer reach the record. The new
    // one is taken before `list` is moved into the base class.
    listChanges_ = {};
    if (list)
        listChanges_ = list->dispatcher().listen(platform::collections::CollectionChangeEvent<int>::COLLECTION_CHANGE,
                                                 [this](platform::events::Event& event) { listChanged(event); });
    DataContainer::setDataProvider(std::move(list));
    invalidateProperties();
}

std::optional<std::vector<int>> FlowList::selectedIndices() const
{
    // Once a record exists it is the answer: {true, false, true} reads as {0, 2}. A selection
    // written after that shows here only when the next commit has replaced the record.
    if (!record_)
        return written_;
    std::vector<int> on;
    for (std::size_t i = 0; i < record_->size(); ++i)
        if ((*record_)[i])
            on.push_back(static_cast<int>(i));
    return on;
}

void FlowList::setSelectedIndices(std::vector<int> indices)
{
    written_ = std::move(indices);
    pending_ = true;
    invalidateProperties();
}

void FlowList::commitProperties()
{
    DataContainer::commitProperties();
    platform::ui::DataGroup* group = dataGroup();
    // Leaves `pending_` set when the group or its list is not there yet, so a later property pass
    // tries again.
    if (!pending_ || !written_ || !group || !group->dataProvider())
        return;
    // Built from scratch, so items not written are off. With four items, {1, 7, -1, 1} gives
    // {false, true, false, false}: positions out of range are skipped and duplicates do no harm.
    std::vector<bool> record(itemCount(), false);
    for (int index : *written_)
        if (index >= 0 && static_cast<std::size_t>(index) < record.size())
            record[static_cast<std::size_t>(index)] = true;
    record_ = std::move(record);
    const int rows = group->numRenderers();
    for (int place = 0; place < rows; ++place)
        if (auto* row = dynamic_cast<IRenderer*>(group->rendererAt(place));
            row && static_cast<std::size_t>(place) < record_->size())
            row->setSelected((*record_)[static_cast<std::size_t>(place)]);
    // With no rows yet the selection stays pending, and rendererMade() marks the rows as they
    // come.
    if (rows > 0)
        pending_ = false;
}

void FlowList::skinPartFound(const std::string& name, platform::ui::DisplayObject& part)
{
    DataContainer::skinPartFound(name, part);
    auto* group = name == "dataGroup" ? dynamic_cast<platform::ui::DataGroup*>(&part) : nullptr;
    // Other skin parts need nothing here; layout and listeners belong to the data group alone.
    if (!group)
        return;
    auto flow = std::make_unique<layouts::FlowLayout>();
    flow->setHorizontalGap(HORIZONTAL_GAP);
    flow->setVerticalGap(VERTICAL_GAP);
    flow->paddingRight = PADDING_RIGHT;
    group->setLayout(std::move(flow));
    made_ = group->listen(RendererLifeEvent::RENDERER_MADE, [this](platform::events::Event& event) {
        rendererMade(platform::events::as<RendererLifeEvent>(event));
    });
    leaving_ = group->listen(RendererLifeEvent::RENDERER_LEAVING, [this](platform::events::Event& event) {
        rendererLeaving(platform::events::as<RendererLifeEvent>(event));
    });
}

void FlowList::skinPartLost(const std::string& name, platform::ui::DisplayObject& part)
{
    if (name == "dataGroup") {
        // Listeners on the group and its rows end before the base class lets the part go.
        made_ = {};
        leaving_ = {};
        rowTaps_.clear();
    }
    DataContainer::skinPartLost(name, part);
}

void FlowList::rendererMade(RendererLifeEvent& event)
{
    LightElement* element = event.renderer;
    auto* row = dynamic_cast<IRenderer*>(element);
    if (!element || !row)
        return;
    platform::events::EventDispatcher& taps = *element;
    // Keyed by the row's address, so a row announced again replaces its listener instead of being
    // heard twice.
    rowTaps_[element] = taps.listen(ROW_CHANGE, [this, element](platform::events::Event&) { tapped(*element); });
    if (!record_)
        return;
    // A row made after the commit takes its mark from the record by item index.
    const int index = row->itemIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < record_->size())
        row->setSelected((*record_)[static_cast<std::size_t>(index)]);
    if (pending_ && dataGroup() && index == dataGroup()->numRenderers() - 1)
        pending_ = false;
}

void FlowList::rendererLeaving(RendererLifeEvent& event)
{
    // The address serves only as a key, and erasing one that is not there does nothing.
    rowTaps_.erase(event.renderer.data());
}

void FlowList::tapped(LightElement& element)
{
    auto* row = dynamic_cast<IRenderer*>(&element);
    if (!row)
        return;
    const int index = row->itemIndex();
    // A first tap without a committed record starts one with every item off.
    if (!record_)
        record_ = std::vector<bool>(itemCount(), false);
    if (index < 0 || static_cast<std::size_t>(index) >= record_->size())
        return;
    (*record_)[static_cast<std::size_t>(index)] = row->selected();
    // The record is updated before the event goes out, so a listener that reads `selectedIndices`
    // sees this tap. The mark is copied from the row, which has already flipped, and not toggled
    // here.
    ListEvent change(ListEvent::CHANGE);
    change.data = dataProvider()->itemAt(static_cast<std::size_t>(index));
    change.index = index;
    change.renderer = row;
    change.selected = row->selected();
    dispatchEvent(change);
}

void FlowList::listChanged(const platform::events::Event& event)
{
    if (!dataProvider())
        return;
    const platform::ui::ItemListChange change = dataProvider()->changeOf(event);
    using Kind = platform::collections::CollectionChangeKind;
    if (change.kind == Kind::Reset) {
        if (dataProvider()->length() > 0)
            invalidateProperties();
        return;
    }
    if (!record_)
        return;
    // Keeps later marks with their items: {true, false, true} with two items added at 1 becomes
    // {true, false, false, false, true}. Both ends are held within the record, so removing five
    // from {true, false, true} at 1 leaves {true}.
    const std::size_t at = std::min(change.location, record_->size());
    if (change.kind == Kind::Add)
        record_->insert(record_->begin() + static_cast<std::ptrdiff_t>(at), change.count, false);
    else if (change.kind == Kind::Remove)
        record_->erase(record_->begin() + static_cast<std::ptrdiff_t>(at),
                       record_->begin() + static_cast<std::ptrdiff_t>(std::min(at + change.count, record_->size())));
}

} // namespace tivora::widgets
