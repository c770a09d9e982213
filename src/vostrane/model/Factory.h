/// A factory: it turns batches of beets, one after the other, into its product.
#pragma once

#include <optional>
#include <vector>

#include "vostrane/model/Catalogues.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

class GameMgr;

struct BeetBatch {
    ServerTime start = 0;
    double nb = 0;

    bool operator==(const BeetBatch&) const = default;
};

/// What a factory has still to process, and since when.
struct FactoryQueue {
    /// From a record with "from" and "betterave". Throws when it is malformed.
    static FactoryQueue fromObject(const Value& record);
    Value toObject() const;

    ServerTime from = 0;
    std::vector<BeetBatch> batches;

    bool operator==(const FactoryQueue&) const = default;
};

/// The output is not added up tick by tick. It is worked out afresh, from the stored batches, for the window between
/// `from` and now, so that it does not depend on how often it is asked for.
class Factory {
public:
    static constexpr std::string_view TYPE_SUCRE = "factory_sucre";
    static constexpr std::string_view TYPE_E10 = "factory_E10";
    static constexpr std::string_view TYPE_E85 = "factory_E85";

    Factory(Product product, SharedCatalogues catalogues) : _kind(product), _catalogues(std::move(catalogues)) {}

    /// From its element of the profile document. Throws when that is malformed.
    void initialize(const Xml& element);

    /// Takes only the committed product and the window's start.
    void refresh(const Xml& element);
    void writeTo(Xml element) const;

    /// The record that goes with an order.
    Value toObject() const;

    Product kind() const { return _kind; }
    std::string_view type() const { return namesOf(_kind).factoryType; }
    std::string_view getProductType() const { return namesOf(_kind).id; }
    int upgrade() const { return _upgrade; }
    double ratio() const { return _catalogues->factories[_kind].ratio; }
    std::string assetId() const;

    std::optional<ItemDesc> getDescr() const;
    /// Empty at the last level.
    std::optional<ItemDesc> getNextUpgradeDescr() const;

    /// The speed of the current level; 1 when the catalogue gives none.
    double getMalus() const;

    /// Seconds per beet.
    double getDurationProduction() const;

    /// The beets that can be processed between two instants.
    double getMaxBetteraves(double from, double to) const;

    double getProduct() const { return _product + _window.product; }
    std::string getProductTxt() const;
    double getStock(const GameMgr& game) const;

    /// The beets still waiting.
    double getAllBetteraves() const;
    std::string getAllBetteravesTxt() const;
    bool hasBetteraves() const { return getAllBetteraves() > 0; }

    /// Only whole beets are delivered.
    void addBetteraves(ServerTime time, double beets);

    /// Produces up to `to`, and keeps the product's record in step.
    void interpolate(ServerTime to, GameMgr& game);

    /// Whether product and stock together would reach `goal` after `interpolate(to)`.
    bool wouldReach(double goal, ServerTime to, const GameMgr& game) const;

    /// The batches that the last `interpolate` left unprocessed.
    std::vector<BeetBatch> getWaitingBatches() const;

    /// What was processed before `time` stays as it was made; the rest runs at the new level.
    void askUpgrade(int level, ServerTime time, GameMgr& game);
    /// Back at the level below, with what was made left as it is.
    void takeBackUpgrade() { _upgrade = std::max(0, _upgrade - 1); }

    /// When product and stock together reached `goal`, no earlier than the current mission's start; 0 if they have not.
    ServerTime getTimeFinishMission(double goal, const GameMgr& game) const;

    /// Takes back from the committed product what was made after `end`.
    void correct(ServerTime end);

    /// The end of a mission: the product goes, the batches stay.
    void reset(ServerTime from);
    /// Takes the server's queue, the factory as a run left it at its end: batches delivered here since stay.
    void fix(FactoryQueue queue);
    void startMission(ServerTime time) { _queue.from = time; }
    void jumpTime(int seconds);

private:
    /// The outcome of a walk through the batches.
    struct Window {
        ServerTime to = 0;
        double product = 0;
        double beets = 0;
        /// When the factory last worked.
        double end = 0;
        /// Empty before the first walk.
        std::optional<std::vector<BeetBatch>> left;
    };

    Window askProduct(ServerTime to) const;
    std::string itemId(int level) const;

    Product _kind;
    SharedCatalogues _catalogues;
    int _upgrade = 0;
    double _product = 0;
    FactoryQueue _queue;
    Window _window;
};

template <Product Kind>
struct FactoryOf final : Factory {
    explicit FactoryOf(SharedCatalogues catalogues) : Factory(Kind, std::move(catalogues)) {}
};

using FactorySucre = FactoryOf<Product::Sugar>;
using FactoryE10 = FactoryOf<Product::E10>;
using FactoryE85 = FactoryOf<Product::E85>;

}  // namespace vostrane
