#pragma once

#include <string>

namespace tivora::platform::ids {

// A freshly generated random identifier in lower-case text
// ("6f1c2a9e-...-..."), for every new record and version stamp.
std::string newId();

} // namespace tivora::platform::ids
