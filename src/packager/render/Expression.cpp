/*
 * Reads an arithmetic expression from left to right and computes its value on the way, without
 * building a tree. Operators, functions and their precedence come from two tables, and the
 * evaluator's methods call each other for nested parts while they share one view of the text still
 * to be read. Names are looked up through the chain of scopes. A mistake or a result out of range
 * ends the evaluation with an exception.
 */
#include "packager/render/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "packager/render/Space.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace packager {
namespace {

using platform::Error;
using Arguments = const std::vector<double>&;
using Chance = platform::Random&;

constexpr double WHITE = 0xFFFFFF;
// The range just holds every colour; whole() applies it to both signs, and only to the final
// result, not to steps on the way.
constexpr double LARGEST_VALUE = WHITE;

// Blends the three channels one by one, so that none carries into the next. Half way from black to
// white each channel is 127.5, which the added 0.5 rounds to 128: the result is #808080.
double mix(double from, double to, double part) {
    unsigned result = 0;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](double colour) { return platform::toUint32(colour) >> shift & 255; };
        result |= platform::toUint32(std::lerp(channel(from), channel(to), std::clamp(part, 0., 1.)) + 0.5) << shift;
    }
    return result;
}

/// Counts from 0 among the arguments after the first, and wraps around.
double pick(Arguments values, Chance) {
    // "pick(4,a,b,c)" gives 4 % 3 = 1 and so b. The table's minimum of two arguments keeps the
    // divisor above 0.
    return values[1 + platform::toUint32(values[0]) % (values.size() - 1)];
}

struct Function {
    std::size_t leastArguments;
    double (*apply)(Arguments, Chance);
};

// The functions index their arguments without a check and rely on call() to enforce the minimum
// given here; surplus values are ignored by those with fixed places. "digit" counts from the
// right, starting at 0: digit(374,1) is floor(37.4) % 10 = 7.
const std::map<std::string_view, Function> FUNCTIONS{
    {"abs", {1, [](Arguments v, Chance) { return std::abs(v[0]); }}},
    {"floor", {1, [](Arguments v, Chance) { return std::floor(v[0]); }}},
    {"sqrt", {1, [](Arguments v, Chance) { return std::sqrt(v[0]); }}},
    {"sin", {1, [](Arguments v, Chance) { return std::sin(v[0] * RADIANS_PER_DEGREE); }}},
    {"cos", {1, [](Arguments v, Chance) { return std::cos(v[0] * RADIANS_PER_DEGREE); }}},
    {"min", {1, [](Arguments v, Chance) { return std::ranges::min(v); }}},
    {"max", {1, [](Arguments v, Chance) { return std::ranges::max(v); }}},
    {"digit", {2, [](Arguments v, Chance) { return std::fmod(std::floor(v[0] / std::pow(10, v[1])), 10); }}},
    {"pick", {2, pick}},
    {"any", {1, [](Arguments v, Chance chance) { return v[chance.below(static_cast<int>(v.size()))]; }}},
    {"rand", {2, [](Arguments v, Chance chance) { return std::lerp(v[0], v[1], chance.next()); }}},
    {"mix", {3, [](Arguments v, Chance) { return mix(v[0], v[1], v[2]); }}},
    {"darker", {2, [](Arguments v, Chance) { return mix(v[0], 0, v[1]); }}},
    {"lighter", {2, [](Arguments v, Chance) { return mix(v[0], WHITE, v[1]); }}},
};

struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

/// A sign comes before any that it begins with.
constexpr Operator OPERATORS[]{
    {"|", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return std::fmod(a, b); }},
};

// Serves for one expression, since reading uses up the text. Nothing skips spaces, so a blank
// inside an expression makes it unreadable.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, Chance chance)
        : _text(text), _rest(text), _scope(scope), _chance(chance) {}

    double whole() {
        const double value = operation(0);
        // Text left over, such as the second bracket in "(1))", means that reading stopped early.
        if (!_rest.empty()) fail();
        // Written as a negated comparison so that NaN fails too, as in 0/0, along with the
        // infinity of 1/0.
        if (!(std::abs(value) <= LARGEST_VALUE)) throw Error("\"{}\" gives {}", _text, value);
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Error("cannot read \"{}\"", _text); }

    bool take(std::string_view sign) {
        if (!_rest.starts_with(sign)) return false;
        _rest.remove_prefix(sign.size());
        return true;
    }

    // Reads an operand and then all operators that bind more tightly than the outer one. An equal
    // precedence ends the inner call, which groups from the left: in "10-4-3" the call for the
    // right side returns 4 at the second "-", so the result is 3 and not 9. An outer precedence of
    // 0 lets every operator in.
    double operation(int outerPrecedence) {
        double value = operand();
        while (!_rest.empty()) {
            const auto* found =
                std::ranges::find_if(OPERATORS, [&](auto& each) { return _rest.starts_with(each.sign); });
            if (found == std::end(OPERATORS) || found->precedence <= outerPrecedence) break;
            take(found->sign);
            // The right side is always evaluated, also for "&" and "|", so a mistake there is
            // reported whatever the left side is.
            value = found->apply(value, operation(found->precedence));
        }
        return value;
    }

    double operand() {
        // A leading sign takes just the next operand and so binds more tightly than any operator:
        // "!a==b" means "(!a)==b".
        if (take("-")) return -operand();
        if (take("!")) return operand() == 0;
        if (take("#")) return literal<unsigned>(16);
        if (take("(")) {
            const double value = operation(0);
            if (!take(")")) fail();
            return value;
        }
        if (_rest.empty()) fail();
        // A number must begin with a digit: "0.5" is read, but ".5" falls through to the names and
        // fails.
        if (std::isdigit(static_cast<unsigned char>(_rest.front()))) return literal<double>();

        const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
        const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, isNamePart));
        if (name.empty()) fail();
        // The name is a view of the expression's text, not of the part being consumed, so it stays
        // valid after this.
        take(name);
        // Only a bracket directly after the name makes it a function, so a variable may share a
        // function's name.
        return take("(") ? call(name) : variable(name);
    }

    template <class Number>
    double literal(auto... base) {
        Number value{};
        const auto [end, problem] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value, base...);
        if (problem != std::errc()) fail();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    double variable(std::string_view name) const {
        // The innermost scope comes first, so its names hide equal ones further out.
        for (const Scope* scope = &_scope; scope; scope = scope->outer) {
            if (const auto found = scope->values.find(name); found != scope->values.end()) return found->second;
        }
        throw Error("unknown name \"{}\"", name);
    }

    double call(std::string_view name) {
        const auto found = FUNCTIONS.find(name);
        if (found == FUNCTIONS.end()) throw Error("unknown function \"{}\"", name);
        // At least one argument is read, which makes empty brackets fail. A comma is no operator
        // and therefore ends each argument's operation.
        std::vector<double> arguments{operation(0)};
        while (take(",")) arguments.push_back(operation(0));
        if (!take(")")) fail();
        const auto [leastArguments, apply] = found->second;
        if (arguments.size() < leastArguments) throw Error("{} takes {} values", name, leastArguments);
        return apply(arguments, _chance);
    }

    std::string_view _text;
    std::string_view _rest;
    const Scope& _scope;
    Chance _chance;
};

}  // namespace

double evaluate(std::string_view expression, const Scope& scope, platform::Random& chance) {
    return Evaluator(expression, scope, chance).whole();
}

}  // namespace packager
