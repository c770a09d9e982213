/// The level, read from a grid of characters.
#pragma once

#include "packager/world/Catalogue.h"

namespace packager {

/// Columns run down to the right on screen and rows down to the left, so the first character is the top corner.
class Town {
public:
    struct Cell {
        int column = 0;
        int row = 0;
        std::string base;
        /// Empty for none.
        std::string decor;
    };

    /// Every id must be in the catalogue.
    Town(const Path& file, const Catalogue& catalogue);

    const std::vector<Cell>& cells() const { return _cells; }

    /// The text of lvlD.xml.
    std::string toXml() const;

private:
    void read(const SourceLine& line);
    void place(int column, int row, const Catalogue& catalogue);
    std::string choose(const std::string& choices, int column, int row) const;
    std::string piece(const SourceLine& legend, int column, int row) const;

    /// A space outside the grid.
    char symbolAt(int column, int row) const;

    int columns() const { return static_cast<int>(_rows.front().word(0).size()); }
    int rows() const { return static_cast<int>(_rows.size()); }

    std::map<char, SourceLine> _legend;
    Outline _rows;
    double _startX = 0;
    double _startY = 0;
    std::vector<Cell> _cells;
};

}  // namespace packager
