/*
 * Pins down how a contact starts out, copies, compares, announces its changes and turns into text.
 * The shared checks walk the contact's field table, so a field added there is measured at once
 * against the names listed here. The two case tables cover what such a walk doesn't: the order of
 * several differences and the text of missing values.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Contact.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using namespace checks;

TEST(Contact, Defaults)
{
    expectDefaults<Contact>({{"isDirty", pf::toValue(false)}});
}

TEST(Contact, CopyTakesEveryProperty)
{
    // The list is exact both ways: a field of the table that is missing here must keep its default
    // in a copy. Unlike a project or a context, a contact copies createdOn too.
    expectCopies<Contact>({"userId", "createdOn", "id", "name", "email", "isDirty", "lastModifiedOn", "version"});
}

TEST(Contact, DifferencesLookAtNameAndEmail)
{
    expectDifferencesLookAt<Contact>({"name", "email"});
}

// The logged names come in a fixed order, and a missing text differs from an empty one.
TEST(Contact, DifferencesInOrder)
{
    struct Case
    {
        const char* scenario;
        Contact::Text oldName, oldEmail, newName, newEmail;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"equal", "Ann", "ann@example.com", "Ann", "ann@example.com", {}},
        {"same name, other address", "Ann", "ann@example.com", "Ann", "ann@work.example.com", {"email"}},
        {"name from none to empty", std::nullopt, std::nullopt, "", std::nullopt, {"name"}},
        {"address from empty to none", "Ann", "", "Ann", std::nullopt, {"email"}},
        {"both", "Ann", "a@example.com", "Anne", "b@example.com", {"name", "email"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // The older contact is filled first and the newer one copied from it, so name and email
        // are all that can differ.
        Contact older;
        older.setName(c.oldName);
        older.setEmail(c.oldEmail);
        Contact newer(older);
        newer.setName(c.newName);
        newer.setEmail(c.newEmail);

        EXPECT_EQ(newer.getDifferences(older), c.expected);
    }
}

TEST(Contact, EveryPropertyAnnouncesWithDetails)
{
    expectSetterAnnouncements<Contact>([](const std::string&) { return Announces::Details; });
}

// The text form is the identifier, ": " and the name.
TEST(Contact, TextForm)
{
    struct Case
    {
        Contact::Text id, name;
        std::string expected;
    };
    // A missing name reads like an empty one, and the separator stays even without an identifier.
    const std::vector<Case> cases{
        {"c1", "Ann Lee", "c1: Ann Lee"},
        {"c2", "", "c2: "},
        {"c3", std::nullopt, "c3: "},
        {std::nullopt, "Ann", ": Ann"},
    };
    for (const auto& c : cases) {
        Contact contact;
        contact.setId(c.id);
        contact.setName(c.name);
        EXPECT_EQ(contact.toString(), c.expected);
    }
}

} // namespace
} // namespace tivora::model
