/*
 * Reads the GUI structure once into compact entries, then builds display nodes from them on
 * demand. Loading fills the containers, their rare parts, the anchor flags and the build data in
 * that order, since each step reads what an earlier one left; the text pool follows once the
 * manager is installed. Building an entry either takes a text node from that pool or creates a
 * node of the class that the catalogue names, then gives it the entry's matrix, anchors and name.
 * Ids lead through hash indexes to places in vectors, so those vectors must keep their order after
 * loading. Unreadable matrices and filters do not stop loading; their errors appear when the node
 * concerned is built.
 */
#include "ostrel/gui/GUIAssetsMgr.h"

#include <algorithm>
#include <array>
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
#include "ostrel/text/TextDescription.h"
#include "platform/core/DocumentLimits.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

constexpr std::string_view HIT_ZONE = "hitZone";
constexpr std::string_view STRUCTURE_ROOT = "gui";
constexpr std::string_view MATRIX = "matrix";
constexpr std::string_view FILTERS = "filters";

/// The parts of an entry that few entries have, kept in its extras.
constexpr std::array<std::string_view, 4> RARE_PARTS{"CSS", "rectangle", "colorTransform", FILTERS};
constexpr std::string_view STATE = "state";

void registerFrameworkClasses() {
    registerGUIClasses<GUIContainer, GUILabelContainer, Module>("net.korvel.ostrel.gui");
    registerGUIClasses<VlemButton>("net.korvel.ostrel.gui.assets");
    registerGUIClasses<GUILabel, TransitionLabel, InteractiveLabel>("net.korvel.ostrel.gui.labels");
}

/// Notes an asset as being built for as long as it lives, and refuses one that holds itself, or that lies deeper in
/// its containers than a document may: each level of building is a level of the stack.
class ConstructionMark {
public:
    // A refusal throws before the push, so the list stays as it was, and the destructor of a mark
    // that was never finished does not run. With "a" and "b" under construction, a further "a" is
    // refused. `where` is a function so that the place is put into words only for an error.
    ConstructionMark(std::vector<std::string>& marks, const GUIEntry& entry, const std::function<std::string()>& where)
        : _marks(marks) {
        if (std::ranges::find(marks, entry.id) != marks.end()) {
            throw Error("{}: the asset \"{}\" contains itself", where(), entry.id);
        }
        if (marks.size() >= static_cast<std::size_t>(MAX_DOCUMENT_DEPTH)) {
            throw Error("{}: the asset \"{}\" lies deeper than {} containers", where(), entry.id, MAX_DOCUMENT_DEPTH);
        }
        marks.push_back(entry.id);
    }
    ConstructionMark(const ConstructionMark&) = delete;
    ConstructionMark& operator=(const ConstructionMark&) = delete;
    // Takes off the last mark, whichever it is, so marks must end in the reverse order of their
    // making, as scoped locals do.
    ~ConstructionMark() { _marks.pop_back(); }

private:
    std::vector<std::string>& _marks;
};

// Only the presence of a side counts, not its value: an empty or zero `left` is an anchor too.
bool keepsToAnEdgeBy(const Xml& extras) {
    const Xml anchors = extras.child("CSS");
    return anchors && std::ranges::any_of(std::array{"left", "right", "top", "bottom"},
                                          [&](const char* side) { return bool(anchors.child(side)); });
}

}  // namespace

void GUIAssetsMgr::init(const Xml& assets, const Xml& structure, double ratio) {
    // At a ratio of 1 the default options stay as they are.
    if (ratio != 1) {
        BitmapMovieClip::setDefaultOptions(std::make_shared<BitmapMovieClipOptions>(
            native::PixelSnapping::Never, /*isSmooth=*/false, /*isStabil=*/true, Matrix::scaling(ratio, ratio)));
    }
    registerFrameworkClasses();
    auto& manager = installSingleton<GUIAssetsMgr>(create<GUIAssetsMgr>(assets, structure, ratio));
    // Comes after the installation, so that `getInstance` already answers with this manager while
    // the text nodes are made.
    manager.buildTextPool();
}

