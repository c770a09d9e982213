#include "ostrel/gui/GUIAssetsMgr.h"

#include <algorithm>
#include <functional>

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/effects/BitmapMovieClip.h"
#include "ostrel/gui/DescriptionValues.h"
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/InteractiveLabel.h"
#include "ostrel/gui/Module.h"
#include "ostrel/gui/VlemButton.h"
#include "ostrel/system/Constants.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/core/DocumentLimits.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

constexpr std::string_view HIT_ZONE = "hitZone";
constexpr std::string_view STRUCTURE_ROOT = "gui";
constexpr std::string_view MATRIX = "matrix";
constexpr std::string_view FILTERS = "filters";

/// Every child entry of every container, in document order.
void forEachEntry(const Xml& structure, const std::function<void(const Xml&)>& visit) {
    for (const Xml& container : structure.child("assets").children("asset")) {
        for (const Xml& entry : container.child("assets").children("asset")) visit(entry);
    }
}

void registerFrameworkClasses() {
    registerGUIClasses<GUIContainer, GUILabelContainer, Module>("net.korvel.ostrel.gui");
    registerGUIClasses<VlemButton>("net.korvel.ostrel.gui.assets");
    registerGUIClasses<GUILabel, TransitionLabel, InteractiveLabel>("net.korvel.ostrel.gui.labels");
}

/// Notes an asset as being built for as long as it lives, and refuses one that holds itself, or that lies deeper in
/// its containers than a document may: each level of building is a level of the stack.
class ConstructionMark {
public:
    ConstructionMark(std::vector<std::string>& marks, const Xml& entry) : _marks(marks) {
        std::string id = entry.attribute("id");
        if (std::ranges::find(marks, id) != marks.end()) {
            throw Error("{}: the asset \"{}\" contains itself", entry.where(), id);
        }
        if (marks.size() >= static_cast<std::size_t>(MAX_DOCUMENT_DEPTH)) {
            throw Error("{}: the asset \"{}\" lies deeper than {} containers", entry.where(), id, MAX_DOCUMENT_DEPTH);
        }
        marks.push_back(std::move(id));
    }
    ConstructionMark(const ConstructionMark&) = delete;
    ConstructionMark& operator=(const ConstructionMark&) = delete;
    ~ConstructionMark() { _marks.pop_back(); }

private:
    std::vector<std::string>& _marks;
};

}  // namespace

void GUIAssetsMgr::init(const Xml& assets, const Xml& structure, double ratio) {
    if (ratio != 1) {
        BitmapMovieClip::setDefaultOptions(std::make_shared<BitmapMovieClipOptions>(
            native::PixelSnapping::Never, /*isSmooth=*/false, /*isStabil=*/true, Matrix::scaling(ratio, ratio)));
    }
    registerFrameworkClasses();
    auto& manager = installSingleton<GUIAssetsMgr>(create<GUIAssetsMgr>(assets, structure, ratio));
    manager.parseTextFields(manager._structure.child("txtfields"));
}

GUIAssetsMgr& GUIAssetsMgr::getInstance() {
    auto* manager = findSingleton<GUIAssetsMgr>();
    if (!manager) throw Error("appeller GUIAssetsMgr.init() avant le getInstance");
    return *manager;
}

GUIAssetsMgr::GUIAssetsMgr(const Xml& assets, Xml structure, double ratio) : AssetsMgr(assets), _ratio(ratio) {
    if (structure.name() != STRUCTURE_ROOT) {
        throw Error("{}: the root element is <{}>, not <{}>", structure.where(), structure.name(), STRUCTURE_ROOT);
    }
    _structure = withPlacementsRead(structure);
    // Read once, where each node built would search its description's properties, its groups' and the catalogue's.
    for (const auto& desc : getAllAssetDescs()) {
        _buildData.push_back({desc->getData("type") == HIT_ZONE, desc->getData("class")});
    }
    for (const Xml& entry : _structure.child("assets").children("asset")) {
        std::string id = entry.attribute("id");
        // The first description of an id holds.
        if (findContainer(id)) continue;
        _containerIndex.insert(TextHash{}(id), _containers.size());
        _containers.push_back({std::move(id), entry, entry.child("assets").children("asset")});
    }
}

GUIAssetsMgr::~GUIAssetsMgr() = default;

