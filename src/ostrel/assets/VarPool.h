/// The variables that one asset element uses, and the combinations of their values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ostrel/assets/AssetVarDesc.h"

namespace ostrel {

class VarPool {
public:
    /// The variable must outlive the pool. Throws when the combinations become too many.
    void addVar(const AssetVarDesc& variable);

    /// The number of combinations; 1 without variables.
    int length() const { return _length; }

    /// The element with every variable replaced by its value in that combination. The first variable varies fastest.
    Xml substituteVars(const Xml& element, int index) const;

private:
    std::vector<std::pair<std::string, std::string>> getVarValAt(int index) const;

    std::vector<const AssetVarDesc*> _vars;
    int _length = 1;
};

}  // namespace ostrel
