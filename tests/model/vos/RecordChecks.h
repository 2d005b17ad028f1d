#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"
#include "platform/events/PropertyChangeEvent.h"
#include "platform/fields/FieldTable.h"

// Checks shared by the value records' tests: they walk a record's field table, so each
// test states only its class's own table of expectations.
namespace tivora::model::checks {

namespace pf = platform::fields;

inline std::string describe(const pf::Value& v)
{
    if (pf::isNull(v))
        return "none";
    if (const auto* text = std::get_if<std::string>(&v))
        return '"' + *text + '"';
    return pf::toText(v);
}

// A fresh record reads `defaults` for the fields named there and none for every other.
template <typename T> void expectDefaults(const std::map<std::string, pf::Value>& defaults)
{
    T fresh;
    for (const auto& f : T::fields().fields()) {
        auto found = defaults.find(f.name);
        pf::Value expected = found == defaults.end() ? pf::Value{} : found->second;
        EXPECT_EQ(describe(f.get(fresh)), describe(expected)) << f.name;
    }
}

// A value of `type` that is not `current`.
inline pf::Value differentFrom(pf::FieldType type, const pf::Value& current, int seed)
{
    switch (type) {
    case pf::FieldType::Boolean:
        return pf::toValue(!pf::toBoolean(current));
    case pf::FieldType::Integer:
        return pf::toValue(std::int64_t{pf::toInteger(current) + 10 + seed});
    case pf::FieldType::Real:
        return pf::toValue(pf::toReal(current) + 2.5 + seed);
    case pf::FieldType::Date:
        return pf::toValue(pf::toInteger(current) + std::int64_t{1'741'356'309'000} + std::int64_t{seed} * 86'400'000);
    case pf::FieldType::Text:
        break;
    }
    return pf::toValue(pf::toText(current) + "changed-" + std::to_string(seed));
}

// Sets every field of `record` to a value made from `seed`: records filled with
// different seeds differ in every field (booleans: odd seeds flip the default).
template <typename T> void fill(T& record, int seed)
{
    T fresh;
    for (const auto& f : T::fields().fields()) {
        pf::Value start = f.get(fresh);
        if (f.type == pf::FieldType::Boolean && seed % 2 == 0)
            f.set(record, start);
        else
            f.set(record, differentFrom(f.type, start, seed));
    }
}

// A copy of a filled record keeps exactly the `copied` fields (the rest keep their
// defaults); copyFrom onto another filled record takes the `copied` fields and leaves
// the others as the receiver had them.
template <typename T> void expectCopies(const std::set<std::string>& copied)
{
    T source;
    fill(source, 1);
    const T fresh;
    const T copy(source);
    T receiver;
    fill(receiver, 2);
    T receiverBefore;
    fill(receiverBefore, 2);
    receiver.copyFrom(source);

    for (const auto& f : T::fields().fields()) {
        SCOPED_TRACE(f.name);
        if (copied.count(f.name)) {
            EXPECT_EQ(describe(f.get(copy)), describe(f.get(source)));
            EXPECT_EQ(describe(f.get(receiver)), describe(f.get(source)));
        } else {
            EXPECT_EQ(describe(f.get(copy)), describe(f.get(fresh)));
            EXPECT_EQ(describe(f.get(receiver)), describe(f.get(receiverBefore)));
        }
    }
}

// The names getDifferences of a copy with one field changed gives: the field itself when
// it is `compared`, nothing for every other field.
template <typename T> void expectDifferencesLookAt(const std::set<std::string>& compared)
{
    for (const auto& f : T::fields().fields()) {
        SCOPED_TRACE(f.name);
        T older;
        fill(older, 1);
        T newer(older);
        fill(newer, 1);
        f.set(newer, differentFrom(f.type, f.get(older), 3));
        std::vector<std::string> expected;
        if (compared.count(f.name))
            expected.push_back(f.name);
        EXPECT_EQ(newer.getDifferences(older), expected);
    }
}

// What a listener of a record heard.
struct Announcement
{
    std::string type;
    bool detailed = false;
    std::string property;
    pf::Value oldValue;
    pf::Value newValue;
};

// Listens to "propertyChange" and "nameChange" on a record while it lives.
class AnnouncementLog
{
public:
    explicit AnnouncementLog(platform::events::EventDispatcher& record)
        : propertyChange_(record.listen("propertyChange", [this](platform::events::Event& e) { take(e); })),
          nameChange_(record.listen("nameChange", [this](platform::events::Event& e) { take(e); }))
    {}

    std::vector<Announcement> entries;

private:
    void take(platform::events::Event& event)
    {
        Announcement entry;
        entry.type = event.type;
        if (auto* change = dynamic_cast<platform::events::PropertyChangeEvent*>(&event);
            change && !change->property.empty()) {
            entry.detailed = true;
            entry.property = change->property;
            entry.oldValue = change->oldValue;
            entry.newValue = change->newValue;
        }
        entries.push_back(entry);
    }

    platform::events::Subscription propertyChange_;
    platform::events::Subscription nameChange_;
};

enum class Announces { Nothing, Details, PlainPropertyChange, NameChange };

// Sets each field of a fresh record to a different value and then to that value again:
// the first set announces what `rule` says for the field, the second nothing.
template <typename T> void expectSetterAnnouncements(const std::function<Announces(const std::string&)>& rule)
{
    for (const auto& f : T::fields().fields()) {
        SCOPED_TRACE(f.name);
        T record;
        AnnouncementLog log(record);
        pf::Value before = f.get(record);
        pf::Value changed = differentFrom(f.type, before, 1);

        f.set(record, changed);
        f.set(record, changed);

        switch (rule(f.name)) {
        case Announces::Nothing:
            EXPECT_TRUE(log.entries.empty());
            break;
        case Announces::Details:
            ASSERT_EQ(log.entries.size(), 1u);
            EXPECT_EQ(log.entries[0].type, "propertyChange");
            EXPECT_EQ(log.entries[0].property, f.name);
            EXPECT_EQ(describe(log.entries[0].oldValue), describe(before));
            EXPECT_EQ(describe(log.entries[0].newValue), describe(changed));
            break;
        case Announces::PlainPropertyChange:
            ASSERT_EQ(log.entries.size(), 1u);
            EXPECT_EQ(log.entries[0].type, "propertyChange");
            EXPECT_FALSE(log.entries[0].detailed);
            break;
        case Announces::NameChange:
            ASSERT_EQ(log.entries.size(), 1u);
            EXPECT_EQ(log.entries[0].type, "nameChange");
            break;
        }
    }
}

} // namespace tivora::model::checks