// Matrices are more than half of the structure's elements. Read once, they take a tenth of the room that they took as
// elements, and the structure, parsed again from its text without them, keeps no gaps where they were.
Xml GUIAssetsMgr::withPlacementsRead(const Xml& structure) {
    std::vector<std::optional<Matrix>> placements;
    std::vector<const void*> matrices;
    forEachEntry(structure, [&](const Xml& entry) {
        const Xml matrix = entry.child(MATRIX);
        try {
            placements.push_back(matrix ? std::optional(readMatrix(matrix, _ratio)) : std::nullopt);
            if (matrix) matrices.push_back(matrix.identity());
        } catch (const Error&) {
            placements.emplace_back();
        }
    });
    std::ranges::sort(matrices);
    const Xml pruned = structure.copyWithout(
        [&](const Xml& element) { return std::ranges::binary_search(matrices, element.identity()); });
    Xml compact = Xml::parse(pruned.toString(false), structure.source());
    _placements.reserve(static_cast<std::size_t>(std::ranges::count_if(placements, &std::optional<Matrix>::has_value)));
    auto placement = placements.begin();
    forEachEntry(compact, [&](const Xml& entry) {
        if (const auto& matrix = *placement++) _placements.add(entry, *matrix);
    });
    return compact;
}

Matrix GUIAssetsMgr::placementOf(const Xml& entry) const {
    if (const Matrix* placement = _placements.find(entry)) return *placement;
    return readMatrix(entry.child(MATRIX), _ratio);
}

// A popup's glowing texts would otherwise read their filters' attributes anew each time the popup is built: a fifth of
// the instructions of building a question of the quiz.
void GUIAssetsMgr::readTextFilters() {
    _textFilters.clear();
    _textFiltersRatio = Constants::getInstance().GameRatio;
    forEachEntry(_structure, [&](const Xml& entry) {
        const Xml filters = entry.child(FILTERS);
        if (filters.children().empty() || !_textPool.contains(entry.attribute("id"))) return;
        try {
            _textFilters.add(entry, readFilters(filters, _textFiltersRatio));
        } catch (const Error&) {
            // Read again, and reported, when its node is built.
        }
    });
}

Filters GUIAssetsMgr::textFiltersOf(const Xml& entry, const Xml& filters) const {
    const double ratio = Constants::getInstance().GameRatio;
    if (const Filters* read = _textFilters.find(entry); read && ratio == _textFiltersRatio) return *read;
    return readFilters(filters, ratio);
}

const GUIAssetsMgr::ContainerDesc* GUIAssetsMgr::findContainer(std::string_view id) const {
    const auto place = _containerIndex.find(TextHash{}(id), [&](std::size_t at) { return _containers[at].id == id; });
    return place ? &_containers[*place] : nullptr;
}

Xml GUIAssetsMgr::getContainerDesc(std::string_view id) const {
    const ContainerDesc* found = findContainer(id);
    return found ? found->entry : Xml();
}

const std::vector<Xml>& GUIAssetsMgr::childrenList(std::string_view parentId) const {
    static const std::vector<Xml> NONE;
    const ContainerDesc* found = findContainer(parentId);
    return found ? found->children : NONE;
}

Xml GUIAssetsMgr::getInstanceDesc(std::string_view parentId, std::string_view childId) const {
    return getContainerDesc(parentId).child("assets").childWith("asset", "id", childId);
}

bool GUIAssetsMgr::contains(std::string_view parentId, std::string_view childId) const {
    return static_cast<bool>(getInstanceDesc(parentId, childId));
}

std::optional<std::string> GUIAssetsMgr::findChildBySuffix(std::string_view parentId, std::string_view suffix) const {
    for (const Xml& entry : childrenList(parentId)) {
        if (std::string id = entry.attribute("id"); id.ends_with(suffix)) return id;
    }
    return std::nullopt;
}

std::shared_ptr<GUIContainer> GUIAssetsMgr::buildAsset(GUIContainer& parent, const Xml& entry) {
    auto node = prepareAsset(parent, entry);
    attach(parent, node);
    return node;
}

void GUIAssetsMgr::attach(GUIContainer& parent, const std::shared_ptr<GUIContainer>& node) {
    parent.addChild(node);
    node->setTouchable(true);
}

const GUIAssetsMgr::BuildData* GUIAssetsMgr::buildDataOf(std::string_view id) const {
    const auto place = placeOf(id);
    return place ? &_buildData.at(*place) : nullptr;
}

const GUIAssetsMgr::BuildData& GUIAssetsMgr::requireBuildData(std::string_view id) const {
    const BuildData* data = buildDataOf(id);
    if (!data) failMissing(id);
    return *data;
}

