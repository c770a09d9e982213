/// Runs layout files: their declarations, the parts that they call, their loops and their conditions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "packager/gui/LayoutElements.h"

namespace packager {

class LayoutCompiler {
public:
    LayoutCompiler(const Path& content, const Language& language) : _elements(content, _globals, language) {}

    /// The parts, styles and classes of every file are known to all of them. A `let` outside any other statement is
    /// shared when it stands in the kit, and otherwise holds in its own file only.
    void compile(const std::vector<Outline>& kit, const std::vector<Outline>& layouts);

    const GUIDocuments& documents() const { return _elements.documents(); }
    const Gallery& gallery() const { return _elements.gallery(); }

private:
    struct Part {
        const SourceLine* definition;
        const Variables* fileVariables;
    };

    /// The use of a part that is being run: what its `children` statement stands for.
    struct Call {
        const SourceLine& line;
        const Variables& variables;
        const Call* outer;
    };

    void declare(const Outline& file, Variables& variables);
    void runFile(const Outline& file, const Variables& variables);
    void run(const Outline& lines, const Variables& outer, const LayoutPlace& place, const Call* call);
    void runStatement(const Arguments& arguments, const LayoutPlace& place, const Call* call);
    bool runElement(const Arguments& arguments, const LayoutPlace& place, const Call* call);
    void runLoop(const Arguments& arguments, const LayoutPlace& place, const Call* call);
    void runChildren(const Arguments& arguments, const LayoutPlace& place, const Call* call);
    void runPart(const Arguments& arguments, const LayoutPlace& place, const Call* call);

    Variables _globals;
    LayoutElements _elements;
    std::map<std::string, Part> _parts;
    int _depth = 0;
};

}  // namespace packager
