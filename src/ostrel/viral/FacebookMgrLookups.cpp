/*
 * Looks up profiles, pictures, albums and likes, and reports the results by events or callbacks.
 * Picture lookups come in two stages: a profile or collection is loaded first, and its event hands
 * the objects to `loadPictures`, which follows one batch at a time. Since an answer may come
 * before the call returns, listeners are attached before each load starts. Profiles fetched once
 * are kept in `_cacheProfiles` for later lookups by uid.
 */
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/viral/FacebookGraphProfileApi.h"
#include "ostrel/viral/FacebookMgr.h"
#include "ostrel/viral/FacebookMode.h"
#include "ostrel/viral/ListenerManager.h"

namespace ostrel {
namespace {

// Empty for a user without a picture, which `loadPictures` takes as nothing to load.
std::string addressOf(const FacebookPictured& object) {
    const auto* user = std::get_if<FacebookUserPtr>(&object);
    return user ? (*user)->pic_square.value_or("") : std::get<FacebookProfileApiPtr>(object)->getImage();
}

// Moves the pointer from one variant type to the other, keeping its own type, so that
// `get<FacebookUserPtr>()` or `get<FacebookProfileApiPtr>()` finds it.
FacebookMgrEvent::Datas payloadOf(const FacebookPictured& object) {
    return std::visit([](const auto& each) { return FacebookMgrEvent::Datas(each); }, object);
}

}  // namespace

void FacebookMgr::getProfiles(const std::shared_ptr<FacebookGraphUsersCollection>& collection,
                              const std::vector<UserOrId>& ids) {
    for (const UserOrId& item : ids) {
        if (const auto* user = std::get_if<FacebookUserPtr>(&item)) {
            collection->addUser((*user)->uid, *user);
        } else {
            const auto& uid = std::get<std::string>(item);
            const auto cached = _cacheProfiles.find(uid);
            // A null user marks a uid that the cache lacks.
            collection->addUser(uid, cached == _cacheProfiles.end() ? nullptr : cached->second);
        }
    }
    // The callback holds a plain pointer, because a shared one stored in the collection itself
    // would keep it alive for good. The cache is filled before the event, so a listener that looks
    // up the same uids finds them there.
    collection->whenLoaded({this, [this, sender = collection.get()] {
                                for (const auto& [uid, user] : sender->getUsers()) _cacheProfiles[uid] = user;
                                sender->dispatchEvent(
                                    FacebookMgrEvent(FacebookMgrEvent::ON_GET_PROFILES, sender->getUsers()));
                            }});
    collection->loadInfos();
}

void FacebookMgr::getApiProfileById(const std::string& id) {
    const SocialCallback onAnswer(
        this, [this](const Value& answer, const std::string&) { raise(FacebookMgrEvent::ON_GET_API, answer); });
    // A refused id also goes through `onAnswer`, so ON_GET_API is raised either way, with an empty
    // Value for an id such as "a/b".
    if (checkId(id, onAnswer)) _mode->graphGet("/" + id, onAnswer);
}

void FacebookMgr::getProfileApi(const FacebookProfileApiPtr& profile, const std::string& id) {
    profile->setIdApi(id);
    profile->addEventListener(FacebookMgrEvent::COMPLETE, this, [this, sender = profile.get()] {
        // Removed first, so that using the same profile for another lookup doesn't raise
        // ON_GET_API twice.
        sender->removeEventListeners(FacebookMgrEvent::COMPLETE, this);
        sender->dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_API, shared(sender)));
    });
    profile->loadInfos();
}

void FacebookMgr::getPicturesProfiles(const std::vector<UserOrId>& ids) {
    const auto collection = create<FacebookGraphUsersCollection>();
    collection->addEventListener(FacebookMgrEvent::ON_GET_PROFILES, this, [this](FacebookMgrEvent& event) {
        const auto users = event.get<FacebookUserMap>()->users();
        loadPictures({users.begin(), users.end()});
    });
    getProfiles(collection, ids);
}

void FacebookMgr::getPicturesApi(const std::string& id, bool isPage) {
    const auto profile = create<FacebookGraphProfileApi>(isPage);
    profile->addEventListener(FacebookMgrEvent::ON_GET_API, this,
                              [this](FacebookMgrEvent& event) { loadPictures({*event.get<FacebookProfileApiPtr>()}); });
    getProfileApi(profile, id);
}