std::shared_ptr<GUIContainer> GUIAssetsMgr::prepareAsset(GUIContainer& parent, const Xml& entry) {
    const std::string id = entry.attribute("id");
    const BuildData& data = requireBuildData(id);
    std::shared_ptr<GUIContainer> node;
    if (data.isText) {
        node = takeTextNode(id, entry);
    } else {
        const ConstructionMark mark(_underConstruction, entry);
        node = instanciateAsset(id);
    }
    setAssetProperties(node, entry, parent);
    node->setContainer(parent);
    if (data.isHitZone) node->setHitZone(entry.child("rectangle"));
    return node;
}

std::shared_ptr<GUIContainer> GUIAssetsMgr::instanciateAsset(const std::string& assetId,
                                                             const GUIClasses::Factory& nodeClass) {
    const BuildData* data = buildDataOf(assetId);
    const std::optional<std::string> namedClass = data ? data->className : std::nullopt;
    const GUIClasses& classes = GUIClasses::getInstance();
    if (namedClass && !classes.has(*namedClass)) {
        throw Error("{}: the asset \"{}\" names the unknown class \"{}\"", source(), assetId, *namedClass);
    }
    auto node = namedClass ? classes.create(*namedClass, assetId) : nodeClass(assetId);
    if (node->getAsset()) node->getAsset()->setTouchable(true);
    return node;
}

void GUIAssetsMgr::setAssetProperties(const std::shared_ptr<GUIContainer>& node, const Xml& entry,
                                      GUIContainer& parent) {
    node->setMatrix(placementOf(entry));
    if (const Xml anchors = entry.child("CSS")) setCSSPosition(*node, anchors);
    node->setName(entry.child("name").text());
    parent.fillSlot(node);
}

void GUIAssetsMgr::setCSSPosition(GUIContainer& node, const Xml& anchors) {
    const auto copy = [&](std::string_view side, std::optional<double>& anchor) {
        if (anchors.child(side)) anchor = readChildNumber(anchors, side);
    };
    copy("left", node.css().left);
    copy("right", node.css().right);
    copy("top", node.css().top);
    copy("bottom", node.css().bottom);
}

std::shared_ptr<GUITextContainer> GUIAssetsMgr::takeTextNode(const std::string& textClass, const Xml& entry) {
    auto node = getNextFreeTextField(textClass);
    if (const Xml colorTransform = entry.child("colorTransform"); !colorTransform.children().empty()) {
        node->setColorTransform(colorTransform);
    } else {
        node->clearColorTransform();
    }
    if (const Xml filters = entry.child(FILTERS); !filters.children().empty()) {
        node->setFilters(textFiltersOf(entry, filters));
    } else {
        node->clearFilters();
    }
    node->setIsUsed(true);
    return node;
}

std::shared_ptr<GUITextContainer> GUIAssetsMgr::getNextFreeTextField(const std::string& textClass) {
    for (const auto& node : _textPool.at(textClass)) {
        // A container that ended without ever reaching the stage has not told its texts.
        if (node->isUsed() && !node->parent()) node->destroy();
        if (!node->isUsed()) return node;
    }
    return duplicateTextField(textClass);
}

std::shared_ptr<GUITextContainer> GUIAssetsMgr::duplicateTextField(const std::string& textClass) {
    log::debug("GUITextContainer::duplicating {}", textClass);
    return addTextNode(_textPool.at(textClass).front()->descXML());
}

void GUIAssetsMgr::parseTextFields(const Xml& textFields) {
    _textPool.clear();
    for (BuildData& data : _buildData) data.isText = false;
    for (const Xml& description : textFields.children("txtfield")) addTextNode(description)->textField().readAhead();
    readTextFilters();
}

std::shared_ptr<GUITextContainer> GUIAssetsMgr::addTextNode(const Xml& description) {
    const Xml datas = description.requireChild("datas");
    auto node = create<GUITextContainer>(datas.child("name").text());
    node->setProperties(description);
    const std::string textClass = datas.requireChild("class").text();
    _textPool[textClass].push_back(node);
    // Looked up in the pool by every node that is built, where the catalogue is searched already.
    if (const auto place = placeOf(textClass)) _buildData.at(*place).isText = true;
    return node;
}

std::size_t GUIAssetsMgr::textNodeCount() const {
    std::size_t count = 0;
    for (const auto& [textClass, nodes] : _textPool) count += nodes.size();
    return count;
}

std::vector<std::string> GUIAssetsMgr::shownTextIds() const {
    std::vector<std::string> ids;
    for (const auto& [textClass, nodes] : _textPool) {
        if (auto id = nodes.front()->shownTextId()) ids.push_back(std::move(*id));
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}

}  // namespace ostrel
