/// The interface's own texts, gathered from one file for each screen.
#pragma once

#include <map>
#include <string>

#include "packager/base/Source.h"

namespace packager {

/// A line is `KEY = text`, the key without "IDS_"; lines that begin with "//" are comments.
class Language {
public:
    void read(std::string_view source, std::string_view fileName);
    bool has(const std::string& key) const { return _entries.contains(key); }
    std::string toXliff() const;

private:
    struct Entry {
        std::string text;
        std::string where;
    };

    std::map<std::string, Entry> _entries;
};

}  // namespace packager
