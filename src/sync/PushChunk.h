#pragma once

#include <cstddef>

#include "sync/Syncing.h"

namespace tivora::sync {

// One push of the account log: the first `size` records, then every following record
// that carries the same non-empty version as the last one taken (the rest of that
// change), and of the item lists only the items the chunk's records name. The
// records left out wait for the next push.
LogRecords pushChunk(const LogRecords& log, std::size_t size);

} // namespace tivora::sync
