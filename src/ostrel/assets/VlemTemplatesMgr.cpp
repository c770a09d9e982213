/*
 * Pairs each label with the marker list at the same place in the document, stores the lists by
 * label, and builds a new display tree from the stored data on each request.
 */
#include "ostrel/assets/VlemTemplatesMgr.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace ostrel {

void VlemTemplatesMgr::loadTemplates(const Xml& document) {
    const Xml dict = document.requireChild("dict");
    const auto labels = dict.children("key");
    const auto arrays = dict.children("array");
    // Labels and arrays are matched by index alone, so the counts are compared before anything is
    // stored; a mismatch leaves the known templates as they were.
    if (labels.size() != arrays.size()) {
        throw Error("{}: {} template labels for {} templates", dict.where(), labels.size(), arrays.size());
    }
    for (std::size_t index = 0; index < labels.size(); ++index) {
        std::vector<TemplateMarker> markers;
        for (const Xml& marker : arrays[index].children("dict")) markers.push_back(TemplateMarker::read(marker));
        _templatesMap[labels[index].text()] = std::move(markers);
    }
    // Only the latest document is named in the error for an unknown label, even when several were
    // loaded.
    _source = document.source();
}

std::shared_ptr<TemplateDesc> VlemTemplatesMgr::getTemplate(std::string_view label) const {
    const auto found = _templatesMap.find(label);
    if (found == _templatesMap.end()) throw Error("no template \"{}\" in {}", label, _source);
    auto built = create<TemplateDesc>(found->second, label);
    built->setScale(_templateScale);
    return built;
}

void VlemTemplatesMgr::traceTemplates() const {
    for (const auto& [label, markers] : _templatesMap) log::debug("{}", label);
}

}  // namespace ostrel
