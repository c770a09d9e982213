/*
 * Turns the town's outline into a list of cells and writes that list as level XML. The constructor
 * takes in all the lines first and only then places cells, row by row from the left, so a row may
 * use a symbol that is defined further down. Each placed cell draws its base and decor from the
 * legend and looks at its neighbours in two ways: at their symbols, to join pieces up, and at the
 * decor of cells already placed, to avoid repeats. The order of placing is therefore part of the
 * result.
 */
#include "packager/world/Town.h"

#include <algorithm>
#include <array>

#include "packager/render/Pattern.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace packager {
namespace {

struct Side {
    int column;
    int row;
    /// The name of the end piece that opens on this side only.
    const char* end;
};

/// In the order of a piece's code: north-east, south-east, south-west, north-west.
constexpr std::array<Side, 4> SIDES{{{0, -1, "end4"}, {1, 0, "end1"}, {0, 1, "end2"}, {-1, 0, "end3"}}};

// Stands at the end of a decor id for the part that depends on the neighbours: "road*" with joins
// to the south-east and north-west becomes "road0101".
constexpr std::string_view PIECE = "*";

void appendPair(platform::Xml element, const char* firstName, double first, const char* secondName, double second) {
    element.append(firstName).setText(fmt::format("{}", first));
    element.append(secondName).setText(fmt::format("{}", second));
}

}  // namespace

Town::Town(const Path& file, const Catalogue& catalogue) {
    for (const SourceLine& line : readOutline(file)) read(line);
    if (_rows.empty()) throw Error("{}: the town has no rows", file.string());
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) place(column, row, catalogue);
    }
}

void Town::read(const SourceLine& line) {
    if (line.keyword == "start") {
        _startX = line.number(0);
        _startY = line.number(1);
    } else if (line.keyword == "symbol") {
        line.allowOptions({"base", "decor", "joins"});
        if (line.word(0).size() != 1) throw line.error("a symbol is one character");
        if (!line.option("base")) throw line.error("a symbol needs a base");
        if (!_legend.emplace(line.word(0).front(), line).second) throw line.error("the symbol is already defined");
    } else if (line.keyword == "row") {
        _rows.push_back(line);
        // The row is stored before the check because `columns()` measures the first stored row;
        // the first row is thus compared with itself and passes.
        if (std::ssize(line.word(0)) != columns()) {
            throw line.error("the row has {} cells, but the first has {}", line.word(0).size(), columns());
        }
    } else {
        throw line.error("expected \"start\", \"symbol\" or \"row\", not \"{}\"", line.keyword);
    }
}

char Town::symbolAt(int column, int row) const {
    return column >= 0 && column < columns() && row >= 0 && row < rows() ? _rows[row].word(0)[column] : ' ';
}

void Town::place(int column, int row, const Catalogue& catalogue) {
    const auto found = _legend.find(symbolAt(column, row));
    if (found == _legend.end()) throw _rows[row].error("unknown symbol \"{}\"", symbolAt(column, row));
    const SourceLine& legend = found->second;
    // Both choices must be made before this cell is added, since `choose` finds the neighbours by
    // their distance from the end of `_cells`.
    Cell cell{column, row, choose(*legend.option("base"), column, row),
              choose(legend.option("decor").value_or(""), column, row)};
    if (cell.decor.ends_with(PIECE)) cell.decor = platform::replaceAll(cell.decor, PIECE, piece(legend, column, row));
    for (const std::string& id : {cell.base, cell.decor}) {
        if (!id.empty() && !catalogue.find(id)) {
            throw _rows[row].error("cell {} needs {}, which is not in the catalogue", column + 1, id);
        }
    }
    _cells.push_back(std::move(cell));
}

/// One of the values of "prefix(a,b,c)", by chance but unlike the decor of the two cells behind.
std::string Town::choose(const std::string& choices, int column, int row) const {
    const std::size_t open = choices.find('(');
    if (open == std::string::npos || !choices.ends_with(')')) return choices;
    const auto values = platform::split(choices.substr(open + 1, choices.size() - open - 2), ",");
    // For "tree(1,2,3)" and a scramble of 0.5, `first` is 1: "tree2" is tried, then "tree3", then
    // "tree1". When all of them repeat a neighbour, the last one tried stays.
    const auto first = static_cast<std::size_t>(scramble(column, row) * static_cast<float>(values.size()));
    std::string id;
    for (std::size_t attempt = 0; attempt < values.size(); ++attempt) {
        id = choices.substr(0, open) + values[(first + attempt) % values.size()];
        // With row * columns + column cells placed so far, the last is the left neighbour and the
        // one `columns()` from the end is the cell above.
        const bool repeats =
            (column > 0 && _cells.back().decor == id) || (row > 0 && _cells[_cells.size() - columns()].decor == id);
        if (!repeats) break;
    }
    return id;
}

std::string Town::piece(const SourceLine& legend, int column, int row) const {
    const std::string joins = legend.option("joins").value_or("");
    std::string code;
    for (const Side& side : SIDES) {
        // Beyond the edge `symbolAt` gives a space, which counts as a join only if "joins" lists a
        // space.
        code += joins.find(symbolAt(column + side.column, row + side.row)) == std::string::npos ? '0' : '1';
    }
    // A piece with a single join becomes an end piece only if the cell opposite that join is a
    // space, as at the edge of the grid. Code "0100" in column 0 opens to column 1 and has nothing
    // at column -1, so it becomes "end1"; with another symbol behind it, it stays "0100".
    if (std::ranges::count(code, '1') != 1) return code;
    const Side& open = SIDES[code.find('1')];
    return symbolAt(column - open.column, row - open.row) == ' ' ? open.end : code;
}

std::string Town::toXml() const {
    platform::Xml level = platform::Xml::create("lvld");
    platform::Xml dimensions = level.append("dim");
    appendPair(dimensions.append("tl"), "i", 0, "j", 0);
    appendPair(dimensions.append("br"), "i", rows() - 1, "j", columns() - 1);
    appendPair(dimensions.append("init"), "x", _startX, "y", _startY);
    platform::Xml list = level.append("cells");
    for (const Cell& cell : _cells) {
        // Rows are counted from the last one up, then the axes are turned by 45 degrees. In a town
        // of 3 rows, column 1 of row 0 has a = 2 and b = 1, hence i = 3 and j = -1; the first cell
        // of the last row is 0, 0.
        const int a = rows() - 1 - cell.row;
        const int b = cell.column;
        platform::Xml element = list.append("cell");
        appendPair(element, "i", a + b, "j", b - a);
        element.append("base").setText(cell.base);
        if (!cell.decor.empty()) element.append("decor").setText(cell.decor);
    }
    return level.toString();
}

}  // namespace packager
