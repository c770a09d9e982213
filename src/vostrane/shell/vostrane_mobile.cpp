/*
 * Picks a screen tier, registers the fonts and GUI classes, names the preload and resource classes
 * that the framework asks for, and hands over to the engine. The overrides keep no state of their
 * own. Control ends in launchGame, which builds the engine's container and then either starts it
 * with an error at once or lets the outcome of loading the profile choose between a plain start
 * and one with an error.
 */
#include "vostrane/shell/vostrane_mobile.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/UtilsDevice.h"
#include "platform/canvas/FontRegistry.h"
#include "platform/core/Environment.h"
#include "vostrane/gui/all/AllGUIClasses.h"
#include "vostrane/meta/VostraneLocalisationInterpreter.h"
#include "vostrane/shell/MyPreload.h"
#include "vostrane/shell/MyResourceMgr.h"
#include "vostrane/shell/PreloadScreen.h"
#include "vostrane/shell/SessionStart.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {

void vostrane_mobile::setupAspectRatio() {
    // A ratio equal to LD_RATIO stays in the LD tier; only a greater one takes MD.
    if (retainedRatio() > Constants::LD_RATIO) {
        useTier(Constants::MD, Constants::MD_RATIO);
    } else {
        useTier(Constants::LD, Constants::LD_RATIO);
    }
}

void vostrane_mobile::loadEmbeddedAssets() {
    const auto addFont = [](std::string_view face, std::string_view extension) {
        const Path folder = Environment::getInstance().applicationFolder / "fonts";
        // The face is also the file's name: PenumbraSansStdBold with "otf" is read from
        // fonts/PenumbraSansStdBold.otf.
        FontRegistry::getInstance().addFile(face, folder / fmt::format("{}.{}", face, extension));
    };
    addFont(PenumbraSansStdBold, "otf");
    addFont(ArialUnicodeMSRegular, "ttf");
    addFont(LoosieScriptRegular, "otf");
    registerAllGUIClasses();
    iOSLauncher::loadEmbeddedAssets();
}

ClassOf<APreloadScreen> vostrane_mobile::getPreloadScreenClass() const {
    return classOf<PreloadScreen>;
}

ClassOf<iOSPreload> vostrane_mobile::getPreloadClass() const {
    return classOf<MyPreload>;
}

ClassOf<ResourceMgr> vostrane_mobile::getResourceMgrClass() const {
    return classOf<MyResourceMgr>;
}

void vostrane_mobile::launchGame() {
    // Tried while a faulty file still ends the start by name: without its tag table not even an alert can be shown.
    VostraneLocalisationInterpreter::readTable(VlemLoader::getXml("interpret.xml"));

    VostraneGameEngine& engine = VostraneGameEngine::getInstance();
    // Comes before both ways out, since the start with an error needs the container too.
    engine.buildContainer();
    // Without a saved session a device stops here with a connection error, while a desktop goes on
    // to load the profile.
    if (!UtilsDevice::isDestktop() && !engine.session().hasSavedSession()) {
        engine.start(RemoteClientError(RemoteClientError::SESSION_ERROR, ExtendedLocale::text("IDS_CONNECTION_START")));
        return;
    }
    PreloadScreen::getInstance()->setModeLoadingProfile();
    engine.session().loadProfile({&engine, [&engine] { engine.start(); }},
                                 {&engine, [&engine](const RemoteClientError& error) { engine.start(error); }});
}

}  // namespace vostrane