GUIAssetsMgr& GUIAssetsMgr::getInstance() {
    auto* manager = findSingleton<GUIAssetsMgr>();
    if (!manager) throw Error("appeller GUIAssetsMgr.init() avant le getInstance");
    return *manager;
}

// The order matters: `_source` is set before the entries are read, because the compacted extras
// are parsed under that name, and the anchors are searched only when each entry's `extras` holds
// its final place.
GUIAssetsMgr::GUIAssetsMgr(const Xml& assets, Xml structure, double ratio) : AssetsMgr(assets), _ratio(ratio) {
    if (structure.name() != STRUCTURE_ROOT) {
        throw Error("{}: the root element is <{}>, not <{}>", structure.where(), structure.name(), STRUCTURE_ROOT);
    }
    _source = structure.source();
    readEntries(structure);
    for (const Xml& description : structure.child("txtfields").children("txtfield")) {
        // Required here so that an incomplete description fails on loading and not when its text
        // is first shown.
        const Xml datas = description.requireChild("datas");
        datas.requireChild("class");
        _textDescriptions.push_back(std::make_shared<SharedTextDescription>(datas));
    }
    findAnchors();
    // Read once, where each node built would search its description's properties, its groups' and the catalogue's.
    _buildData.reserve(getAllAssetDescs().size());
    // One element for each description, in the catalogue's order, because `placeOf` gives the
    // index used here. `isText` stays false until the pool is built.
    for (const auto& desc : getAllAssetDescs()) {
        _buildData.push_back({desc->getData("type") == HIT_ZONE, desc->getData("class")});
    }
}

GUIAssetsMgr::~GUIAssetsMgr() = default;

// The entries' elements, their matrices most of all, were more than half of the document's memory, and building a node
// searched its entry's children for them. The few parts that only some entries have keep their elements, in a document
// of their own, parsed again from its text so that it keeps no gaps.
void GUIAssetsMgr::readEntries(const Xml& structure) {
    // A scratch document that collects the rare parts of all containers; it can go once
    // `compactExtras` has made its copy.
    Xml extras = Xml::create("extras");
    const std::vector<Xml> containers = structure.child("assets").children("asset");
    _containers.reserve(containers.size());
    for (const Xml& container : containers) readContainer(container, extras);
    compactExtras(extras);
}

void GUIAssetsMgr::readContainer(const Xml& container, Xml& extras) {
    std::string id = container.attribute("id");
    // The first description of an id holds.
    if (findContainer(id)) return;
    ContainerDesc desc{std::move(id), {}};
    const std::vector<Xml> elements = container.child("assets").children("asset");
    desc.children.reserve(elements.size());
    for (const Xml& element : elements) desc.children.push_back(readEntry(element, extras));
    // The index takes the size before the push, which is the place that the container is about to
    // get: 0 for the first one.
    _containerIndex.insert(TextHash{}(desc.id), _containers.size());
    _containers.push_back(std::move(desc));
}

// Goes through the installed manager, so it throws before `init` has installed one. An entry
// without extras has the empty state.
std::string GUIEntry::state() const {
    const Xml& rare = GUIAssetsMgr::getInstance().extrasOf(*this);
    return rare ? rare.attribute("state") : std::string();
}

// Valid only after `compactExtras`: until then `extras` is a mere marker and `_extras` is empty,
// so `at` would throw. The shared null element lets callers ask for children without a check of
// their own.
const Xml& GUIAssetsMgr::extrasOf(const GUIEntry& entry) const {
    static const Xml NONE;
    return entry.extras == GUIEntry::NO_EXTRAS ? NONE : _extras.at(entry.extras);
}

bool GUIAssetsMgr::keepsToAnEdge(const GUIEntry& entry) {
    return keepsToAnEdgeBy(getInstance().extrasOf(entry));
}

bool GUIAssetsMgr::holdsAnchors(std::string_view containerId) const {
    const ContainerDesc* container = findContainer(containerId);
    return container && container->holdsAnchors;
}

