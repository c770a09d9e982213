/*
 * Runs layout outlines as a small language with variables, conditions, loops and parts that take
 * arguments. compile() first declares the contents of every file, then runs them; run() goes
 * through a block and hands each other statement to runStatement(), which tries the built-in
 * forms, then elements, then parts. A LayoutPlace carries the sheet and offset downwards, and a
 * Call remembers who used a part, so that `children` can run the user's lines.
 */
#include "packager/gui/LayoutCompiler.h"

#include <algorithm>
#include <deque>

namespace packager {
namespace {

constexpr int DEEPEST_PART = 32;
constexpr int LONGEST_LOOP = 1000;
// declare() has dealt with these before anything runs, so runFile() passes over them.
constexpr std::string_view DECLARATIONS[]{"let", "part", "style", "class"};

using Opener = LayoutPlace (LayoutElements::*)(const Arguments&, const LayoutPlace&);
using Leaf = void (LayoutElements::*)(const Arguments&, const LayoutPlace&);

// An opener answers the place in which the lines below it run.
const std::map<std::string_view, Opener> OPENERS{
    {"asset", &LayoutElements::asset},
    {"node", &LayoutElements::node},
    {"state", &LayoutElements::state},
};

// A leaf answers nothing, and so can have no lines below it.
const std::map<std::string_view, Leaf> LEAVES{
    {"use", &LayoutElements::use},   {"picture", &LayoutElements::picture}, {"model", &LayoutElements::model},
    {"text", &LayoutElements::text}, {"hit", &LayoutElements::hit},
};

/// `x` and `$name` are given by position; `w=360` and `$label=` by name, else they take that default.
struct Parameter {
    std::string name;
    bool isText;
    // The default as it was written; it is evaluated only when it is bound.
    std::optional<std::string> fallback;
};

// Words come before options, whatever their order on the line. With the words `button`, `x` and
// `$label=OK`, the option `w=360` and firstWord 1, this gives the number x without a default, the
// text label with "OK" and the number w with 360.
std::vector<Parameter> parametersOf(const SourceLine& line, std::size_t firstWord) {
    std::vector<Parameter> parameters;
    for (std::size_t index = firstWord; index < line.words.size(); ++index) {
        const bool isText = line.words[index].starts_with('$');
        const std::string word = line.words[index].substr(isText ? 1 : 0);
        const std::size_t sign = word.find('=');
        parameters.push_back({word.substr(0, sign), isText});
        if (sign != std::string::npos) parameters.back().fallback = word.substr(sign + 1);
    }
    for (const auto& [name, value] : line.options) parameters.push_back({name, false, value});
    return parameters;
}

// The value is evaluated with the variables of the line that wrote it, which is also the line an
// error names; only the result goes into `target`.
void bind(Variables& target, const Parameter& parameter, const std::string& value, const Arguments& source) {
    if (parameter.isText) {
        target.setText(parameter.name, source.variables.expand(value, source.line.where));
    } else {
        target.setNumber(parameter.name, source.variables.number(value, source.line.where));
    }
}

/// Gives `target` the `name=value` and `$name=text` of a line.
void assign(Variables& target, const Arguments& source) {
    for (const Parameter& parameter : parametersOf(source.line, 0)) {
        if (!parameter.fallback) throw source.line.error("\"{}\" needs a value", parameter.name);
        bind(target, parameter, *parameter.fallback, source);
    }
}

// Parameters without a default take the words of the use in order, and the others are looked up by
// name. Given values are evaluated with the user's variables.
void bindArguments(Variables& target, const SourceLine& definition, const Arguments& use) {
    const std::vector<Parameter> parameters = parametersOf(definition, 1);
    std::size_t position = 0;
    for (const Parameter& parameter : parameters) {
        if (!parameter.fallback) {
            bind(target, parameter, use.line.word(position++), use);
        } else if (const auto given = use.line.option(parameter.name)) {
            bind(target, parameter, *given, use);
        } else {
            // A default belongs to the definition, so it is evaluated there, in a scope that
            // already holds the parameters bound before it.
            bind(target, parameter, *parameter.fallback, {definition, target});
        }
    }
    use.allowWords(position);
    for (const auto& [name, value] : use.line.options) {
        const auto known = std::ranges::find(parameters, name, &Parameter::name);
        // A parameter without a default is refused here as well, because it can be given only by
        // position.
        if (known == parameters.end() || !known->fallback) {
            throw use.line.error("{} has no option \"{}\"", use.line.keyword, name);
        }
    }
}

// Looks at any depth, so a `children` inside a loop or an `if` counts too.
bool takesChildren(const SourceLine& line) {
    return line.keyword == "children" || std::ranges::any_of(line.children, takesChildren);
}

}  // namespace

void LayoutCompiler::compile(const std::vector<Outline>& kit, const std::vector<Outline>& layouts) {
    // Everything is declared before anything runs, so a line can use a part from further down or
    // from a later file.
    for (const Outline& file : kit) declare(file, _globals);
    // Each part keeps a pointer to the variables of its file. A deque does not move its elements
    // when it grows at the end, whereas a vector would leave those pointers dangling.
    std::deque<Variables> fileVariables;
    for (const Outline& file : layouts) declare(file, fileVariables.emplace_back(&_globals));

    for (const Outline& file : kit) runFile(file, _globals);
    for (std::size_t index = 0; index < layouts.size(); ++index) runFile(layouts[index], fileVariables[index]);
    _elements.checkUses();
    // The parts point into the outlines and into fileVariables, which ends with this call.
    _parts.clear();
}

void LayoutCompiler::declare(const Outline& file, Variables& variables) {
    for (const SourceLine& line : file) {
        const Arguments arguments{line, variables};
        if (line.keyword == "let") assign(variables, arguments);
        if (line.keyword == "style") _elements.declareStyle(arguments);
        if (line.keyword == "class") _elements.declareClass(arguments);
        if (line.keyword != "part") continue;
        // Part names are shared by the kit and all layouts, so a name can be declared only once
        // among them.
        const auto [part, isNew] = _parts.try_emplace(line.word(0), Part{&line, &variables});
        if (!isNew)
            throw line.error("the part \"{}\" is already made at {}", part->first, part->second.definition->where);
    }
}

// Only statements that runStatement() knows work at the top of a file; `if` and `else` are handled
// by run() and so belong inside a block.
void LayoutCompiler::runFile(const Outline& file, const Variables& variables) {
    LayoutPlace place;
    for (const SourceLine& line : file) {
        if (line.keyword == "sheet") {
            // The sheet holds for the lines after it, until the next `sheet` or the end of the
            // file.
            place.sheet = line.word(0);
            if (std::ranges::count(GUI_SHEETS, place.sheet) == 0) throw line.error("unknown sheet \"{}\"", place.sheet);
        } else if (std::ranges::count(DECLARATIONS, line.keyword) == 0) {
            runStatement({line, variables}, place, nullptr);
        }
    }
}

void LayoutCompiler::run(const Outline& lines, const Variables& outer, const LayoutPlace& place, const Call* call) {
    // Each block has its own scope: a `let` in it is seen by the lines after it and below them,
    // and is gone when the block ends.
    Variables variables(&outer);
    std::optional<bool> lastCondition;
    for (const SourceLine& line : lines) {
        const Arguments arguments{line, variables};
        // Every line clears the condition, so an `else` counts only directly after its `if`; even
        // a `let` between them makes it a mistake.
        const std::optional<bool> previousCondition = std::exchange(lastCondition, std::nullopt);
        if (line.keyword == "let") {
            assign(variables, arguments);
        } else if (line.keyword == "if") {
            arguments.allowWords(1);
            lastCondition = arguments.number(0) != 0;
            if (*lastCondition) run(line.children, variables, place, call);
        } else if (line.keyword == "else") {
            if (!previousCondition) throw line.error("else follows no if");
            if (!*previousCondition) run(line.children, variables, place, call);
        } else {
            runStatement(arguments, place, call);
        }
    }
}

void LayoutCompiler::runStatement(const Arguments& arguments, const LayoutPlace& place, const Call* call) {
    const SourceLine& line = arguments.line;
    if (line.keyword == "at") {
        arguments.allowWords(2);
        line.allowOptions({});
        LayoutPlace moved = place;
        // Offsets add up: within a place offset by (10, 20), `at 5 5` gives (15, 25).
        moved.offset = place.offset + platform::Point{arguments.number(0), arguments.number(1)};
        run(line.children, arguments.variables, moved, call);
    } else if (line.keyword == "for") {
        runLoop(arguments, place, call);
    } else if (line.keyword == "children") {
        // Parts are tried last, so a part with the name of a built-in statement is never reached.
        runChildren(arguments, place, call);
    } else if (!runElement(arguments, place, call)) {
        runPart(arguments, place, call);
    }
}

// Answers false only when the keyword is no element, which lets the caller try the parts.
bool LayoutCompiler::runElement(const Arguments& arguments, const LayoutPlace& place, const Call* call) {
    const SourceLine& line = arguments.line;
    if (const auto opener = OPENERS.find(line.keyword); opener != OPENERS.end()) {
        run(line.children, arguments.variables, (_elements.*opener->second)(arguments, place), call);
        return true;
    }
    const auto leaf = LEAVES.find(line.keyword);
    if (leaf == LEAVES.end()) return false;
    if (!line.children.empty()) throw line.error("{} takes no lines below it", line.keyword);
    (_elements.*leaf->second)(arguments, place);
    return true;
}

void LayoutCompiler::runLoop(const Arguments& arguments, const LayoutPlace& place, const Call* call) {
    arguments.allowWords(2);
    const double count = arguments.number(1);
    if (count > LONGEST_LOOP) throw arguments.line.error("a loop runs at most {} times", LONGEST_LOOP);
    Variables variables(&arguments.variables);
    // The index starts at 0, so a count of 3 gives 0, 1 and 2. A count of 2.5 also runs three
    // times, and zero or less runs none.
    for (int index = 0; index < count; ++index) {
        variables.setNumber(arguments.word(0), index);
        run(arguments.line.children, variables, place, call);
    }
}

// The lines come from the user of the part, so they see the user's variables plus the values that
// this statement hands them, but not the part's own. They are placed where the part now stands.
void LayoutCompiler::runChildren(const Arguments& arguments, const LayoutPlace& place, const Call* call) {
    if (!call) throw arguments.line.error("children belongs inside a part");
    Variables variables(&call->variables);
    assign(variables, arguments);
    // Passing the outer call lets a `children` among those lines mean the part in which the use
    // itself was written.
    run(call->line.children, variables, place, call->outer);
}

void LayoutCompiler::runPart(const Arguments& arguments, const LayoutPlace& place, const Call* call) {
    const SourceLine& line = arguments.line;
    const auto found = _parts.find(line.keyword);
    if (found == _parts.end()) throw line.error("unknown statement \"{}\"", line.keyword);
    const auto& [definition, fileVariables] = found->second;
    if (!line.children.empty() && !takesChildren(*definition))
        throw line.error("{} takes no lines below it", line.keyword);
    // Counts the parts now running inside one another. Without the limit, a part that uses itself
    // would recurse until the stack ran out.
    if (++_depth > DEEPEST_PART) throw line.error("the part \"{}\" uses itself", line.keyword);

    // The scope rests on the file that defines the part, so the part does not see its user's
    // variables except through its arguments.
    Variables variables(fileVariables);
    bindArguments(variables, *definition, arguments);
    const Call thisCall{line, arguments.variables, call};
    try {
        run(definition->children, variables, place, &thisCall);
    } catch (const Error& mistake) {
        // Each part on the way out adds a line, so the message starts with the mistake and then
        // lists the uses from the innermost to the outermost.
        throw Error("{}\n{}: in this {}", mistake.what(), line.where, line.keyword);
    }
    --_depth;
}

}  // namespace packager
