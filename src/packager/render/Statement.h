/// One line of a model, read with the values that are in scope there.
#pragma once

#include <vector>

#include "packager/base/Source.h"
#include "packager/render/Expression.h"
#include "packager/render/Solids.h"

namespace packager {

/// Every mistake found through a statement names its file and line.
class Statement {
public:
    Statement(const SourceLine& line, const Scope& scope, platform::Random& chance)
        : _line(line), _scope(scope), _chance(chance) {}

    const SourceLine& line() const { return _line; }

    double value(std::string_view expression) const;
    float word(std::size_t index) const { return static_cast<float>(value(_line.word(index))); }
    float option(std::string_view name, float fallback) const;

    /// Three words from that one on.
    Vector vector(std::size_t index) const;

    /// All the words from that one on, in pairs.
    std::vector<OutlinePoint> outline(std::size_t index) const;

    /// The position that the first three words give, if any, with the options that turn and scale.
    Transform placement() const;

    /// `inherited` as changed by the line's options.
    Material finish(Material inherited) const;

    /// Whether `placement` or `finish` reads that option.
    static bool isCommonOption(std::string_view name);

private:
    const SourceLine& _line;
    const Scope& _scope;
    platform::Random& _chance;
};

}  // namespace packager