void GUIAssetsMgr::findAnchors() {
    std::vector<Visit> visits(_containers.size(), Visit::UNSEEN);
    for (std::size_t root = 0; root < _containers.size(); ++root) {
        if (visits[root] == Visit::UNSEEN) findAnchorsBelow(root, visits);
    }
}

// Depth first, each container once, without recursion: a file may chain more containers than a stack holds. A
// container met again on its own way down, which building refuses, adds what it has found so far.
void GUIAssetsMgr::findAnchorsBelow(std::size_t root, std::vector<Visit>& visits) {
    // Each container on the way down, with the place of its next child.
    std::vector<std::pair<std::size_t, std::size_t>> path{{root, 0}};
    visits[root] = Visit::ON_THE_WAY;
    while (!path.empty()) {
        // Copied, not referenced, since the path is changed below and may move in memory when it
        // grows.
        const auto [at, next] = path.back();
        ContainerDesc& container = _containers[at];
        if (next == container.children.size()) {
            visits[at] = Visit::DONE;
            path.pop_back();
            // A finished container hands its result to the one that led to it, so an anchor three
            // levels down climbs one level at each return.
            if (!path.empty() && container.holdsAnchors) _containers[path.back().first].holdsAnchors = true;
            continue;
        }
        // Moved on before going down, so that the walk resumes at the following child when it
        // comes back.
        ++path.back().second;
        const GUIEntry& entry = container.children[next];
        if (keepsToAnEdgeBy(extrasOf(entry))) container.holdsAnchors = true;
        const ContainerDesc* below = findContainer(entry.id);
        if (!below) continue;
        const auto place = static_cast<std::size_t>(below - _containers.data());
        if (visits[place] == Visit::UNSEEN) {
            visits[place] = Visit::ON_THE_WAY;
            path.emplace_back(place, 0);
        } else if (below->holdsAnchors) {
            // Reached for a container seen earlier. If it is done, its flag is final and need not
            // be worked out again.
            container.holdsAnchors = true;
        }
    }
}

// Matches elements to entries by order alone. Entries marked 0, none and 0 become 0, none and 1.
// This holds because a repeated container is dropped before any of its entries is read, so it
// appends nothing to the extras; a reader that appended elements for an entry it then discarded
// would shift all later ones.
void GUIAssetsMgr::compactExtras(const Xml& extras) {
    _extras = Xml::parse(extras.toString(false), _source).children();
    // In the order in which `readEntry` appended them.
    std::uint32_t next = 0;
    for (ContainerDesc& container : _containers) {
        for (GUIEntry& entry : container.children) {
            if (entry.extras != GUIEntry::NO_EXTRAS) entry.extras = next++;
        }
    }
}

GUIEntry GUIAssetsMgr::readEntry(const Xml& element, Xml& extras) const {
    GUIEntry entry{element.attribute("id"), element.child("name").text(), {}, element.line()};
    Xml rare;
    // Makes the entry's element at the first rare part, so that an entry without any takes no room
    // and keeps `NO_EXTRAS`.
    const auto keepRare = [&] {
        if (!rare) rare = extras.append("asset");
        return rare;
    };
    if (const Xml matrix = element.child(MATRIX)) {
        try {
            entry.matrix = readMatrix(matrix, _ratio);
        } catch (const Error&) {
            // Given when its node is built.
            keepRare().appendCopy(matrix);
        }
    }
    for (const std::string_view part : RARE_PARTS) {
        if (const Xml found = element.child(part)) keepRare().appendCopy(found);
    }
    // Tests for the attribute, not its text, so an empty state is kept as well.
    if (element.hasAttribute(STATE)) keepRare().setAttribute(STATE, element.attribute(STATE));
    // Its place once all are read.
    if (rare) entry.extras = 0;
    return entry;
}

std::string GUIAssetsMgr::whereIs(const GUIEntry& entry) const {
    return fmt::format("{}:{}", _source, entry.line);
}

