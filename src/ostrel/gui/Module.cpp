#include "ostrel/gui/Module.h"

#include "ostrel/gui/TransitionLabel.h"
#include "ostrel/gui/TweenVars.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"

namespace ostrel {
namespace {

void drawTextsAhead(DisplayObject& node) {
    if (auto* text = dynamic_cast<OstrelTextField*>(&node)) return text->drawAhead();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const DisplayObjectPtr& child : sprite->children()) drawTextsAhead(*child);
    }
}

}  // namespace

void Module::onBuilt() {
    GUILabelContainer::onBuilt();
    addEventListener(ModuleEvent::DOCLOSE, this, &Module::close);
    _waitManualReady = waitManualReady();
}

void Module::launch() {
    _launched = true;
    if (!_isCut && containsLabel(LABEL_OPEN)) {
        open();
    } else {
        enterContent();
    }
}

void Module::open() {
    const auto transition = showTransition(LABEL_OPEN, getOpenType());
    setTouchable(false);
    if (_waitManualReady) return;
    if (transition) {
        // The content is built anew when the opening ends. Built ahead, in a pass where the transition only waits,
        // it leaves that frame only its showing and its data.
        play(*transition, getOpenTween(), &Module::enterContent);
        if (getOpenType() == TweenVars::TYPE_REPLACE) transition->doMeanwhile({this, &Module::prepareContent});
    } else {
        enterContent();
    }
}

void Module::prepareContent() {
    try {
        prepareLabel(LABEL_INTER);
    } catch (const std::exception&) {
        // The same build runs again when the opening ends, where its failure is reported and handled.
        return;
    }
    // Its texts in the next frame, which has nothing else to do: the frame that shows the content draws only those
    // that its data changes.
    EventLoop::getInstance().post({this, [this, content = std::weak_ptr(preparedLabel())] {
                                       if (const auto prepared = content.lock(); prepared == preparedLabel()) {
                                           drawTextsAhead(*prepared);
                                       }
                                   }});
}

void Module::manualReady() {
    _waitManualReady = false;
    if (_launched) open();
}

void Module::ready() {
    switchLabel(LABEL_INTER);
    setTouchable(true);
}

void Module::close() {
    const auto keepAlive = shared(this);
    if (_isCut || !containsLabel(LABEL_CLOSE)) return hide();
    setTouchable(false);
    if (const auto transition = showTransition(LABEL_CLOSE, getCloseType())) {
        play(*transition, getCloseTween(), &Module::hide);
    } else {
        hide();
    }
}

void Module::destroy() {
    GUILabelContainer::destroy();
    askGC();
}

std::shared_ptr<Tween> Module::getOpenTween() {
    return nullptr;
}

std::shared_ptr<Tween> Module::getCloseTween() {
    return nullptr;
}

std::string_view Module::getOpenType() const {
    return TweenVars::TYPE_REPLACE;
}

std::string_view Module::getCloseType() const {
    return TweenVars::TYPE_REPLACE;
}

std::shared_ptr<TransitionLabel> Module::showTransition(std::string_view suffix, std::string_view type) {
    if (type.empty() || !containsLabel(suffix)) return nullptr;
    if (type != TweenVars::TYPE_ADDED) {
        if (type == TweenVars::TYPE_REPLACE) switchLabel(suffix);
        return labelAs<TransitionLabel>();
    }
    addLabel(suffix);
    auto transition = std::dynamic_pointer_cast<TransitionLabel>(addedLabel());
    if (!transition) throw Error("the state \"{}\" of {} is no TransitionLabel", suffix, describe());
    return transition;
}

void Module::play(TransitionLabel& transition, std::shared_ptr<Tween> tween, void (Module::*onEnd)()) {
    // Only the latest transition counts: a module closed while it opens must not become ready.
    if (const auto earlier = _playing.lock()) earlier->forgetThen();
    _playing = shared(&transition);
    transition.start(std::move(tween), {this, [this, onEnd] { (this->*onEnd)(); }});
}

}  // namespace ostrel
