/*
 * Gives each distinct picture request a label and an asset while layouts are compiled; write()
 * later paints the frames in parallel and sorts them into one set of sheets for each group.
 */
#include "packager/gui/Gallery.h"

#include "packager/base/Parallel.h"
#include "packager/base/SpriteSheets.h"

namespace packager {

std::string Gallery::add(Request request, const std::string& sheet, const SourceLine& line) {
    const auto [entry, isNew] = _labels.try_emplace({sheet, std::move(request.identity)});
    std::string& label = entry->second;
    // A repeated request gets the first one's label, and its own painters are dropped unused.
    if (!isNew) return label;
    // Uses are counted for each stem, so the second new picture with the stem "button" is
    // "gui-button-2".
    label = fmt::format("gui-{}-{}", request.stem, ++_stemUses[request.stem]);
    _documents.addPicture(label, sheet, line);
    for (Painter& paint : request.frames) _frames.push_back({sheet, label, std::move(paint)});
    return label;
}

void Gallery::write(Output& output) const {
    std::vector<Picture> pictures(_frames.size());
    // Each job fills only its own slot, so the threads need no lock.
    forEachInParallel(_frames.size(), [&](std::size_t index) { pictures[index] = _frames[index].paint(); });

    for (const std::string_view group : GUI_SHEETS) {
        SpriteSheets sheets{std::string(group)};
        if (group == GUI_SHEETS.front()) sheets.add(std::string(HIT_ZONE_ID), Picture::blank(1, 1));
        for (std::size_t index = 0; index < _frames.size(); ++index) {
            // Going through the frames in the order they were added keeps a label's frames in
            // sequence. A frame has one sheet, so its picture is moved out only once.
            if (_frames[index].sheet == group) sheets.add(_frames[index].label, std::move(pictures[index]));
        }
        sheets.write(output);
    }
}

}  // namespace packager
