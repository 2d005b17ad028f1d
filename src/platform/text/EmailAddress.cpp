/*
 * Checks the form of an e-mail address without any lookup. The text is split at its single "@";
 * the left side is checked character by character, the right side label by label, and the first
 * broken rule ends the check.
 */
#include "platform/text/EmailAddress.h"

#include <cctype>
#include <string>

namespace tivora::platform::text {

namespace {
bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool validLocalPart(std::string_view local)
{
    static constexpr std::string_view specials = "!#$%&'*+/=?^_`{|}~-";
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.')
        return false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        char c = local[i];
        if (c == '.') {
            // A leading dot was refused above, so i is at least 1 here.
            if (local[i - 1] == '.')
                return false;
        } else if (!isAsciiAlnum(c) && specials.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool validLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    for (char c : label)
        if (!isAsciiAlnum(c) && c != '-')
            return false;
    return true;
}

bool validDomain(std::string_view domain)
{
    if (domain.size() > 253)
        return false;
    std::size_t labels = 0;
    std::string_view last;
    while (true) {
        // Without a further dot, substr takes the whole rest as the last label. A trailing dot
        // leaves an empty rest, which validLabel refuses on the next round.
        std::size_t dot = domain.find('.');
        std::string_view label = domain.substr(0, dot);
        if (!validLabel(label))
            return false;
        ++labels;
        last = label;
        if (dot == std::string_view::npos)
            break;
        domain.remove_prefix(dot + 1);
    }
    // "mail.example.org" arrives here with 3 labels and "org" as the last; "localhost" has one
    // label and is refused.
    if (labels < 2 || last.size() < 2)
        return false;
    // The cast matters because isalpha is undefined for negative char values.
    for (char c : last)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return true;
}
} // namespace

bool isValidEmail(std::string_view address)
{
    // Both a missing "@" and a second one are refused, so the split below is unambiguous.
    std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    return validLocalPart(address.substr(0, at)) && validDomain(address.substr(at + 1));
}

} // namespace tivora::platform::text
