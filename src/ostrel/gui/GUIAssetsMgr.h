/// The GUI's asset catalogue, with the builder of nodes and the pool of text nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/gui/GUIClasses.h"
#include "ostrel/gui/GUIEntry.h"
#include "ostrel/utils/TextHash.h"
#include "platform/canvas/Filter.h"
#include "platform/core/HashIndex.h"
#include "platform/core/Shapes.h"

namespace ostrel {

class GUITextContainer;
class SharedTextDescription;

class GUIAssetsMgr : public AssetsMgr {
public:
    /// Makes the manager, in place of any earlier one, and one text node for each text description.
    /// Positions in the structure are multiplied by `ratio`.
    static void init(const Xml& assets, const Xml& structure, double ratio = 1);

    /// Throws before `init`.
    static GUIAssetsMgr& getInstance();
    /// The structure's text descriptions (`txtfields`), in its order.
    const std::vector<std::shared_ptr<SharedTextDescription>>& textDescriptions() const { return _textDescriptions; }
    /// Where the structure was read from, for errors.
    const std::string& structureSource() const { return _source; }

    GUIAssetsMgr(const Xml& assets, Xml structure, double ratio);
    ~GUIAssetsMgr() override;

    /// Null when there is no such entry.
    const GUIEntry* findEntry(std::string_view parentId, std::string_view childId) const;
    bool contains(std::string_view parentId, std::string_view childId) const;

    /// The child entries of a container, the lowest first.
    const std::vector<GUIEntry>& childrenList(std::string_view parentId) const;
    /// The ids of the containers that the structure describes, in its order.
    std::vector<std::string> containerIds() const;

    /// Whether the entry keeps to an edge of the screen (its `CSS` anchors).
    static bool keepsToAnEdge(const GUIEntry& entry);
    /// The element of the entry's rare parts, or the null element.
    const Xml& extrasOf(const GUIEntry& entry) const;
    /// Whether an entry under that container, at any depth and in any state, keeps to an edge of the screen. False for
    /// an id that names no container.
    bool holdsAnchors(std::string_view containerId) const;

    /// The id of the first child that ends with the suffix.
    std::optional<std::string> findChildBySuffix(std::string_view parentId, std::string_view suffix) const;

    /// Builds the node of a child entry on top of the parent's children.
    std::shared_ptr<GUIContainer> buildAsset(GUIContainer& parent, const GUIEntry& entry);
    /// Builds it as `buildAsset` does, but leaves it off the display list until `attach`.
    std::shared_ptr<GUIContainer> prepareAsset(GUIContainer& parent, const GUIEntry& entry);
    /// Puts a prepared node on top of its parent's children.
    static void attach(GUIContainer& parent, const std::shared_ptr<GUIContainer>& node);

    /// Makes the node of an asset without placing it. A class named by the catalogue wins over `nodeClass`.
    std::shared_ptr<GUIContainer> instanciateAsset(const std::string& assetId,
                                                   const GUIClasses::Factory& nodeClass = createGUINode<GUIContainer>);

    /// The text nodes of the pool, free or not.
    std::size_t textNodeCount() const;

    /// The ids of the texts that the text nodes show from the language files, each once.
    std::vector<std::string> shownTextIds() const;

protected:
    using TextNodes = std::vector<std::shared_ptr<GUITextContainer>>;

    virtual void setAssetProperties(const std::shared_ptr<GUIContainer>& node, const GUIEntry& entry,
                                    GUIContainer& parent);
    virtual void setCSSPosition(GUIContainer& node, const Xml& anchors);
    virtual std::shared_ptr<GUITextContainer> getNextFreeTextField(const std::string& textClass);
    virtual std::shared_ptr<GUITextContainer> duplicateTextField(const std::string& textClass);
    /// Makes one text node of each text description, in place of the pool's.
    void buildTextPool();

private:
    struct ContainerDesc {
        std::string id;
        std::vector<GUIEntry> children;
        bool holdsAnchors = false;
    };

    /// What building a node asks of its asset's properties.
    struct BuildData {
        bool isHitZone = false;
        std::optional<std::string> className;
        /// Its id names a class of the text pool.
        bool isText = false;
    };

    /// What was read once for some elements of the structure, found by the element's identity in a probe or two: each
    /// node that is built asks for its entry's, where a binary search over thousands missed the memory cache at each
    /// step.
    template <class Value>
    class ByEntry {
    public:
        /// Once for each entry.
        void add(const Xml& entry, Value value) {
            _index.insert(hashOf(entry), _values.size());
            _values.push_back(std::move(value));
        }
        /// Null for an entry that was not added.
        const Value* find(const Xml& entry) const {
            const auto place = _index.find(hashOf(entry), [](std::size_t) { return true; });
            return place ? &_values[*place] : nullptr;
        }
        void clear() {
            _values.clear();
            _index.clear();
        }
        void reserve(std::size_t count) { _values.reserve(count); }

    private:
        /// One to one, so that the same hash is the same entry.
        static std::uint64_t hashOf(const Xml& entry) {
            return spreadBits(reinterpret_cast<std::uintptr_t>(entry.identity()));
        }

        std::vector<Value> _values;
        HashIndex<> _index;
    };

    /// Asked for by every node that is built, for its children.
    const ContainerDesc* findContainer(std::string_view id) const;
    /// Null for an id that names no asset.
    const BuildData* buildDataOf(std::string_view id) const;
    /// Throws as `requireAssetDesc` does.
    const BuildData& requireBuildData(std::string_view id) const;

    std::shared_ptr<GUITextContainer> takeTextNode(const std::string& textClass, const GUIEntry& entry);
    std::shared_ptr<GUITextContainer> addTextNode(std::shared_ptr<SharedTextDescription> description);

    /// Reads the containers' entries into `_containers`.
    void readEntries(const Xml& structure);
    void readContainer(const Xml& container, Xml& extras);
    /// Sets `holdsAnchors` of every container, once: a popup asks where it opens, and its tree is thousands of entries.
    void findAnchors();
    enum class Visit : std::uint8_t { UNSEEN, ON_THE_WAY, DONE };
    void findAnchorsBelow(std::size_t root, std::vector<Visit>& visits);
    /// Moves the entries' extras to a document parsed again from their text, which keeps no gaps, into `_extras`.
    void compactExtras(const Xml& extras);
    GUIEntry readEntry(const Xml& element, Xml& extras) const;
    std::string whereIs(const GUIEntry& entry) const;
    /// The filters of the entries of text nodes, read once at the textures' scale of the moment into `_textFilters`.
    void readTextFilters();
    Filters textFiltersOf(const Xml& filters) const;

    double _ratio;
    std::vector<std::shared_ptr<SharedTextDescription>> _textDescriptions;
    std::string _source;
    /// By the element of the filters in the entry's extras, at the scale `_textFiltersRatio`; an entry whose filters
    /// cannot be read is left out.
    ByEntry<Filters> _textFilters;
    double _textFiltersRatio = 0;
    /// By the place of the asset in the catalogue.
    std::vector<BuildData> _buildData;
    std::vector<ContainerDesc> _containers;
    /// The elements of the entries' extras, by `GUIEntry::extras`.
    std::vector<Xml> _extras;
    HashIndex<> _containerIndex;
    std::unordered_map<std::string, TextNodes, TextHash, std::equal_to<>> _textPool;
    /// The assets whose nodes are being built, outermost first.
    std::vector<std::string> _underConstruction;
};

}  // namespace ostrel
