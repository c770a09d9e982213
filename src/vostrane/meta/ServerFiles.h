/// The data files and language files that come with the answers of "Init" and "Update".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Value.h"
#include "vostrane/model/DataCheck.h"

namespace vostrane {

/// An answer's files, read over those already registered and checked against each other and the package, so that
/// none of them is used, or even registered, before all of them are known to hold together.
class ServerFiles {
public:
    /// Throws an Error that names the file and what in it is wrong.
    static ServerFiles check(const Value& answer, const PackageNames& package);

    /// Puts them in the content registry, over files of the same names, and has the languages read again.
    void registerFiles() const;

    /// The catalogues that the files give.
    const SharedCatalogues& catalogues() const { return _catalogues; }

    /// Whether the text id has a text that is not blank: in the answer's language files, else in those read already.
    bool hasText(std::string_view stringId) const;

private:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    /// Whether each id of the answer's language files has a text that is not blank; the last file holds.
    std::map<std::string, bool, std::less<>> _answerTexts;

    Texts _files;
    Texts _languageFiles;
    std::vector<std::string> _languageIds;
    SharedCatalogues _catalogues;
};

/// Gives the registered parameters, feed posts, items and steps to their singletons. Throws for a malformed file.
void readServerCatalogues();

}  // namespace vostrane
