/*
 * Writes the XML of a tiny interface into two strings, one declaring assets and one listing what
 * containers hold, then parses both into the asset manager. The constructor prepares fonts,
 * language and sheet and declares the standard parts. A test may add containers of its own before
 * load, which reads the strings as they are at that moment.
 */
#include "SmallGUI.h"

#include "ostrel/lang/Locale.h"

namespace ostrel {

SmallGUI::SmallGUI() {
    support::registerTestFonts();
    Locale::addNewLang("fr");
    Locale::setDefaultLang("fr");
    // The names match the exports declared below. The quantity of 16 gives the swirl the length of
    // the dialog's transitions.
    writeSheet("gui_1", entry("face/1", 0) + entry("swirl/1", 40, R"(quantity="16")"));
    upload({"gui"});

    declare("Face", "face", "", "");
    declare("Swirl", "swirl", "", "");
    declare("Hit", "face", "type", "hitZone");
    declare(TITLE, "", "", "");

    // The hit zone fixes the button's touch area at 100 by 60 from its origin, whatever its looks
    // contain.
    const std::string hit =
        child("Hit", "hit", "<rectangle><x>0</x><y>0</y><width>100</width><height>60</height></rectangle>");
    for (const char* look : {"Btn_up", "Btn_down", "Btn_disable", "Btn_selected"}) container(look, "", child("Face"));
    container("Btn", BUTTON, child("Btn_disable") + child("Btn_down") + child("Btn_up") + child("Btn_selected") + hit);

    container("Dialog_inter", CONTENT, child("Face") + child(TITLE, "txtTitle") + child("Btn", "btnOk"));
    container("Dialog_open", TRANSITION, child("Swirl"));
    container("Dialog_close", TRANSITION, child("Swirl"));
    container("Dialog", "", child("Dialog_open") + child("Dialog_inter") + child("Dialog_close"));
    // Shares the dialog's content but has no open or close part, so it appears and goes without a
    // clip.
    container("Note", "", child("Dialog_inter"));
}

std::string SmallGUI::child(std::string_view id, std::string_view name, std::string_view more) {
    return fmt::format(R"(<asset id="{}"><name>{}</name>{}</asset>)", id, name, more);
}

// Leaves out the export element when the name is empty, but writes the data pair even with an
// empty key. Arguments go in unescaped, so they must already be valid XML text.
void SmallGUI::declare(std::string_view id, std::string_view exportName, std::string_view key, std::string_view value) {
    _assets += fmt::format("<asset><id>{}</id>{}<datas><data><id>{}</id><value>{}</value></data></datas></asset>", id,
                           exportName.empty() ? "" : fmt::format("<export>{}</export>", exportName), key, value);
}

// Records the container twice under the same id: its class among the assets, its children in the
// structure. The two entries have to agree.
void SmallGUI::container(std::string_view id, std::string_view className, std::string_view children) {
    declare(id, "", "class", className);
    _containers += fmt::format(R"(<asset id="{}"><assets>{}</assets></asset>)", id, children);
}

// The text field's class is the same TITLE that the constructor declared as an asset id, which
// ties the title node to its font and size.
void SmallGUI::load() {
    const std::string structure = fmt::format(
        "<gui><assets>{}</assets><txtfields><txtfield><datas><class>{}</class><name>title</name><defText>Default</"
        "defText>"
        "<font>{}</font><size>20</size><width>200</width><height>40</height></datas></txtfield></txtfields></gui>",
        _containers, TITLE, support::BOLD_FONT);
    GUIAssetsMgr::init(Xml::parse("<xml><assets>" + _assets + "</assets></xml>", "assets.xml"),
                       Xml::parse(structure, "structure.xml"));
    GUIAssetsMgr::getInstance().mallocAssets(nullptr);
}

}  // namespace ostrel
