#pragma once

#include <memory>

#include "data/KeyedResult.h"
#include "ui/model/Section.h"

namespace tivora::shell {

// Where the answers of the counter requests go: the menu model, which shows them beside
// its rows and the Future days. The registry holds the one implementation.
class MenuCounters
{
public:
    virtual ~MenuCounters() = default;

    // `section` is the object the request carried; `answer` holds "normal" (one row
    // {total}) and, for the sections that have one, "alert".
    virtual void setMenuStats(const std::shared_ptr<ui::Section>& section, const data::KeyedResult& answer) = 0;
};

} // namespace tivora::shell
