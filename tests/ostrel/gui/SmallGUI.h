/// A small GUI on a real sheet: a button, a text, a node with states and two popups.
#pragma once

#include "ostrel/assets/Sheets.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/gui/InteractiveLabel.h"
#include "ostrel/gui/PopUpMgr.h"
#include "ostrel/gui/VlemButton.h"
#include "support/ScreenTest.h"
#include "support/TestFonts.h"

namespace ostrel {

/// Opens and closes with a clip of 16 frames.
class Dialog : public PopUp {};

/// Has no transitions.
class Note final : public PopUp {};

class SmallGUI : public WithSheets<support::ScreenTest> {
public:
    static constexpr std::string_view TITLE = "Title$HELLO$0$0$C$0$0$0$0$0$0";
    static constexpr std::string_view BUTTON = "net.korvel.ostrel.gui.assets.VlemButton";
    static constexpr std::string_view CONTENT = "net.korvel.ostrel.gui.labels.InteractiveLabel";
    static constexpr std::string_view TRANSITION = "net.korvel.ostrel.gui.labels.TransitionLabel";

    SmallGUI();

    /// A child entry; `more` holds its other elements.
    static std::string child(std::string_view id, std::string_view name = {}, std::string_view more = {});

    /// Declares a container. Call `load` once all are declared.
    void container(std::string_view id, std::string_view className, std::string_view children);
    void load();

    template <class T = GUIContainer>
    std::shared_ptr<T> build(const std::string& id) {
        return std::dynamic_pointer_cast<T>(GUIAssetsMgr::getInstance().instanciateAsset(id, createGUINode<T>));
    }

    /// Builds a node and puts it on the stage.
    template <class T = GUIContainer>
    std::shared_ptr<T> place(const std::string& id, Point position = {}) {
        auto node = build<T>(id);
        node->setPosition(position);
        stage().addChild(node);
        return node;
    }

private:
    void declare(std::string_view id, std::string_view exportName, std::string_view key, std::string_view value);

    std::string _assets;
    std::string _containers;
};

}  // namespace ostrel
