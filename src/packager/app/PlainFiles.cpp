/*
 * Copies files unchanged from the content folders into the package and the server's data, keeping
 * their relative paths. XML and JSON are parsed on the way, just to stop the step at a malformed
 * file. The fonts come from the machine's own /usr/share instead, so their packages must be
 * installed.
 */
#include "packager/app/PlainFiles.h"

#include <array>

#include "packager/base/Source.h"
#include "platform/core/Json.h"
#include "platform/core/Xml.h"

namespace packager {
namespace {

// `file` is relative to /usr/share/fonts, and `debianPackage` names the folder in /usr/share/doc
// that holds the licence.
struct Font {
    const char* face;
    const char* file;
    const char* debianPackage;
};

constexpr std::array FONTS{
    Font{"PenumbraSansStdBold", "opentype/cabin/Cabin-Bold.otf", "fonts-cabin"},
    Font{"ArialUnicodeMSRegular", "truetype/open-sans/OpenSans-Regular.ttf", "fonts-open-sans"},
    Font{"LoosieScriptRegular", "opentype/kaushanscript/KaushanScript-Regular.otf", "fonts-kaushanscript"},
};

std::string readChecked(const Path& file) {
    std::string content = platform::readFile(file);
    if (file.extension() == ".xml") platform::Xml::parse(content, file.string());
    if (file.extension() == ".json") platform::parseJson(content, file.string());
    return content;
}

void copyFonts(Output& output) {
    const Path shared = "/usr/share";
    for (const Font& font : FONTS) {
        const Path file = shared / "fonts" / font.file;
        // The name comes from the face and the extension from the source: OpenSans-Regular.ttf
        // becomes fonts/ArialUnicodeMSRegular.ttf.
        output.writePackage(fmt::format("fonts/{}{}", font.face, file.extension().string()), platform::readFile(file));
        output.writePackage(fmt::format("fonts/licences/{}.txt", font.face),
                            platform::readFile(shared / "doc" / font.debianPackage / "copyright"));
    }
}

}  // namespace

void copyPlainFiles(const Path& content, Output& output) {
    for (const Path& file : listSources(content / "package")) {
        output.writePackage(file.lexically_relative(content / "package"), readChecked(file));
    }
    for (const Path& folder : {content / "server", content / "social"}) {
        for (const Path& file : listSources(folder)) {
            // Both folders lose their own name here, so server/a.xml and social/a.xml would
            // collide, and Output throws on the second.
            output.writeServerData(file.lexically_relative(folder), readChecked(file));
        }
    }
    for (const Path& file : listSources(content / "social")) {
        output.writePackage(file.lexically_relative(content), readChecked(file));
    }
    copyFonts(output);
}

}  // namespace packager