// A popup's glowing texts would otherwise read their filters' attributes anew each time the popup is built: a fifth of
// the instructions of building a question of the quiz.
void GUIAssetsMgr::readTextFilters() {
    _textFilters.clear();
    // Kept beside the filters, since they are scaled by it and are of no use at another ratio.
    _textFiltersRatio = Constants::getInstance().GameRatio;
    for (const ContainerDesc& container : _containers) {
        for (const GUIEntry& entry : container.children) {
            const Xml filters = extrasOf(entry).child(FILTERS);
            // Asks the pool, so the pool must be filled first; entries that are not texts have
            // their filters read nowhere here.
            if (filters.children().empty() || !_textPool.contains(entry.id)) continue;
            try {
                _textFilters.add(filters, readFilters(filters, _textFiltersRatio));
            } catch (const Error&) {
                // Read again, and reported, when its node is built.
            }
        }
    }
}

// Falls back to reading the element when the ratio has changed or the filters were not kept.
// Filters read at 1.5 are passed over once the ratio is 2, and those that could not be read throw
// here.
Filters GUIAssetsMgr::textFiltersOf(const Xml& filters) const {
    const double ratio = Constants::getInstance().GameRatio;
    if (const Filters* read = _textFilters.find(filters); read && ratio == _textFiltersRatio) return *read;
    return readFilters(filters, ratio);
}

// The hash only narrows the search; comparing the ids settles it when two share a hash. The
// pointer leads into `_containers` and would dangle if that vector grew.
const GUIAssetsMgr::ContainerDesc* GUIAssetsMgr::findContainer(std::string_view id) const {
    const auto place = _containerIndex.find(TextHash{}(id), [&](std::size_t at) { return _containers[at].id == id; });
    return place ? &_containers[*place] : nullptr;
}

// An unknown parent and an empty container look alike to the caller. The empty list is static
// because a reference to it is returned.
const std::vector<GUIEntry>& GUIAssetsMgr::childrenList(std::string_view parentId) const {
    static const std::vector<GUIEntry> NONE;
    const ContainerDesc* found = findContainer(parentId);
    return found ? found->children : NONE;
}

std::vector<std::string> GUIAssetsMgr::containerIds() const {
    std::vector<std::string> ids;
    ids.reserve(_containers.size());
    for (const ContainerDesc& container : _containers) ids.push_back(container.id);
    return ids;
}

const GUIEntry* GUIAssetsMgr::findEntry(std::string_view parentId, std::string_view childId) const {
    const std::vector<GUIEntry>& entries = childrenList(parentId);
    // When a container lists the same child id twice, the first entry is found.
    const auto found = std::ranges::find(entries, childId, &GUIEntry::id);
    return found == entries.end() ? nullptr : &*found;
}

bool GUIAssetsMgr::contains(std::string_view parentId, std::string_view childId) const {
    return findEntry(parentId, childId) != nullptr;
}

std::optional<std::string> GUIAssetsMgr::findChildBySuffix(std::string_view parentId, std::string_view suffix) const {
    for (const GUIEntry& entry : childrenList(parentId)) {
        if (entry.id.ends_with(suffix)) return entry.id;
    }
    return std::nullopt;
}

// The node has its matrix, anchors, name and container before it joins the display list.
std::shared_ptr<GUIContainer> GUIAssetsMgr::buildAsset(GUIContainer& parent, const GUIEntry& entry) {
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
    // `failMissing` has to throw, as the pointer is followed right after it.
    if (!data) failMissing(id);
    return *data;
}

std::shared_ptr<GUIContainer> GUIAssetsMgr::prepareAsset(GUIContainer& parent, const GUIEntry& entry) {
    const BuildData& data = requireBuildData(entry.id);
    std::shared_ptr<GUIContainer> node;
    if (data.isText) {
        node = takeTextNode(entry.id, entry);
    } else {
        // Lives just as long as the node's creation, so whatever is built meanwhile counts as
        // lying inside this asset. Text nodes come from the pool and take no mark.
        const ConstructionMark mark(_underConstruction, entry, [&] { return whereIs(entry); });
        node = instanciateAsset(entry.id);
    }
    setAssetProperties(node, entry, parent);
    node->setContainer(parent);
    if (data.isHitZone) node->setHitZone(extrasOf(entry).child("rectangle"));
    return node;
}

