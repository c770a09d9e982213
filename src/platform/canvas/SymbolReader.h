/// Turns the elements of a symbol library into symbols and fonts. Every error names the file and the line.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/Symbol.h"
#include "platform/core/Files.h"
#include "platform/core/Xml.h"

namespace platform {
class Font;
}

namespace platform::native {

[[noreturn]] void failUnknownElement(const Xml& element);

class SymbolReader {
public:
    /// `folder` holds the files that the library names; empty when it may name none.
    explicit SymbolReader(Path folder) : _folder(std::move(folder)) {}

    Symbol readSymbol(const Xml& element, int depth = 0) const;
    std::shared_ptr<const Font> readFont(const Xml& element) const;

private:
    Symbol::Content readContent(const Xml& element, int depth) const;
    std::string readBytes(const Xml& element) const;
    /// What errors in the data call it: its file, if it has one, and its element.
    static std::string nameOfData(const Xml& element);

    Path _folder;
};

}  // namespace platform::native
