/*
 * Tests a description against one pattern: the kind of search picks the text, and `cmpStr`
 * compares it whole or in part.
 */
#include "ostrel/assets/PatternAsset.h"

#include <algorithm>

#include "ostrel/assets/AssetDesc.h"
#include "ostrel/assets/AssetGroupDesc.h"

namespace ostrel {

bool PatternAsset::match(const AssetDesc& desc) const {
    switch (_typeFind) {
        case FIND_ON_GROUP:
            return std::ranges::any_of(desc.groups(), [this](const auto* group) { return matchGroup(group); });
        case FIND_ON_ID: return cmpStr(desc.id());
        case FIND_ON_DOMAIN:
        case FIND_ON_FILE: {
            const auto file = desc.file();
            // A description without a file matches no file or domain pattern.
            return file && cmpStr(_typeFind == FIND_ON_FILE ? file->url : file->applicationDomainId);
        }
        case FIND_ON_EXPORT: return cmpStr(desc.exportName().empty() ? desc.exportTemplate() : desc.exportName());
    }
    return false;
}

bool PatternAsset::matchGroup(const AssetGroupDesc* group) const {
    // Climbs through the parents until one matches or none is left, so a pattern for an outer
    // group also selects the assets of its nested groups.
    return group && (cmpStr(group->id()) || matchGroup(group->parent()));
}

// An empty text can match only under MATCH_ALL, with an empty pattern.
bool PatternAsset::cmpStr(std::string_view text) const {
    if (_typeMatch == MATCH_ALL) return text == _find;
    return !text.empty() && text.find(_find) != std::string_view::npos;
}

}  // namespace ostrel
