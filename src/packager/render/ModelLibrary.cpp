/*
 * Reads the .model files of a folder into a table of models and one palette shared by them all.
 * Model lines are stored unevaluated, while "let" values are computed at once, so a value can use
 * only names that are already in the palette.
 */
#include "packager/render/ModelLibrary.h"

namespace packager {

ModelLibrary::ModelLibrary(const Path& folder) {
    for (const Path& file : listSources(folder, ".model")) {
        for (SourceLine& line : readOutline(file)) define(std::move(line));
    }
}

const SourceLine* ModelLibrary::find(std::string_view name) const {
    const auto found = _models.find(name);
    return found == _models.end() ? nullptr : &found->second;
}

void ModelLibrary::define(SourceLine line) {
    if (line.keyword == "model") {
        const std::string name = line.word(0);
        // Names are unique across all files; the message gives both places.
        if (const SourceLine* other = find(name)) throw line.error("{} is already defined at {}", name, other->where);
        _models.emplace(name, std::move(line));
        return;
    }
    if (line.keyword != "let") throw line.error("expected \"model\" or \"let\", not \"{}\"", line.keyword);
    // The fixed seed repeats the same random values for each "let" line on every run.
    platform::Random chance(0);
    for (const auto& [name, expression] : line.options) {
        if (_palette.values.contains(name)) throw line.error("{} is already defined", name);
        try {
            _palette.values[name] = evaluate(expression, _palette, chance);
        } catch (const Error& mistake) {
            throw line.error("{}", mistake.what());
        }
    }
}

}  // namespace packager
