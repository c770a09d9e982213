/// Selects descriptions of a catalogue by their id, group, file, code domain or export.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"

namespace ostrel {

class AssetDesc;
class AssetGroupDesc;

class PatternAsset {
public:
    enum Find { FIND_ON_GROUP, FIND_ON_ID, FIND_ON_DOMAIN, FIND_ON_FILE, FIND_ON_EXPORT };
    enum Match { MATCH_ALL, MATCH_SUBSTR };

    explicit PatternAsset(std::string_view find, Find typeFind = FIND_ON_ID, Match typeMatch = MATCH_SUBSTR)
        : _find(find), _typeFind(typeFind), _typeMatch(typeMatch) {}

    bool match(const AssetDesc& desc) const;

private:
    bool matchGroup(const AssetGroupDesc* group) const;
    bool cmpStr(std::string_view text) const;

    std::string _find;
    Find _typeFind;
    Match _typeMatch;
};

using Patterns = std::vector<PatternAsset>;

}  // namespace ostrel
