/*
 * Runs the interface step from start to end: it reads the texts, compiles the kit and the layouts
 * against them, then writes the sheets, the two documents and the language file.
 */
#include "packager/gui/GUIStep.h"

#include "packager/gui/LayoutCompiler.h"

namespace packager {
namespace {

std::vector<Outline> readLayouts(const Path& folder) {
    std::vector<Outline> files;
    for (const Path& file : listSources(folder, ".layout")) files.push_back(readOutline(file));
    return files;
}

}  // namespace

void packageGUI(const Path& content, Output& output) {
    const Path sources = content / "gui";
    Language language;
    for (const Path& file : listSources(sources / "texts", ".txt")) {
        language.read(platform::readFile(file), file.string());
    }
    // The texts are all read by now, so a key can be looked up whichever file holds it.
    LayoutCompiler compiler(content, language);
    compiler.compile(readLayouts(sources / "kit"), readLayouts(sources / "layouts"));

    // Compiling is what gathers the picture requests, so the gallery can be written only after it.
    compiler.gallery().write(output);
    // The game keeps these two in memory, and indentation would more than double them.
    output.writePackage("globalFiles/GUI_assets.xml", compiler.documents().assets().toString(/*indented=*/false));
    output.writePackage("globalFiles/GUI_structure.xml", compiler.documents().structure().toString(/*indented=*/false));
    output.writePackage("lang/fr/mobile_fr.xml", language.toXliff());
}

}  // namespace packager
