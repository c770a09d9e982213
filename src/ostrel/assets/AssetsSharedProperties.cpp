/*
 * Reads the optional properties of one catalogue element, whether it stands for the whole
 * catalogue, a group or an asset. The constructor runs one parser per field, and each parser looks
 * at a child element of its own and answers empty when that child gives nothing, which leaves the
 * field open to inheritance. A number that is present but unreadable stops the construction with
 * an Error instead of passing for absent.
 */
#include "ostrel/assets/AssetsSharedProperties.h"

#include <cmath>
#include <numbers>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace ostrel {
namespace {

double numberOf(const Xml& element, double fallback) {
    if (!element) return fallback;
    const double number = parseFloat(element.text());
    if (!std::isfinite(number)) throw Error("{}: <{}> holds no number", element.where(), element.name());
    return number;
}

std::optional<LoadingFile> parseFile(const Xml& element, std::string_view name) {
    const Xml file = element.child(name);
    if (file.children().empty()) return std::nullopt;
    return LoadingFile(file.requireChild("name").text(), file.child("path").text(), file.child("version").text(),
                       file.child("domain").text());
}

// The bitmap kind is tried first, so it wins when an element gives both.
std::optional<AssetRender> parseRender(const Xml& element) {
    for (const std::string_view kind : {AssetRender::RENDER_BITMAP, AssetRender::RENDER_VECTO}) {
        if (const Xml choice = element.child(kind)) return AssetRender(kind, choice);
    }
    return std::nullopt;
}

// A negative count is treated as left out, and 0 is kept as a real value.
std::optional<int> parseInstanceCount(const Xml& element) {
    const Xml instance = element.child("instance");
    const int count = instance ? toInt32(parseInt(instance.text())) : -1;
    return count >= 0 ? std::optional(count) : std::nullopt;
}

std::optional<double> parseTemplateAlpha(const Xml& element) {
    const double alpha = numberOf(element.child("template_alpha"), -1);
    return alpha >= 0 ? std::optional(alpha) : std::nullopt;
}

// The presence of the child decides, whatever its text says; locked wins when both are there.
std::optional<InstanceLock> parseLockInstance(const Xml& element) {
    if (element.child(AssetsSharedProperties::LOCKER_LOCKED)) return InstanceLock::Locked;
    if (element.child(AssetsSharedProperties::LOCKER_UNLOCKED)) return InstanceLock::Unlocked;
    return std::nullopt;
}

// When an id occurs twice, the later value replaces the earlier one.
std::map<std::string, std::string, std::less<>> parseDatas(const Xml& element) {
    std::map<std::string, std::string, std::less<>> datas;
    for (const Xml& data : element.child("datas").children("data")) {
        datas[data.requireChild("id").text()] = data.child("value").text();
    }
    return datas;
}

}  // namespace

AssetsSharedProperties::AssetsSharedProperties(const Xml& config)
    : trans(parseTrans(config)),
      file(parseFile(config, "file")),
      templateFile(parseFile(config, "file_template")),
      render(parseRender(config)),
      instanceCount(parseInstanceCount(config)),
      lockInstance(parseLockInstance(config)),
      templateAlpha(parseTemplateAlpha(config)),
      datas(parseDatas(config)) {}

std::optional<Matrix> AssetsSharedProperties::parseTrans(const Xml& element) {
    const Xml transform = element.child("transform");
    if (transform.children().empty()) return std::nullopt;
    const auto read = [&](std::string_view name, double fallback) { return numberOf(transform.child(name), fallback); };
    // The order matters: the scales act along the axes after the turn, and the offset is neither
    // turned nor scaled. With rotation 90, scalex 2, scaley 3 and dx 10, the point (1, 0) turns to
    // (0, 1), scales to (0, 3) and moves to (10, 3).
    return Matrix::rotation(read("rotation", 0) * std::numbers::pi / 180)
        .then(Matrix::scaling(read("scalex", 1), read("scaley", 1)))
        .then(Matrix::translation(read("dx", 0), read("dy", 0)));
}

std::optional<std::string> AssetsSharedProperties::getData(std::string_view key) const {
    const auto found = datas.find(key);
    if (found == datas.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

}  // namespace ostrel
