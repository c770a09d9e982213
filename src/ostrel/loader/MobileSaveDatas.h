/// The base of the record that a game keeps on the device.
#pragma once

#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// A subclass reads its fields from the stored document or the template, and writes them back in `save`.
class MobileSaveDatas {
public:
    /// The root of the documents that the record reads and writes, or empty for any. A save template of another root is
    /// an Error that names it: every stored save would be refused at every start.
    static constexpr std::string_view DOCUMENT_ROOT{};

    explicit MobileSaveDatas(Xml document) : _currentSaveFile(std::move(document)) {}
    virtual ~MobileSaveDatas() = default;

    virtual void save() {}

    /// False when the record starts afresh instead of reading the document it was given. The save manager then keeps
    /// a copy of the stored file, which the next save replaces.
    virtual bool acceptsDocument() const { return true; }

protected:
    Xml _currentSaveFile;
};

}  // namespace ostrel
