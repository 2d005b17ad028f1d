/*
 * Tests for an empty address before the format, so a blank input gets its own message.
 */
#include "ui/views/preferences/EmailCheck.h"

#include "platform/text/EmailAddress.h"

namespace tivora::ui::views {

std::string emailError(const std::string& address)
{
    if (address.empty())
        return "Email is required";
    if (!platform::text::isValidEmail(address))
        return "Please enter a valid email address";
    return {};
}

} // namespace tivora::ui::views
