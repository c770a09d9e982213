/// The base of what expands the tags of localised texts.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Object.h"

namespace ostrel {

/// Made by `create`. The interpreter made last is the one in force, and lives at least as long as that.
class ALocalisationInterpreter : public Object {
public:
    /// What the tag operations read: any record, or nothing.
    using Context = std::any;

    /// The interpreter in force, or null.
    static std::shared_ptr<ALocalisationInterpreter> getInstance();

    /// Destroys the interpreter in force and leaves none.
    static void destroyCurrent();

    /// The text of a string id, and a given text, with their tags expanded. The base answers the empty text.
    virtual std::string doInterpret(std::string_view sourceId, const Context& context = {}, bool purgeTag = true);
    virtual std::string doInterpretText(std::string_view source, const Context& context = {}, bool purgeTag = true);

    virtual void destroy() {}

protected:
    /// Puts this interpreter in force.
    void onCreated() override;
};

}  // namespace ostrel
