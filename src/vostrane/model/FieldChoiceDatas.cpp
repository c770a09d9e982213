/*
 * Converts an order's choice between its record and three texts; empty texts get no key, so a
 * choice with nothing picked becomes an empty map.
 */
#include "vostrane/model/FieldChoiceDatas.h"

namespace vostrane {

FieldChoiceDatas FieldChoiceDatas::fromObject(const Value& object) {
    return {object["semence"].toText(), object["engrais"].toText(), object["factoryTarget"].toText()};
}

Value FieldChoiceDatas::toObject() const {
    Value object = Value::map();
    if (!engrais.empty()) object.set("engrais", engrais);
    if (!semence.empty()) object.set("semence", semence);
    if (!factoryTarget.empty()) object.set("factoryTarget", factoryTarget);
    return object;
}

}  // namespace vostrane
