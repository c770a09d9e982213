/// The fonts that texts can name: those that the application registers, and the device's own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Singleton.h"

namespace platform {

class Font;

class FontRegistry : public Singleton<FontRegistry> {
public:
    /// A name holds one font of each style; a later one takes the place of an earlier one.
    void add(std::string_view name, std::shared_ptr<const Font> font);
    void addFile(std::string_view name, const Path& file);

    bool has(std::string_view name) const { return _registered.contains(name); }

    /// The registered font of that name that comes nearest to the style; null for an unknown name.
    std::shared_ptr<const Font> find(std::string_view name, bool bold = false, bool italic = false) const;

    /// The device's best match for the name and the style; null on a device without fonts.
    std::shared_ptr<const Font> deviceFont(std::string_view name, bool bold = false, bool italic = false);

private:
    std::map<std::string, std::vector<std::shared_ptr<const Font>>, std::less<>> _registered;
    std::map<std::tuple<std::string, bool, bool>, std::shared_ptr<const Font>> _deviceFonts;
};

}  // namespace platform
