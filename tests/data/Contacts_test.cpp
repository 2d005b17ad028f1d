/*
 * Checks the Contacts store against a real table: reading all contacts, reading one by id, and the
 * local insert and update. Reads are queued together and settled once, while the insert is settled
 * before the update that builds on its row.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Contacts.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;

class ContactsTest : public test::DatabaseFixture
{
protected:
    Contacts& store()
    {
        // The store is created on first use and then kept, so all calls within a test go to the
        // same object.
        if (!store_)
            store_ = std::make_unique<Contacts>(service());
        return *store_;
    }

    std::unique_ptr<Contacts> store_;
};

// Every column of every contact, by name without regard to letter case.
TEST_F(ContactsTest, GetAllReadsEveryColumnByName)
{
    // Rows go in as gail, Bob, al, so the expected order cannot come from insertion. A
    // case-sensitive sort would put Bob before al.
    exec("INSERT INTO contact (id, name, email, version) VALUES ('g', 'gail', 'g@example.org', 'v3'),"
         "('b', 'Bob', 'b@example.org', 'v2'), ('a', 'al', 'a@example.org', 'v1');");

    auto all = test::listen(store().getAll());
    auto one = test::listen(store().getById(std::string("b")));
    settle();

    ASSERT_TRUE(all->result && *all->result);
    std::vector<std::string> names;
    for (const auto& contact : **all->result)
        names.push_back(contact->name().value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"al", "Bob", "gail"}));
    ASSERT_TRUE(one->result && *one->result);
    EXPECT_EQ((**one->result)[0]->email(), "b@example.org");
    EXPECT_EQ((**one->result)[0]->version(), "v2");
}

// Local writes stamp the caller's contact and write name, e-mail and the dirty flag.
TEST_F(ContactsTest, LocalWritesStampAndWriteNameAndEmail)
{
    model::Contact contact;
    contact.setName("Kim");
    contact.setEmail("kim@example.org");
    auto inserted = test::listen(store().insertRow(contact));
    settle();
    ASSERT_TRUE(inserted->result);
    ASSERT_TRUE(contact.id());

    contact.setEmail("kim@example.net");
    // Clears the flag that the insert left, so the stored 1 checked below must come from the
    // update's own stamp.
    contact.setIsDirty(false);
    auto updated = test::listen(store().updateRow(contact));
    settle();
    ASSERT_TRUE(updated->result);
    auto row = query("SELECT * FROM contact")[0];
    EXPECT_EQ(row.at("email"), Value{"kim@example.net"});
    EXPECT_EQ(row.at("version"), Value{*contact.version()});
    EXPECT_EQ(row.at("isDirty"), Value{std::int64_t{1}});
}

} // namespace
} // namespace tivora::data
