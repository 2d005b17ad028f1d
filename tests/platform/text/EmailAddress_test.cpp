/*
 * Runs isValidEmail over two tables, one of addresses it must accept and one of strings it must
 * refuse. The tables meet at the length limits, so moving a limit either way fails an entry in one
 * of them. A failed expectation does not end its loop, and the trace names the address at fault.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/EmailAddress.h"

namespace tivora::platform::text {
namespace {

TEST(EmailAddress, AcceptsOrdinaryAddresses)
{
    // The last two entries sit exactly on the limits: 64 characters before the @, and 63 in one
    // domain label.
    const std::vector<std::string> valid = {
        "anna@example.com",
        "A.Smith@Example.COM",
        "first.last+tasks@mail.example.co.uk",
        "o'brien@example.ie",
        "user_name-1@sub-domain.example.org",
        "x@123.example.net",
        "a@xn--bcher-kva.example",
        "!#$%&'*+/=?^_`{|}~-@example.com",
        std::string(64, 'a') + "@example.com",
        "a@" + std::string(63, 'b') + ".com",
    };
    for (const std::string& address : valid) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(isValidEmail(address));
    }
}

// Callers trim the address before asking; blanks inside it stay an error.
TEST(EmailAddress, RefusesWhatIsNotOneAddress)
{
    // One character past those limits, 65 and 64, is refused. In the last entry each label keeps
    // to 63, but the domain adds up to 4 x 63 + 3 + 4 = 259 characters, so its total length is
    // what rules it out.
    const std::vector<std::string> invalid = {
        "",
        "anna",
        "anna@",
        "@example.com",
        "anna@@example.com",
        "anna@bob@example.com",
        "anna@localhost",
        "anna@example.c",
        "anna@example.c0m",
        "anna@example.com.",
        "anna@.example.com",
        "anna@example..com",
        "anna@-example.com",
        "anna@example-.com",
        "anna@exa_mple.com",
        ".anna@example.com",
        "anna.@example.com",
        "an..na@example.com",
        "an na@example.com",
        " anna@example.com",
        "anna@example.com ",
        "anna@example.com\n",
        "\"anna\"@example.com",
        "anna(work)@example.com",
        "j\xc3\xb6rg@example.com",
        "anna@ex\xc3\xa4mple.com",
        std::string(65, 'a') + "@example.com",
        "a@" + std::string(64, 'b') + ".com",
        "a@" + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(63, 'd') + "." +
            std::string(63, 'e') + ".com",
    };
    for (const std::string& address : invalid) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(isValidEmail(address));
    }
}

} // namespace
} // namespace tivora::platform::text
