/// The catalogue of feed posts: builds the post of a code, localised and with its tags expanded.
#pragma once

#include <map>
#include <optional>

#include "ostrel/viral/FacebookLocalisationInterpreter.h"
#include "ostrel/viral/FacebookStream.h"

namespace ostrel {

class FacebookStreamMgr {
public:
    using Context = ALocalisationInterpreter::Context;
    using InterpreterPtr = std::shared_ptr<FacebookLocalisationInterpreter>;

    virtual ~FacebookStreamMgr() = default;

    /// Indexes the catalogue and makes a new interpreter, which is then the one in force.
    void initialize(const Xml& catalogue);

    const InterpreterPtr& getLocInterpreter() const { return _interpreter; }

    /// Nothing, and a line in the log, for a code that the catalogue lacks.
    std::optional<FacebookStream> createStreamFB(std::string_view code, const Context& context = {}) const;
    bool hasStreamForCode(std::string_view code) const { return _attachments.contains(code); }

    std::string getGameName() const { return interpreter().getGameName(); }
    std::string getBottomHeader() const { return interpreter().getBottomHeader(); }
    virtual std::string getUrlApplication(const Context& context = {}) const {
        return interpreter().getAppUrl(context);
    }
    virtual std::optional<std::string> getIcon() const { return std::nullopt; }

protected:
    virtual InterpreterPtr createLocalisationInterpreter() { return nullptr; }
    virtual bool hasDescription() const { return true; }

private:
    FacebookLocalisationInterpreter& interpreter() const;

    InterpreterPtr _interpreter;
    std::map<std::string, Xml, std::less<>> _attachments;
};

}  // namespace ostrel
