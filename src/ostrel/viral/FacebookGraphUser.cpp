/*
 * Copies records of the social network into user objects and lists users by id. Loading goes
 * through a table from column name to field, with a few columns converted apart. The map keeps its
 * entries in a vector and an index from the hash of an id to its place there. Entries are not
 * removed, so a place stays valid.
 */
#include "ostrel/viral/FacebookGraphUser.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace ostrel {
namespace {

const std::map<std::string_view, std::string FacebookGraphUser::*> TEXT_FIELDS{
    {"uid", &FacebookGraphUser::uid},
    {"link", &FacebookGraphUser::link},
    {"verified", &FacebookGraphUser::verified},
    {"first_name", &FacebookGraphUser::first_name},
    {"last_name", &FacebookGraphUser::last_name},
    {"birthday_date", &FacebookGraphUser::birthday_date},
    {"locale", &FacebookGraphUser::locale},
    {"updated_time", &FacebookGraphUser::updated_time},
    {"name", &FacebookGraphUser::name},
    {"sex", &FacebookGraphUser::sex},
    {"email", &FacebookGraphUser::email},
};

}  // namespace

bool isDefaultPicture(std::string_view address) {
    return address.find(".php") != std::string_view::npos;
}

void FacebookGraphUser::load(const Value& record) {
    if (!record.isMap()) return;
    for (const auto& [key, value] : record.asMap()) {
        if (const auto field = TEXT_FIELDS.find(key); field != TEXT_FIELDS.end()) {
            this->*field->second = value.toText();
        } else if (key == "pic_square") {
            // A null leaves nothing rather than an empty text, so FacebookGraphUsersCollection
            // still counts the user as not looked up.
            pic_square = value.isNull() ? std::nullopt : std::optional(value.toText());
        } else if (key == "timezone") {
            timezone = value.toInt();
        } else if (key == "isFan") {
            isFan = value.toBool();
        } else if (key == "register") {
            registered = value.toBool();
        } else {
            log::debug("FacebookGraphUser::error please add the property::{}", key);
        }
    }
    // Emptied, not reset: the picture has been looked up and need not be asked for again.
    if (pic_square && isDefaultPicture(*pic_square)) pic_square->clear();
}

void FacebookGraphUser::ghost(std::string id) {
    // The fields other than picture and id keep what they held.
    pic_square.reset();
    uid = std::move(id);
}

std::string_view FacebookGraphUser::getGender() const {
    if (sex == "male" || sex == "homme") return GENDER_MAN;
    if (sex == "female" || sex == "femme") return GENDER_WOMAN;
    return GENDER_UNDEFINED;
}

void FacebookUserMap::set(std::string_view uid, FacebookUserPtr user) {
    if (const auto place = placeOf(uid)) {
        // A known id keeps its place in the order; only its user changes.
        _entries[*place].second = std::move(user);
    } else {
        // The size before the insertion is the place the new entry will get, so the index must
        // come first.
        _index.insert(std::hash<std::string_view>{}(uid), _entries.size());
        _entries.emplace_back(uid, std::move(user));
    }
}

bool FacebookUserMap::contains(std::string_view uid) const {
    return placeOf(uid).has_value();
}

FacebookUserPtr FacebookUserMap::find(std::string_view uid) const {
    const auto place = placeOf(uid);
    // An id listed with a null user also gives null; contains tells the two cases apart.
    return place ? _entries[*place].second : nullptr;
}

std::optional<std::size_t> FacebookUserMap::placeOf(std::string_view uid) const {
    // Two ids may share a hash, so the ids themselves are compared.
    return _index.find(std::hash<std::string_view>{}(uid),
                       [&](std::size_t place) { return _entries[place].first == uid; });
}

std::vector<std::string> FacebookUserMap::uids() const {
    std::vector<std::string> all;
    for (const auto& [uid, user] : _entries) all.push_back(uid);
    return all;
}

std::vector<FacebookUserPtr> FacebookUserMap::users() const {
    std::vector<FacebookUserPtr> all;
    for (const auto& [uid, user] : _entries) all.push_back(user);
    return all;
}

}  // namespace ostrel
