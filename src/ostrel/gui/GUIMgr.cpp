/*
 * Generates the GUI documents in steps driven by events: create starts loading the symbol
 * libraries, their completion calls launch, and generate then runs once for each requested frame.
 * _curInd carries the position from frame to frame, and the writer lives until the last group is
 * described. The result is then exported or announced.
 */
#include "ostrel/gui/GUIMgr.h"

#include "ostrel/gui/GUIEvents.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/tools/GUIDescriptionWriter.h"
#include "ostrel/tools/GUITemplates.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Zip.h"
#include "platform/services/SaveDialog.h"

namespace ostrel {

void GUIMgr::create(const Xml& assets, GUICreationOptions options) {
    // Cancels a step still waiting from an earlier run, which would otherwise use the new writer
    // before its libraries are loaded.
    EventLoop::getInstance().removeEventListener(EventLoop::ENTER_FRAME, this, &GUIMgr::generate);
    registerGUITemplates();
    _options = std::move(options);
    _writer = std::make_shared<GUIDescriptionWriter>(_options.ratio);
    _curInd = 0;
    init(_writer->structure(), assets);

    _loader = platform::create<VlemLoader>();
    for (const Xml& group : _assets.descendants("group")) {
        const Xml file = group.child("file");
        const std::string name = file.child("name").text();
        // A group without a file name loads nothing, but generate still describes it.
        if (!name.empty()) _loader->addDisplayFile(name, file.child("tag").text());
    }
    _loader->addEventListener(VlemLoaderEvent::COMPLETE, this, &GUIMgr::launch);
    _loader->addEventListener(VlemLoaderEvent::ERROR, this, [](VlemLoaderEvent& event) {
        throw Error("cannot load the symbol library \"{}\": {}", event.description, event.reason);
    });
    _loader->load();
}

void GUIMgr::launch() {
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &GUIMgr::generate);
}

void GUIMgr::generate() {
    // Each step asks for the next one, so that an error ends the run.
    EventLoop::getInstance().removeEventListener(EventLoop::ENTER_FRAME, this, &GUIMgr::generate);
    // Three groups take three frames, and the fourth call finishes the run.
    if (const std::vector<Xml> groups = _assets.descendants("group"); _curInd < groups.size()) {
        _writer->describeGroup(groups[_curInd++]);
        return launch();
    }
    // The member is already null while finish runs; the temporary pointer keeps the writer alive
    // until it returns.
    std::exchange(_writer, nullptr)->finish();
    if (_options.exportAfterCreation) {
        exportDescription();
    } else {
        dispatchEvent(GUIMgrEvent(GUIMgrEvent::CREATION_COMPLETE));
    }
}

void GUIMgr::exportDescription() {
    if (!_structure || !_assets) throw Error("there is no GUI description to export");
    SaveDialog& dialog = SaveDialog::getInstance();
    if (_options.zipFiles) {
        const std::string archive =
            writeZip({{_options.structureName, _structure.toString()}, {_options.assetsName, _assets.toString()}});
        dialog.save(_options.zipName, archive, nullptr);
    } else {
        // The second document is offered from the callback of the first save, not together with
        // it.
        dialog.save(_options.structureName, _structure.toString(), {this, &GUIMgr::onStructureExported});
    }
}

void GUIMgr::onStructureExported() {
    SaveDialog::getInstance().save(_options.assetsName, _assets.toString(), nullptr);
}

}  // namespace ostrel
