/// A file to load: its name, its tags and the domain that is to receive it.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/loader/ApplicationDomain.h"

namespace ostrel {

/// Empty texts stand for no tag and no domain.
struct LoadingFile {
    /// A name that is also a setting with a value stands for that value.
    explicit LoadingFile(std::string_view name, std::string_view path = {}, std::string_view version = {},
                         std::string_view domainId = {});

    /// The named domain, made on first use, or else the application's own.
    ApplicationDomain applicationDomain() const;

    std::string toString() const { return url + ":" + tagPath + ":" + applicationDomainId; }

    std::string url;
    std::string tagPath;
    std::string tagVersion;
    std::string applicationDomainId;
};

}  // namespace ostrel
