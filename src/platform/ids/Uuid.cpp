/*
 * Has libuuid draw a random UUID and write it as 36 lower-case characters plus a terminating zero.
 */
#include "platform/ids/Uuid.h"

#include <uuid/uuid.h>

namespace tivora::platform::ids {

std::string newId()
{
    uuid_t raw;
    uuid_generate_random(raw);
    char text[37];
    uuid_unparse_lower(raw, text);
    return std::string(text);
}

} // namespace tivora::platform::ids
