/// One user of the social network, and users listed by id.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/HashIndex.h"
#include "platform/core/Value.h"

namespace ostrel {

/// The fields carry the names of the network's own columns.
struct FacebookGraphUser {
    static constexpr std::string_view GENDER_MAN = "FacebookGraphUser.GENDER_MAN";
    static constexpr std::string_view GENDER_WOMAN = "FacebookGraphUser.GENDER_WOMAN";
    static constexpr std::string_view GENDER_UNDEFINED = "FacebookGraphUser.GENDER_UNDEFINED";

    /// Takes the members that name a field and skips the others.
    void load(const Value& record);

    /// Makes this a user known by its id alone.
    void ghost(std::string id);

    std::string_view getGender() const;

    std::string uid;
    std::string link;
    std::string verified;
    std::string first_name;
    std::string last_name;
    std::string birthday_date;
    int timezone = 0;
    std::string locale;
    std::string updated_time;
    /// Nothing until the user has been looked up; empty for the network's default picture.
    std::optional<std::string> pic_square;
    std::string name;
    std::string sex;
    std::string email;
    bool isFan = false;
    /// This friend plays the game too; "register" in a record.
    bool registered = false;
};

using FacebookUserPtr = std::shared_ptr<FacebookGraphUser>;

/// Whether the address is that of the network's default silhouette.
bool isDefaultPicture(std::string_view address);

/// Users by id, in the order of their arrival. A network may give a player thousands of friends: each is found by the
/// hash of its id.
class FacebookUserMap {
public:
    using Entry = std::pair<std::string, FacebookUserPtr>;

    void set(std::string_view uid, FacebookUserPtr user);
    bool contains(std::string_view uid) const;

    /// Null when there is none.
    FacebookUserPtr find(std::string_view uid) const;

    std::vector<std::string> uids() const;
    std::vector<FacebookUserPtr> users() const;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::optional<std::size_t> placeOf(std::string_view uid) const;

    std::vector<Entry> _entries;
    /// The places in `_entries`.
    HashIndex<> _index;
};

}  // namespace ostrel
