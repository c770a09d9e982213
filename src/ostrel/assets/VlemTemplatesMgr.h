/// Reads the layout templates of a property list once, and builds fresh copies of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ostrel/assets/TemplateDesc.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class VlemTemplatesMgr : public Singleton<VlemTemplatesMgr> {
public:
    /// The scale of every template built from now on: the asset's units per unit of the file.
    double templateScale() const { return _templateScale; }
    void setTemplateScale(double scale) { _templateScale = scale; }

    /// Adds to the templates known so far; a label that is already known is replaced. The document is not kept.
    void loadTemplates(const Xml& document);

    /// A new container on every call. Throws for an unknown label.
    std::shared_ptr<TemplateDesc> getTemplate(std::string_view label) const;

    void traceTemplates() const;

private:
    double _templateScale = 1;
    std::map<std::string, std::vector<TemplateMarker>, std::less<>> _templatesMap;
    std::string _source = "any loaded template file";
};

}  // namespace ostrel
