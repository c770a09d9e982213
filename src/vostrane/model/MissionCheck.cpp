/*
 * Copies the server's answer into a MissionCheck, section by section: the run, then stock and
 * factories for each product, then the products, then the field. Everything is gathered in a local
 * value, so a throw on the way leaves the caller with nothing half read.
 */
#include "vostrane/model/MissionCheck.h"

#include <fmt/format.h>

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/FieldMgr.h"

namespace vostrane {

MissionCheck MissionCheck::fromObject(const Value& answer, const Catalogues& catalogues) {
    MissionCheck check;
    const Value& mission = requireMap(answer["mission"], "the checked \"mission\"");
    check.mission.start = requireTime(mission["start"], "the checked mission's \"start\"");
    check.mission.end = requireTime(mission["end"], "the checked mission's \"end\"");

    const Value& factories = requireMap(answer["factories"], "the checked \"factories\"");
    const Value& stock = requireMap(answer["stock"], "the checked \"stock\"");
    for (const Product product : PRODUCTS) {
        const ProductNames& names = namesOf(product);
        const std::string offset = fmt::format("offset_{}", names.key);
        check.mission.offsets[product] = requireNumber(mission[offset], "the checked mission's " + offset);
        check.stock[product] = requireNumber(stock[names.id]["nb"], "a count of the checked \"stock\"");
        // A factory that the answer leaves out keeps its optional empty, which stays distinct from
        // a factory whose queue was sent.
        if (const Value& factory = factories[names.factoryType]; !factory.isNull()) {
            check.factories[product] = FactoryQueue::fromObject(factory);
        }
    }

    // Unlike the sections above, this one may be absent or of another kind: the products then stay
    // empty and nothing is thrown.
    if (const Value& products = answer["products"]; products.isMap()) {
        for (const auto& [id, record] : products.asMap()) {
            check.products[id] = requireNumber(record["nb"], "a count of the checked \"products\"");
        }
    }
    for (const Value& object : FieldMgr::readGrid(answer["field"]["map"], "the checked \"field\"")) {
        check.field.push_back(FieldState::fromObject(object, catalogues.steps));
    }
    return check;
}

}  // namespace vostrane
