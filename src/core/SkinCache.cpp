/*
 * Switches between display objects while keeping the ones not shown. Ownership moves back and
 * forth: the display parent holds a shown object, and its entry's hidden pointer holds it while
 * off the display. The raw object pointer serves for lookup in both cases.
 */
#include "core/SkinCache.h"

#include "platform/ui/DisplayObject.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::core {

using platform::ui::DisplayObject;

SkinCache::SkinCache() = default;

// Defined here, where DisplayObject is a complete type, as destroying the entries' unique_ptr
// needs it.
SkinCache::~SkinCache() = default;

DisplayObject* SkinCache::swap(DisplayObject& owner, const platform::ui::StyleValue& classStyle, DisplayObject* shown,
                               const Make& make, int newIndex, int keptIndex)
{
    DisplayObject* next = nullptr;
    const platform::ui::ClassReference* reference = classStyle.classReference();
    if (reference && reference->name() != "none") {
        next = find(reference->name());
        if (next) {
            show(owner, *next, keptIndex);
        } else if (std::unique_ptr<DisplayObject> made = make()) {
            // With 3 children, an index of -1 or 5 becomes 3, the top.
            int at = newIndex < 0 || newIndex > owner.numChildren() ? owner.numChildren() : newIndex;
            next = owner.addChildAt(std::move(made), at);
            keep(reference->name(), *next);
        }
    }
    // The old object leaves only after the new one is placed, so both indexes count it as still
    // present.
    if (shown && shown != next)
        hide(*shown);
    return next;
}

DisplayObject* SkinCache::find(const std::string& className) const
{
    auto found = entries_.find(className);
    return found == entries_.end() ? nullptr : found->second.object;
}

void SkinCache::keep(const std::string& className, DisplayObject& shown)
{
    entries_[className] = Entry{&shown, nullptr};
}

void SkinCache::hide(DisplayObject& object)
{
    Entry* entry = entryOf(object);
    // Objects never kept, already hidden or without a parent are left alone.
    if (!entry || entry->hidden || !object.displayParent())
        return;
    entry->hidden = object.displayParent()->removeChild(&object);
}

void SkinCache::show(DisplayObject& owner, DisplayObject& object, int index)
{
    Entry* entry = entryOf(object);
    if (!entry)
        return;
    int at = index < 0 || index > owner.numChildren() ? owner.numChildren() : index;
    if (!entry->hidden) {
        if (object.displayParent() == &owner)
            owner.setChildIndex(&object, at);
        return;
    }
    // The move empties hidden, which marks the entry as shown.
    owner.addChildAt(std::move(entry->hidden), at);
}

SkinCache::Entry* SkinCache::entryOf(const DisplayObject& object)
{
    for (auto& [name, entry] : entries_)
        if (entry.object == &object)
            return &entry;
    return nullptr;
}

} // namespace tivora::core
