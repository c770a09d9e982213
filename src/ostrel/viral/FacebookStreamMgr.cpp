/*
 * Turns catalogue entries into feed posts. initialize() files the entries by code and asks a
 * virtual factory for the interpreter; createStreamFB() then expands an entry's texts anew at each
 * call, with the caller's context for its addresses. Nothing can be expanded until initialize()
 * has run in a class whose factory supplies an interpreter.
 */
#include "ostrel/viral/FacebookStreamMgr.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace ostrel {

void FacebookStreamMgr::initialize(const Xml& catalogue) {
    _attachments.clear();
    for (const Xml& attachment : catalogue.select("attachments/attachment")) {
        // Of two entries with the same code, the later one stays.
        _attachments[attachment.child("code").text()] = attachment;
    }
    _interpreter = createLocalisationInterpreter();
}

std::optional<FacebookStream> FacebookStreamMgr::createStreamFB(std::string_view code, const Context& context) const {
    const auto found = _attachments.find(code);
    if (found == _attachments.end()) {
        log::error("FacebookStreamMgr::createStreamFB::the catalogue has no post \"{}\"", code);
        return std::nullopt;
    }
    const auto field = [&attachment = found->second](std::string_view name) { return attachment.child(name).text(); };
    // This throws when there is no interpreter, but an unknown code has already returned nothing
    // by then.
    auto& texts = interpreter();

    FacebookStream::Content post{.code = std::string(code), .attachmentType = field("attachmentType")};
    post.isFeedAnim = post.attachmentType == "interactive";
    if (post.isFeedAnim) {
        // In an interactive post this field holds the link, not a picture, and the title,
        // description and caption stay empty.
        post.attachmentLink = texts.doInterpretText(field("attachmentSrc"), context);
        return FacebookStream(std::move(post));
    }
    post.attachmentTitle = texts.doInterpret(field("attachmentName"));
    post.attachmentDescription = texts.doInterpret(field("attachmentDescription"));
    post.caption = texts.doInterpret(field("attachmentCaption"));
    if (post.caption.empty()) post.caption = texts.doInterpretText("#game#");
    post.attachmentSrc = texts.doInterpretText(field("attachmentSrc"), context);
    post.attachmentLink = texts.doInterpretText("#appurl#");
    post.media = texts.doInterpretText(field("attachmentMedia"));
    post.ref = field("track");
    return FacebookStream(std::move(post));
}

FacebookLocalisationInterpreter& FacebookStreamMgr::interpreter() const {
    if (!_interpreter) throw Error("FacebookStreamMgr: there is no text-tag interpreter");
    return *_interpreter;
}

}  // namespace ostrel
