/// Holds the text that describes the state containers. A generated subclass sets it when it is constructed.
#pragma once

#include <string>

#include "ostrel/Namespace.h"
#include "platform/core/Singleton.h"
#include "platform/core/Xml.h"

namespace ostrel {

class AStateContainersXML {
public:
    static std::string& description() { return singleton<Document>().description; }

    /// Parses the description on the first call only.
    static const Xml& getXML() {
        auto& [description, xml] = singleton<Document>();
        if (!xml) xml = Xml::parse(description, "the description of the state containers");
        return xml;
    }

private:
    struct Document {
        std::string description;
        Xml xml;
    };
};

}  // namespace ostrel
