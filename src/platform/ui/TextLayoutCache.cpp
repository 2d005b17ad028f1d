/*
 * Keeps laid-out texts in one list for the whole process, searched by hash and then by full
 * comparison. find() and store() stamp the entry they touch from a shared counter. When the list
 * is full, the entry with the lowest stamp makes room for the new one.
 */
#include "platform/ui/TextLayoutCache.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <cstdint>

namespace tivora::platform::ui {

// Defined here, where QTextLayout is a complete type: the header only declares it, and the
// unique_ptrs need its destructor.
LaidOutText::LaidOutText() = default;
LaidOutText::~LaidOutText() = default;

namespace {

struct Entry
{
    std::size_t hash;
    StyledText content;
    double width;
    bool wrap;
    std::shared_ptr<const LaidOutText> layout;
    std::uint64_t used;
};

struct Entries
{
    std::vector<Entry> held;
    std::uint64_t clock = 0;
    bool clearedAtExit = false;
};

// Layouts hold fonts, which must go before the application does: the cache empties
// itself when the application ends.
Entries& entries()
{
    // Never deleted, so the list outlives the destruction of statics. The flag is true while the
    // routine is registered; the routine lowers it, so that a later application registers again.
    static Entries* const all = new Entries;
    if (!all->clearedAtExit && QCoreApplication::instance()) {
        all->clearedAtExit = true;
        qAddPostRoutine([] {
            all->held.clear();
            all->clearedAtExit = false;
        });
    }
    return *all;
}

// Counts the runs but not their formats, so the same text in two colours can share a hash;
// matches() tells them apart.
std::size_t hashOf(const StyledText& content, double width, bool wrap)
{
    return qHashMulti(0, content.text, content.runs.size(), width, wrap);
}

bool matches(const Entry& entry, std::size_t hash, const StyledText& content, double width, bool wrap)
{
    return entry.hash == hash && entry.width == width && entry.wrap == wrap && entry.content == content;
}

} // namespace

std::shared_ptr<const LaidOutText> TextLayoutCache::find(const StyledText& content, double width, bool wrap)
{
    Entries& all = entries();
    const std::size_t hash = hashOf(content, width, wrap);
    for (Entry& entry : all.held) {
        if (matches(entry, hash, content, width, wrap)) {
            entry.used = ++all.clock;
            return entry.layout;
        }
    }
    return nullptr;
}

void TextLayoutCache::store(const StyledText& content, double width, bool wrap,
                            std::shared_ptr<const LaidOutText> layout)
{
    Entries& all = entries();
    const std::size_t hash = hashOf(content, width, wrap);
    Entry fresh{hash, content, width, wrap, std::move(layout), ++all.clock};
    for (Entry& entry : all.held) {
        if (matches(entry, hash, content, width, wrap)) {
            entry = std::move(fresh);
            return;
        }
    }
    if (all.held.size() < CAPACITY) {
        all.held.push_back(std::move(fresh));
        return;
    }
    // With stamps 5, 9 and 7, the entry stamped 5 goes. A field still showing that layout keeps it
    // alive through its own shared pointer.
    auto oldest = std::min_element(all.held.begin(), all.held.end(),
                                   [](const Entry& a, const Entry& b) { return a.used < b.used; });
    *oldest = std::move(fresh);
}

std::size_t TextLayoutCache::size()
{
    return entries().held.size();
}

} // namespace tivora::platform::ui
