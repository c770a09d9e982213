// The server's data files, one at a time: the start either takes them, or refuses them with an Error that names the
// file, and never lets a name through that the package lacks. An input's first line names the file.
#include <set>

#include "fuzz/Target.h"
#include "vostrane/model/Catalogues.h"

namespace fuzz {
namespace {

using namespace vostrane;

using Names = std::set<std::string, std::less<>>;

/// The names that the shipped files give, which the package has, and nothing else.
struct ShippedNames {
    Names popUps;
    Names mapPictures;
    Names interfacePictures;
};

const ShippedNames& shippedNames() {
    static const ShippedNames names = [] {
        ShippedNames found;
        const auto record = [](Names& names) {
            return [&names](std::string_view name) { return names.emplace(name), true; };
        };
        const PackageNames recorder{record(found.popUps), record(found.mapPictures), record(found.interfacePictures)};
        const Value& files = realAnswer()["conf"];
        const auto catalogues = Catalogues::read([&](std::string_view name) -> std::optional<std::string> {
            return files.has(name) ? std::optional(files[name].asText()) : std::nullopt;
        });
        checkCatalogues(*catalogues, Xml::parse(files["success.xml"].asText()), recorder);
        return found;
    }();
    return names;
}

const PackageNames& package() {
    static const PackageNames names{
        .isTutorialPopUp = [](std::string_view name) { return shippedNames().popUps.contains(name); },
        .isMapPicture = [](std::string_view id) { return shippedNames().mapPictures.contains(id); },
        .isInterfacePicture = [](std::string_view id) { return shippedNames().interfacePictures.contains(id); },
    };
    return names;
}

std::vector<std::string> seeds() {
    std::vector<std::string> inputs;
    for (const auto& [name, text] : realAnswer()["conf"].asMap()) inputs.push_back(name + "\n" + text.asText());
    return inputs;
}

bool run(const std::string& input) {
    const std::size_t lineEnd = input.find('\n');
    const std::string file = input.substr(0, lineEnd);
    Value answer = realAnswer();
    if (lineEnd == std::string::npos || !answer["conf"].has(file)) return false;
    Value conf = answer["conf"];
    conf.set(file, input.substr(lineEnd + 1));
    answer.set("conf", conf);
    return startWith(answer, package(), [&](const Error& error) {
        require(std::string_view(error.what()).find(file) != std::string_view::npos,
                "the refusal does not name " + file + ": " + error.what());
    });
}

}  // namespace

Target dataTarget() {
    return {"data", seeds, run};
}

}  // namespace fuzz
