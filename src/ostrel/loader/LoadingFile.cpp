#include "ostrel/loader/LoadingFile.h"

#include "ostrel/loader/ApplicationDomainMgr.h"
#include "ostrel/system/Config.h"

namespace ostrel {

LoadingFile::LoadingFile(std::string_view name, std::string_view path, std::string_view version,
                         std::string_view domainId)
    : url(Config::flag(name) ? Config::text(name) : std::string(name)),
      tagPath(path),
      tagVersion(version),
      applicationDomainId(domainId) {}

Domain LoadingFile::applicationDomain() const {
    if (applicationDomainId.empty()) return ApplicationDomain::current();
    return ApplicationDomainMgr::getInstance().createDomain(applicationDomainId);
}

}  // namespace ostrel
