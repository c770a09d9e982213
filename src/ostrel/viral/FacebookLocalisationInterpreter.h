/// Expands the tags of texts, "#name#" or "#tag:a,b#", through a table that names an operation for each tag.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ostrel/lang/ALocalisationInterpreter.h"
#include "platform/core/Xml.h"

namespace ostrel {

class FacebookMgr;

/// Made by `create`, which reads the table and puts the interpreter in force. A tag that the table lacks, or that
/// would expand to itself, stays as it stands.
class FacebookLocalisationInterpreter : public ALocalisationInterpreter {
public:
    /// Tag name to operation name. A table that is no <tags> of at least one tag is an Error that names its file:
    /// every tag would stay unexpanded.
    static std::map<std::string, std::string> readTable(const Xml& table);

    /// The tag operations see `context` only while this interpreter is the one in force.
    std::string doInterpret(std::string_view sourceId, const Context& context = {}, bool purgeTag = true) override;

    /// `context` is not used: an expansion that `doInterpret` caused keeps that call's context.
    std::string doInterpretText(std::string_view source, const Context& context = {}, bool purgeTag = true) override;

    virtual std::string getGameName() { return {}; }
    virtual std::string getBottomHeader() { return {}; }
    virtual std::string getAppUrl(const Context& /*context*/) { return {}; }
    virtual std::string getLang();
    virtual std::string getAppFBId();

protected:
    using Arguments = std::vector<std::string>;
    using Operation = std::function<std::string(const Arguments&)>;

    void onCreated() override;

    /// The registry name of the tag table.
    virtual std::string getPathDefTagXml() const = 0;
    virtual FacebookMgr* getFacebookMgr() const { return nullptr; }

    /// Offers an operation under the name that the table may give. It takes the tag's Arguments, or nothing.
    /// A subclass adds its own in its constructor.
    template <class Function>
    void addOperation(std::string name, Function function) {
        if constexpr (std::is_invocable_v<Function&>) {
            _operations[std::move(name)] = [function](const Arguments&) { return function(); };
        } else {
            _operations[std::move(name)] = std::move(function);
        }
    }

    /// Throws when there is no operation of that name.
    virtual const Operation& evalFunct(const std::string& name) const;

    const Context& curContext() const { return _context; }

    /// The context when it is a T, else null.
    template <class T>
    const T* contextAs() const {
        return std::any_cast<T>(&_context);
    }

    virtual std::string getPlayerName();

    /// The first name of the FacebookUserPtr given as context.
    virtual std::string getFacebookUserName();
    virtual std::string purgeTag(std::string text) const { return text; }

    FacebookLocalisationInterpreter();

private:
    std::string interprete(std::string text);

    /// Expands the tag that opens at `start`; answers where the scan goes on, or npos for "at the closing mark".
    std::size_t interpretTag(std::string& text, std::size_t start, const std::string& tag);

    std::map<std::string, std::string> _operationOfTag;
    std::map<std::string, Operation> _operations;
    Context _context;
};

}  // namespace ostrel
