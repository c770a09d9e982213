/*
 * Splits a variable's text at commas into pieces that may each hold several values, and numbers
 * the values across the pieces in order.
 */
#include "ostrel/assets/AssetVarDesc.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {

AssetVarDesc::AssetVarDesc(const Xml& element) : _id(element.requireChild("id").text()) {
    if (_id.empty()) throw Error("{}: a variable has an empty id", element.where());
    const std::string list = element.requireChild("value").text();
    try {
        for (std::string& piece : split(list, ",")) {
            _length += _values.emplace_back(std::move(piece)).length();
            // The limit is on the sum of the pieces, and reading stops at the one that exceeds it.
            if (_length > VarValue::MAX_LENGTH) throw Error("too many values");
        }
    } catch (const Error& error) {
        throw Error("{}: variable {}: {}", element.where(), _id, error.what());
    }
}

std::string AssetVarDesc::getVal(int index) const {
    // With pieces of 3 and 2 values, index 4 leaves 4 - 3 = 1, the second value of the second
    // piece. A negative index matches no piece and ends in the error.
    int rest = index;
    for (const VarValue& piece : _values) {
        if (rest >= 0 && rest < piece.length()) return piece.getVal(rest);
        rest -= piece.length();
    }
    throw Error("the variable {} has no value number {}", _id, index);
}

}  // namespace ostrel
