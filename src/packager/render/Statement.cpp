/*
 * Evaluates the words and options of one source line and assembles them into vectors, outlines,
 * transforms and materials. Each number read goes through value, which uses the scope and may draw
 * from the shared random source, so changing the order of reads can change the result. The line,
 * scope and random source are held by reference and must outlive the statement.
 */
#include "packager/render/Statement.h"

#include <set>

namespace packager {

double Statement::value(std::string_view expression) const {
    try {
        return evaluate(expression, _scope, _chance);
    } catch (const Error& mistake) {
        throw _line.error("{}", mistake.what());
    }
}

float Statement::option(std::string_view name, float fallback) const {
    const auto expression = _line.option(name);
    // An absent option evaluates nothing and so draws no chance.
    return expression ? static_cast<float>(value(*expression)) : fallback;
}

Vector Statement::vector(std::size_t index) const {
    return {word(index), word(index + 1), word(index + 2)};
}

std::vector<OutlinePoint> Statement::outline(std::size_t index) const {
    std::vector<OutlinePoint> points;
    // Goes on until there are two points, so a shorter line asks for words past its end; an odd
    // count does so for its last pair.
    for (; index < _line.words.size() || points.size() < 2; index += 2)
        points.push_back({word(index), word(index + 1)});
    return points;
}

Transform Statement::placement() const {
    // One step a line: the order in which chance is drawn must not be left to the compiler.
    Transform result = Transform::translation(_line.words.empty() ? Vector{} : vector(0));
    if (_line.options.empty()) return result;
    result = result * Transform::turn(option("turn", 0));
    result = result * Transform::pitch(option("pitch", 0));
    result = result * Transform::roll(option("roll", 0));
    // The uniform scale multiplies the three single ones: scale 2 with sx 3 gives 6 along x.
    const float scale = option("scale", 1);
    return result * Transform::scaling(Vector{option("sx", 1), option("sy", 1), option("sz", 1)} * scale);
}

Material Statement::finish(Material inherited) const {
    inherited.alpha = option("alpha", inherited.alpha);
    inherited.gloss = option("gloss", inherited.gloss);
    // The inherited flag stands in as 1 or 0, and a glow of 0 switches it off.
    inherited.glows = option("glow", inherited.glows) != 0;
    if (const auto name = _line.option("pattern")) {
        inherited.pattern = findPattern(*name);
        if (!inherited.pattern) throw _line.error("unknown pattern \"{}\"", *name);
    }
    return inherited;
}

bool Statement::isCommonOption(std::string_view name) {
    static const std::set<std::string_view> NAMES{"turn", "pitch", "roll",  "scale", "sx",     "sy",
                                                  "sz",   "alpha", "gloss", "glow",  "pattern"};
    return NAMES.contains(name);
}

}  // namespace packager
