/// The names that a line of a layout, or a drawing, can use: numbers (colours among them) and texts.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "packager/base/Source.h"
#include "packager/render/Expression.h"

namespace packager {

/// Mistakes are thrown as Errors that begin with `where`.
class Variables {
public:
    /// Names that are not here are looked up in `outer`, which must outlive this.
    explicit Variables(const Variables* outer = nullptr);

    void setNumber(const std::string& name, double value) { _numbers.values[name] = value; }

    /// As a number, a text counts 1, or 0 when it is empty.
    void setText(const std::string& name, std::string value);

    /// Replaces `$name` and `${name}` by that text, `{w/2}` by that number and `#{darker(red,0.2)}` by that colour.
    std::string expand(std::string_view text, std::string_view where) const;

    double number(std::string_view expression, std::string_view where) const;

private:
    const std::string& text(std::string_view name, std::string_view where) const;

    const Variables* _outer;
    Scope _numbers;
    std::map<std::string, std::string, std::less<>> _texts;
};

/// A line of a layout, read with the variables of its place.
struct Arguments {
    const SourceLine& line;
    const Variables& variables;

    std::string word(std::size_t index) const { return variables.expand(line.word(index), line.where); }
    double number(std::size_t index) const { return variables.number(line.word(index), line.where); }

    /// An instance name; "-" stands for none.
    std::string name(std::size_t index) const;

    /// Empty when the option is not given.
    std::string text(std::string_view option) const;
    std::optional<double> number(std::string_view option) const;

    /// Throws when the line has more values than that.
    void allowWords(std::size_t count) const;
};

/// Six hexadecimal digits.
std::string colourDigits(double colour);

}  // namespace packager
