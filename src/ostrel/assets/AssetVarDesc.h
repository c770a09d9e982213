/// A catalogue variable: an id that stands for each value of a list.
#pragma once

#include <string>
#include <vector>

#include "ostrel/assets/VarValue.h"
#include "platform/core/Xml.h"

namespace ostrel {

class AssetVarDesc {
public:
    explicit AssetVarDesc(const Xml& element);

    const std::string& id() const { return _id; }
    int length() const { return _length; }

    /// Throws outside 0 to `length` - 1.
    std::string getVal(int index) const;

private:
    std::string _id;
    std::vector<VarValue> _values;
    int _length = 0;
};

}  // namespace ostrel
