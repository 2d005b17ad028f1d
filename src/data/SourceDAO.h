#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataAccessObject.h"
#include "model/vos/Source.h"

namespace tivora::data {

// The origins of tasks (table `source`), whose names the Inbox rows show.
class SourceDAO : public DataAccessObject<model::Source>
{
public:
    explicit SourceDAO(SQLService& service);

    // Every source by name, ignoring case (getAll), or the one with `id`.
    Token getById(const std::string& id);
    // Gives `source` a fresh id, its only stamp, and stores id, name and userId.
    Token insertRow(model::Source& source);
    // Sets the name of the stored source; nothing is stamped.
    Token updateRow(const model::Source& source);
    Token deleteRow(const model::Source& source);
    Token deleteById(const std::string& id);

    // A pulled source, written as received only when the change log holds no change of
    // it: absent rows when written, an empty list when held back. Replaces a stored
    // source with the same id.
    Token singleSyncInsert(const model::Source& source);
    // Once per item, in order; the answer is the first fault or the last item's.
    Token syncOverwrite(const std::vector<std::shared_ptr<model::Source>>& sources);
    Token syncDelete(const std::vector<std::string>& ids);
};

} // namespace tivora::data
