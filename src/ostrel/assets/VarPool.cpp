/*
 * Treats the index of a combination as a number with one digit for each variable, whose base is
 * that variable's length.
 */
#include "ostrel/assets/VarPool.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {

void VarPool::addVar(const AssetVarDesc& variable) {
    // Dividing first keeps the product from overflowing: at 1000 combinations the limit is 100, so
    // a variable with 101 values is refused.
    if (variable.length() > VarValue::MAX_LENGTH / _length) {
        throw Error("the variable {} gives an asset more than {} forms", variable.id(), VarValue::MAX_LENGTH);
    }
    _vars.push_back(&variable);
    _length *= variable.length();
}

Xml VarPool::substituteVars(const Xml& element, int index) const {
    if (_vars.empty()) return element;
    std::string text = element.toString(false);
    for (const auto& [id, value] : getVarValAt(index)) text = replaceAll(text, id, value);
    return Xml::parse(text, element.where());
}

std::vector<std::pair<std::string, std::string>> VarPool::getVarValAt(int index) const {
    std::vector<std::pair<std::string, std::string>> values;
    for (const AssetVarDesc* variable : _vars) {
        // With lengths 2 and 3, index 3 picks value 1 of the first, then 3 / 2 = 1 picks value 1
        // of the second.
        values.emplace_back(variable->id(), variable->getVal(index % variable->length()));
        index /= variable->length();
    }
    return values;
}

}  // namespace ostrel