// An id that the catalogue does not know is no error here: it has no named class, so `nodeClass`
// makes the node.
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

void GUIAssetsMgr::setAssetProperties(const std::shared_ptr<GUIContainer>& node, const GUIEntry& entry,
                                      GUIContainer& parent) {
    // Only a matrix that cannot be read is kept; reading it again gives its error.
    if (const Xml unread = extrasOf(entry).child(MATRIX)) readMatrix(unread, _ratio);
    node->setMatrix(entry.matrix);
    if (const Xml anchors = extrasOf(entry).child("CSS")) setCSSPosition(*node, anchors);
    node->setName(entry.name);
    parent.fillSlot(node);
}

// Writes only the sides that are present and leaves the others as they were. An empty `left` sets
// an anchor of 0, which differs from having none. Anchors are not multiplied by the ratio, unlike
// the matrix's translation.
void GUIAssetsMgr::setCSSPosition(GUIContainer& node, const Xml& anchors) {
    const auto copy = [&](std::string_view side, std::optional<double>& anchor) {
        if (anchors.child(side)) anchor = readChildNumber(anchors, side);
    };
    copy("left", node.css().left);
    copy("right", node.css().right);
    copy("top", node.css().top);
    copy("bottom", node.css().bottom);
}

// A pooled node may still wear the look of its last use, so the colour transform and the filters
// are each either set or cleared, never skipped.
std::shared_ptr<GUITextContainer> GUIAssetsMgr::takeTextNode(const std::string& textClass, const GUIEntry& entry) {
    auto node = getNextFreeTextField(textClass);
    if (const Xml colorTransform = extrasOf(entry).child("colorTransform"); !colorTransform.children().empty()) {
        node->setColorTransform(colorTransform);
    } else {
        node->clearColorTransform();
    }
    if (const Xml filters = extrasOf(entry).child(FILTERS); !filters.children().empty()) {
        node->setFilters(textFiltersOf(filters));
    } else {
        node->clearFilters();
    }
    // Marked last, so that an error in reading the filters leaves the node free for the next
    // taker.
    node->setIsUsed(true);
    return node;
}

std::shared_ptr<GUITextContainer> GUIAssetsMgr::getNextFreeTextField(const std::string& textClass) {
    for (const auto& node : _textPool.at(textClass)) {
        // A container that ended without ever reaching the stage has not told its texts.
        if (node->isUsed() && !node->parent()) node->destroy();
        // Asked anew after `destroy`, so that a node just given back can be taken at once.
        if (!node->isUsed()) return node;
    }
    return duplicateTextField(textClass);
}

// The copy shares its description with the first node of its class. That first node exists,
// because a class enters the pool only together with a node.
std::shared_ptr<GUITextContainer> GUIAssetsMgr::duplicateTextField(const std::string& textClass) {
    log::debug("GUITextContainer::duplicating {}", textClass);
    return addTextNode(_textPool.at(textClass).front()->description());
}

// The flags mirror the pool, so they are reset with it and set again as nodes are added. The
// filters come last because they are read only for ids that the pool holds.
void GUIAssetsMgr::buildTextPool() {
    _textPool.clear();
    for (BuildData& data : _buildData) data.isText = false;
    for (const auto& description : _textDescriptions) addTextNode(description);
    readTextFilters();
}

std::shared_ptr<GUITextContainer> GUIAssetsMgr::addTextNode(std::shared_ptr<SharedTextDescription> description) {
    const TextDescription& read = *description->current();
    auto node = create<GUITextContainer>(read.name);
    // Copied before the description is moved into the node, since the pool and the catalogue are
    // looked up by it afterwards.
    const std::string textClass = read.code;
    node->setProperties(std::move(description));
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
        // Asks only the first node of each class, from whose description the duplicates are made.
        if (auto id = nodes.front()->shownTextId()) ids.push_back(std::move(*id));
    }
    // `unique` drops only equal neighbours, so the ids are sorted first: b, a, b becomes a, b, b
    // and then a, b. Sorting also frees the result from the pool's unspecified order.
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}

}  // namespace ostrel
