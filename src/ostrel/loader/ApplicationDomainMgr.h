/// The named domains into which symbol libraries can be loaded.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ostrel/loader/ApplicationDomain.h"
#include "platform/core/Singleton.h"

namespace ostrel {

struct VlemApplicationDomain {
    std::string id;
    ApplicationDomain domain;
};

class ApplicationDomainMgr : public Singleton<ApplicationDomainMgr> {
public:
    /// Made at the first request, as a child of the application's own. Null for the empty id.
    ApplicationDomain createDomain(std::string_view domainId);

    /// Null for an unknown id.
    ApplicationDomain getDomain(std::string_view domainId) const;

    void destroyDomain(std::string_view domainId);

private:
    std::map<std::string, VlemApplicationDomain, std::less<>> _domains;
};

}  // namespace ostrel