void FacebookMgr::loadPictures(const std::vector<FacebookPictured>& objects) {
    auto& listeners = ListenerManager::getInstance();
    // Silences the batch being replaced, so its pictures are not looked up in the new `_pictures`.
    // Its END and ERROR listeners are attached to the loader directly, so it can still leave
    // `_runningLoaders`.
    if (_pictureLoader) listeners.cleanTarget(*_pictureLoader);
    const auto loader = _pictureLoader = create<VlemLoader>(false);
    _pictures.clear();
    for (const FacebookPictured& object : objects) {
        const std::string address = addressOf(object);
        // The address is the key by which a loaded file is matched to its object; objects with the
        // same address share one entry, which holds the last of them.
        _pictures.insert_or_assign(address, object);
        if (address.empty()) {
            // No file will report this object, so its event is raised now. For the addresses
            // "a.png", "" and "b.png", the second object is announced first and two files are
            // loaded; all three appear in ON_GET_PICTURES.
            raise(FacebookMgrEvent::ON_READY_PICTURE, payloadOf(object));
        } else {
            loader->addDisplayFile(address);
        }
    }
    listeners.addEventListener(*loader, VlemLoaderEvent::CURRENT_COMPLETE, {this, &FacebookMgr::onPictureLoaded});
    listeners.addEventListener(*loader, VlemLoaderEvent::COMPLETE, {this, &FacebookMgr::onPicturesLoaded});
    loader->addEventListener(VlemLoaderEvent::END, this, &FacebookMgr::releaseLoader);
    loader->addEventListener(VlemLoaderEvent::ERROR, this, &FacebookMgr::releaseLoader);
    // Listed before `load`, so that a loader that ends during that call is found and released.
    _runningLoaders.push_back(loader);
    loader->load();
}

void FacebookMgr::releaseLoader(Event& event) {
    // Drops only the list's hold; `_pictureLoader` may keep the same loader until its batch
    // completes or another replaces it.
    std::erase_if(_runningLoaders, [&](const auto& loader) { return loader.get() == event.target(); });
}

void FacebookMgr::onPictureLoaded(Event& event) {
    // The description is compared with the address given to `addDisplayFile`; an unknown one
    // raises nothing.
    const auto found = _pictures.find(dynamic_cast<VlemLoaderEvent&>(event).description);
    if (found != _pictures.end()) raise(FacebookMgrEvent::ON_READY_PICTURE, payloadOf(found->second));
}

void FacebookMgr::onPicturesLoaded(Event& event) {
    ListenerManager::getInstance().cleanTarget(*event.target());
    // `_runningLoaders` still holds the loader while its event is being handled. Both members are
    // emptied before ON_GET_PICTURES goes out, so a listener may start a new batch without losing
    // it.
    _pictureLoader.reset();
    raise(FacebookMgrEvent::ON_GET_PICTURES, std::exchange(_pictures, {}));
}

void FacebookMgr::getAlbumIdByPhotoId(const std::string& photoId, SocialCallback callback) {
    // The id becomes part of the query text, so a quote or space in it would change the query.
    if (!checkId(photoId, callback)) return;
    webSdk().query(
        "SELECT object_id,link FROM album where aid IN (SELECT aid FROM photo WHERE object_id='" + photoId + "')",
        std::move(callback));
}

void FacebookMgr::getAlbumUrlByObjectId(const std::string& objectId, SocialCallback callback) {
    if (!checkId(objectId, callback)) return;
    webSdk().query("SELECT link FROM album where object_id=" + objectId, std::move(callback));
}

void FacebookMgr::getLikesOnObject(const std::string& objectId, SocialCallback callback) {
    if (!checkId(objectId, callback)) return;
    webSdk().query("SELECT user_id FROM like WHERE object_id=" + objectId, std::move(callback));
}

void FacebookMgr::getLikes(const Ids& pages, SocialCallback callback) {
    Value queries = Value::map();
    for (const std::string& page : pages) {
        // Each page gets its own query under its id, and a repeated page only sets the same entry
        // again. A refused id is left out without telling `callback`: "12" and "a b" give a single
        // query, named "12".
        if (checkId(page)) queries.set(page, "SELECT page_id FROM page_fan WHERE uid=me() AND page_id='" + page + "'");
    }
    _mode->multiQuery(queries, std::move(callback));
}

}  // namespace ostrel
