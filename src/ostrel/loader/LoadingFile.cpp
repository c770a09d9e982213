/*
 * Resolves a file's name through Config once, at construction, but its domain at each call, so a
 * setting that changes later leaves url as it was.
 */
#include "ostrel/loader/LoadingFile.h"

#include "ostrel/loader/ApplicationDomainMgr.h"
#include "ostrel/system/Config.h"
#include "platform/canvas/Domain.h"

namespace ostrel {

LoadingFile::LoadingFile(std::string_view name, std::string_view path, std::string_view version,
                         std::string_view domainId)
    : url(Config::flag(name) ? Config::text(name) : std::string(name)),
      tagPath(path),
      tagVersion(version),
      applicationDomainId(domainId) {}

ApplicationDomain LoadingFile::applicationDomain() const {
    // The empty id bypasses the manager, so no domain is created for it.
    if (applicationDomainId.empty()) return native::Domain::application();
    return ApplicationDomainMgr::getInstance().createDomain(applicationDomainId);
}

}  // namespace ostrel
