/// The named domains into which modules can be loaded.
#pragma once

#include "ostrel/loader/ApplicationDomain.h"
#include "platform/core/Singleton.h"

namespace ostrel {

struct VlemApplicationDomain {
    std::string id;
    Domain domain;
};

class ApplicationDomainMgr : public Singleton<ApplicationDomainMgr> {
public:
    /// Made at the first request, as a child of the application's own. Null for the empty id.
    Domain createDomain(std::string_view domainId);

    /// Null for an unknown id.
    Domain getDomain(std::string_view domainId) const;

    void destroyDomain(std::string_view domainId);

private:
    std::map<std::string, VlemApplicationDomain, std::less<>> _domains;
};

}  // namespace ostrel
