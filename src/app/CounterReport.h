#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "shell/MenuCounters.h"

namespace tivora::app {

// Stands in for the menu until the screens exist: keeps the counters of the main
// menu's eleven sections as their answers come, and writes them out in menu order.
class CounterReport final : public shell::MenuCounters
{
public:
    static constexpr std::array<const char*, 11> SECTIONS = {"inbox",  "today",      "next",         "waiting",
                                                             "future", "backburner", "projects",     "contexts",
                                                             "tags",   "repeating",  "notifications"};

    void setMenuStats(const std::shared_ptr<ui::Section>& section, const data::KeyedResult& answer) override;

    // Whether every section of the menu has answered.
    bool complete() const;
    // One line per section: "today 3 (alert 1)"; a section without an answer reads
    // "no answer".
    void write(std::ostream& out) const;

private:
    struct Counts
    {
        std::int64_t normal = 0;
        std::optional<std::int64_t> alert;
    };
    std::map<std::string, Counts> counts_;
};

} // namespace tivora::app
