/// One piece of a variable's value list: a literal, or a range such as "1..3" or "a..c".
#pragma once

#include <cstdint>
#include <string>

#include "ostrel/Namespace.h"

namespace ostrel {

class VarValue {
public:
    /// More values than this, in a range or in the combinations of one asset, can only be a mistake.
    static constexpr int MAX_LENGTH = 100'000;

    /// Throws for a range that lacks an end, runs downwards or is too long.
    explicit VarValue(std::string text);

    int length() const { return _length; }
    std::string getVal(int index) const;

private:
    enum class Kind { Literal, Integers, Characters };

    std::string _value;
    Kind _kind = Kind::Literal;
    std::int64_t _first = 0;
    int _length = 1;
};

}  // namespace ostrel
