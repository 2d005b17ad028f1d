#pragma once

#include <string>

#include "data/DataAccessObject.h"
#include "data/KeyedResult.h"
#include "model/vos/User.h"

namespace tivora::data {

// The local user row (table `user`), its update, and the renaming of the user id
// through every table that carries it.
class UserDAO : public DataAccessObject<model::User>
{
public:
    using KeyedToken = platform::async::AsyncToken<KeyedResult>;

    explicit UserDAO(SQLService& service);

    // Writes email, name, password, isRegistered and registeredUserId of the stored
    // user as `user` carries them; the password arrives enciphered. Nothing is stamped.
    Token updateRow(const model::User& user);
    // Gives the user row `newId` and moves every row of the user's data to it, all in
    // one transaction: either every table is renamed or none. Answers a keyed result
    // whose keys, one per table, all hold an absent value, or the first fault.
    KeyedToken replaceId(const model::User& user, const std::string& newId);
};

} // namespace tivora::data
