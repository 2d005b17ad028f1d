#pragma once

#include <optional>
#include <string>

#include "data/GroupingStore.h"
#include "model/vos/Tag.h"

namespace tivora::data {

// The tags (table tag) and, when a tag goes, its task links (table task_tag). The full
// read carries each tag's totals over its links: the open tasks and those of them due
// or scheduled before today.
class TagDAO : public GroupingStore<model::Tag>
{
public:
    explicit TagDAO(SQLService& service);

    // Every column and the totals of every tag, by name (letter case ignored).
    Token getAll() override;
    // Every column of the tag, without totals.
    Token getById(const std::optional<std::string>& id);
    // The number of links of the tag, whatever their tasks' state: one row, `total`.
    platform::async::AsyncToken<Records> getTaskCount(const std::optional<std::string>& id);
    // The tags without links last used more than three days ago.
    Token getTagsToDelete();

    // Stamps the caller's tag (id, version, times, dirty, last used now), then inserts it.
    Token insertRow(model::Tag& item);
    // Stamps the caller's tag and sets its link count from the rows of getTaskCount
    // (0 when there are none), then writes it.
    Token updateRow(model::Tag& item, const Records& countRows);

    // The tag row and its links go together, in one transaction; the tags text of its
    // tasks keeps the id.
    Token deleteById(const std::optional<std::string>& id) override;
};

} // namespace tivora::data
