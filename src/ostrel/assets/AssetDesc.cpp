/*
 * Holds the description of one asset and lends out display instances of it from a pool. A property
 * is looked up in the asset itself, then in its groups, then in the manager's shared properties.
 * malloc() has to come before getAssetInstance(); freeAssetInstance() takes an instance back for
 * reuse, and free() drops the pool. New instances are put together from a picture or a skeleton,
 * with a template layer if the configuration names one.
 */
#include "ostrel/assets/AssetDesc.h"

#include <algorithm>

#include "ostrel/assets/AssetInstanceSkeletal.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/assets/SkeletalMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Clip.h"

namespace ostrel {
namespace {

// One table for all assets, held as a singleton: for a bitmap id, the number of marks that
// markBitmap() has counted.
struct BitmapMarks {
    std::map<std::string, int> bmpCount;
};

// "town.house" gives "house". Without a dot, rfind() returns npos, adding 1 wraps it to 0, and the
// whole name is kept.
std::string_view labelOf(std::string_view dottedName) {
    return dottedName.substr(dottedName.rfind('.') + 1);
}

/// A tier's textures hold their pictures at a fraction of the design size.
double tierToDesignScale() {
    // With a GameRatio of 0.5, pictures are drawn at twice their size.
    return 1 / Constants::getInstance().GameRatio;
}

}  // namespace

// Gives nothing when both names are empty, so hasExport() may take a present value to mean that at
// least one name is set.
std::optional<AssetDesc::OtherExports> AssetDesc::otherExportsOf(const Xml& config) {
    OtherExports exports{config.child("export_template").text(), config.child("exportSkeletal").text()};
    if (exports.templateName.empty() && exports.skeletal.empty()) return std::nullopt;
    return exports;
}

AssetDesc::AssetDesc(const Xml& config, AssetGroupDesc* parent, AssetsMgr& mgr)
    : _id(config.requireChild("id").text()),
      _export(config.child("export").text()),
      _otherExports(otherExportsOf(config)),
      _sharedProperties(config),
      _mgr(mgr) {
    // The parent goes first, so its values win over those of the added groups.
    if (parent) _groups.push_back(parent);
    for (const Xml& name : config.child("add_groups").children("add_group")) {
        AssetGroupDesc* group = &mgr.addGroup(name.text());
        // A group that is named twice, or is already the parent, is kept once, so that onCreated()
        // doesn't add the asset to it again.
        if (std::ranges::count(_groups, group) == 0) _groups.push_back(group);
    }
}

// Such an asset has no groups and no exports: lookups go from its own properties straight to the
// manager's.
AssetDesc::AssetDesc(std::string_view id, AssetsSharedProperties properties, AssetsMgr& mgr)
    : _id(id), _sharedProperties(std::move(properties)), _mgr(mgr) {}

AssetDesc::~AssetDesc() = default;

// Groups receive a shared pointer to this asset, and none can exist while the constructor is still
// running, so joining them is a step of its own.
void AssetDesc::onCreated() {
    for (AssetGroupDesc* group : _groups) group->addAsset(shared(this));
}

const std::string& AssetDesc::exportTemplate() const {
    // The function returns a reference, so the empty fallback must outlive the call.
    static const std::string none;
    return _otherExports ? _otherExports->templateName : none;
}

const std::string& AssetDesc::exportSkeletal() const {
    static const std::string none;
    return _otherExports ? _otherExports->skeletal : none;
}

bool AssetDesc::hasExport() const {
    return !_export.empty() || _otherExports;
}

// The first level with a value wins. If the asset and its first group leave instanceCount unset
// and the second group says 4, the result is 4, whatever the manager holds.
template <class Member>
std::optional<typename Member::value_type> AssetDesc::inherited(AssetsSharedProperties::Field<Member> field) const {
    if (_sharedProperties.*field) return _sharedProperties.*field;
    for (const AssetGroupDesc* group : _groups) {
        if (auto value = group->inherited(field)) return value;
    }
    return _mgr.sharedProperties().*field;
}

std::optional<Matrix> AssetDesc::trans() const {
    return inherited(&AssetsSharedProperties::trans);
}

std::optional<LoadingFile> AssetDesc::file() const {
    return inherited(&AssetsSharedProperties::file);
}

std::optional<LoadingFile> AssetDesc::templateFile() const {
    return inherited(&AssetsSharedProperties::templateFile);
}

int AssetDesc::instanceCount() const {
    // value() throws when no level has set the property, so the manager's shared properties should
    // hold a default for it; the same goes for the lock, the template alpha and the render below.
    return inherited(&AssetsSharedProperties::instanceCount).value();
}

InstanceLock AssetDesc::lockInstance() const {
    return inherited(&AssetsSharedProperties::lockInstance).value();
}

double AssetDesc::templateAlpha() const {
    return inherited(&AssetsSharedProperties::templateAlpha).value();
}

AssetRender AssetDesc::render() const {
    return inherited(&AssetsSharedProperties::render).value();
}

std::optional<std::string> AssetDesc::getData(std::string_view key) const {
    if (auto own = _sharedProperties.getData(key)) return own;
    for (const AssetGroupDesc* group : _groups) {
        if (auto value = group->getData(key)) return value;
    }
    return _mgr.sharedProperties().getData(key);
}

// The pool is filled as a local and stored only at the end, so an instance that fails to build
// throws and leaves the previous pool in place. A second call replaces the pool, and instances
// lent from the old one are then ignored on return.
bool AssetDesc::malloc() {
    Pool pool;
    const auto size = static_cast<std::size_t>(std::max(instanceCount(), 0));
    pool.freeInstances.reserve(size);
    pool.usedInstances.reserve(size);
    // A picture costs little to keep and more to build in a frame that scrolls the town, so its pool is built whole.
    // An instance with a template or a skeleton costs many times more, and most such pools are sized for more than
    // the town shows at once: their first instance is built now, so that an asset that cannot be built is reported
    // while its catalogue allocates, and each other one the first time that the pool hands out so many.
    const bool cheap = exportTemplate().empty() && exportSkeletal().empty();
    // For a count of 5, a picture gets 5 built and 0 left over, a template or skeleton 1 and 4. A
    // count of 0 builds none.
    const std::size_t ahead = cheap ? size : std::min<std::size_t>(size, 1);
    for (std::size_t count = 0; count < ahead; ++count) pool.freeInstances.push_back(buildInstance());
    pool.unbuilt = size - ahead;
    _pool = std::move(pool);
    return true;
}

// Instances on loan live on for as long as their users hold them; handing them back later does
// nothing.
void AssetDesc::free() {
    _pool.reset();
    _usedBmp.reset();
}

// Lending and returning only move instances between the three parts, so the sum stays the same
// until an unlocked extra joins.
int AssetDesc::instanceEffectiveCount() const {
    return _pool ? static_cast<int>(_pool->freeInstances.size() + _pool->usedInstances.size() + _pool->unbuilt) : 0;
}

// Takes a returned instance first, then builds one that the pool still owes, and goes beyond the
// configured count only when both have run out.
std::shared_ptr<AssetInstance> AssetDesc::getAssetInstance() {
    if (!_pool) throw Error("{}: the asset \"{}\" is not allocated", _mgr.source(), _id);
    if (!_pool->freeInstances.empty()) {
        auto instance = std::move(_pool->freeInstances.back());
        _pool->freeInstances.pop_back();
        _pool->usedInstances.push_back(instance);
        return instance;
    }
    if (_pool->unbuilt > 0) {
        auto instance = buildInstance();
        // Lowered only once the build has succeeded, so a failure doesn't shrink the pool.
        --_pool->unbuilt;
        _pool->usedInstances.push_back(instance);
        return instance;
    }
    auto extra = buildInstance();
    // A locked pool doesn't grow: the extra is handed out unrecorded and goes when its last user
    // lets go of it. Otherwise it joins the pool for good, so a pool of 3 becomes one of 4.
    if (lockInstance() == InstanceLock::Locked) return extra;
    _pool->usedInstances.push_back(extra);
    if (Config::dev()) {
        log::warning(
            "WARNING : AssetDesc::getAssetInstance : création d'une instance supplémentaire de {}, ce qui porte le "
            "compte à {}",
            _id, instanceEffectiveCount());
    }
    return extra;
}

void AssetDesc::freeAssetInstance(AssetInstance& instance) {
    if (!_pool) return;
    auto& used = _pool->usedInstances;
    const auto found = std::ranges::find(used, &instance, &std::shared_ptr<AssetInstance>::get);
    // An instance that isn't on loan from this pool is ignored, which covers the extras of a
    // locked pool and a second return of the same one.
    if (found == used.end()) return;
    // The last entry fills the gap, which avoids shifting the rest: returning A from A, B, C
    // leaves C, B. The order of the used instances has no meaning.
    _pool->freeInstances.push_back(std::move(*found));
    *found = std::move(used.back());
    used.pop_back();
}

int AssetDesc::markBitmap(const std::string& bitmapId) {
    int& count = singleton<BitmapMarks>().bmpCount[bitmapId];
    if (!_usedBmp) _usedBmp = std::make_unique<std::set<std::string>>();
    // Repeated marks by this asset don't raise the count while its set is kept: two marks here
    // give 1, and one from another asset then makes it 2.
    if (_usedBmp->insert(bitmapId).second) ++count;
    return count;
}

// Adds the catalogue and the asset's id to the message, which the code that failed deeper down may
// not know.
std::shared_ptr<AssetInstance> AssetDesc::buildInstance() {
    try {
        return generateInstance();
    } catch (const Error& error) {
        throw Error("{}: asset \"{}\": {}", _mgr.source(), _id, error.what());
    }
}

std::shared_ptr<AssetInstance> AssetDesc::generateInstance() {
    const std::string& templateName = exportTemplate();
    auto layer = templateName.empty() ? nullptr : generateTemplate(templateName, trans());
    // A skeleton takes precedence: when one is named, the plain export isn't used. The template
    // layer goes with either.
    if (const std::string& skeletal = exportSkeletal(); !skeletal.empty()) {
        return create<AssetInstanceSkeletal>(*this, generateExportSkeletal(skeletal), layer, templateAlpha());
    }
    return create<AssetInstance>(*this, _export.empty() ? nullptr : generateExport(_export, trans()), layer,
                                 templateAlpha());
}

DisplayObjectPtr AssetDesc::generateExport(std::string_view name, const std::optional<Matrix>& trans) {
    const FrameList* frames = VlemTextureMgr::getInstance().getTexture(labelOf(name));
    DisplayObjectPtr object;
    // An unknown texture isn't an error: the asset gets an empty sprite, which still takes the
    // matrix but not the tier's scale.
    if (!frames) {
        object = create<StaticSprite>();
    } else if (frames->size() == 1) {
        object = create<Image>(frames->front());
    } else {
        object = create<Clip>(*frames, CLIP_FRAME_RATE);
    }
    // Matrix and scale both affect the size of the object, so keep this order.
    if (trans) object->setMatrix(*trans);
    if (frames) object->setScale(tierToDesignScale());
    return object;
}

std::shared_ptr<TemplateDesc> AssetDesc::generateTemplate(std::string_view name, const std::optional<Matrix>& trans) {
    auto layer = VlemTemplatesMgr::getInstance().getTemplate(labelOf(name));
    if (trans) layer->setMatrix(*trans);
    return layer;
}

std::shared_ptr<Armature> AssetDesc::generateExportSkeletal(std::string_view name) {
    // Cuts the name at its last underscore: "cow_walk_1" asks for "cow_walk". A name without one
    // is used whole.
    auto armature = SkeletalMgr::getInstance().getFactory().buildArmature(name.substr(0, name.rfind('_')));
    armature->display().setScale(tierToDesignScale());
    return armature;
}

}  // namespace ostrel
