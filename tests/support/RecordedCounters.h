#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/Row.h"
#include "shell/MenuCounters.h"

namespace tivora::test {

// The answers of the counter requests, as the menu model would get them: in the order
// they came, the section objects they came with, and the last totals of each section by
// its text form ("today null", "future TODAY").
class RecordedCounters : public shell::MenuCounters
{
public:
    void setMenuStats(const std::shared_ptr<ui::Section>& section, const data::KeyedResult& answer) override
    {
        const auto key = section->toString();
        answered.push_back(key);
        sections.push_back(section);
        normal[key] = total(answer, "normal");
        if (answer.has("alert"))
            alert[key] = total(answer, "alert");
    }

    void clear()
    {
        answered.clear();
        sections.clear();
    }

    std::vector<std::string> answered;
    std::vector<std::shared_ptr<ui::Section>> sections;
    std::map<std::string, std::int64_t> normal;
    std::map<std::string, std::int64_t> alert;

private:
    static std::int64_t total(const data::KeyedResult& answer, const char* key)
    {
        auto rows = answer.rowsAs<platform::sql::Row>(key);
        return rows && !rows->empty() ? platform::fields::toInteger(rows->front().at("total")) : 0;
    }
};

} // namespace tivora::test
