#include "ostrel/gui/Module.h"

#include "ostrel/gui/TransitionLabel.h"
#include "ostrel/gui/TweenVars.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"

namespace ostrel {
namespace {

/// Those of the states built ahead too.
void collectTexts(DisplayObject& node, std::vector<std::weak_ptr<OstrelTextField>>& texts) {
    if (auto* text = dynamic_cast<OstrelTextField*>(&node)) return texts.push_back(shared(text));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const DisplayObjectPtr& child : sprite->children()) collectTexts(*child, texts);
    }
    if (const auto* states = dynamic_cast<const GUILabelContainer*>(&node); states && states->preparedLabel()) {
        collectTexts(*states->preparedLabel(), texts);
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
    stopAhead();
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
        // The content is built anew when the opening ends. Built ahead while the transition plays, with its texts, it
        // leaves that frame only its showing and its data.
        play(*transition, getOpenTween(), &Module::enterContent);
        if (getOpenType() == TweenVars::TYPE_REPLACE) {
            _contentPrepared = false;
            _textsAhead.clear();
            transition->doMeanwhile({this, [this] {
                                         const auto playing = _playing.lock();
                                         return prepareContent(playing ? playing->meanwhileFramesLeft() : 1);
                                     }});
        }
    } else {
        enterContent();
    }
}

void Module::prepareAhead() {
    if (_launched) return;
    _contentPrepared = false;
    _textsAhead.clear();
    // The first frame builds the content.
    _aheadFramesLeft = AHEAD_FRAMES + 1;
    _aheadAsked = EventLoop::getInstance().framesRun();
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &Module::stepAhead);
}

void Module::stepAhead() {
    if (EventLoop::getInstance().framesRun() == _aheadAsked) return;
    if (_launched || _aheadFramesLeft == 0 || !prepareContent(_aheadFramesLeft--)) stopAhead();
}

void Module::stopAhead() {
    _aheadFramesLeft = 0;
    if (auto* loop = findSingleton<EventLoop>())
        loop->removeEventListener(EventLoop::ENTER_FRAME, this, &Module::stepAhead);
}

bool Module::prepareContent(std::size_t framesLeft) {
    if (!std::exchange(_contentPrepared, true)) {
        // Each build that fails here runs again when the opening ends or the data arrives, where its failure is
        // reported and handled.
        try {
            prepareLabel(LABEL_INTER);
        } catch (const std::exception&) {
            return false;
        }
        const auto& content = preparedLabel();
        if (!content) return false;
        try {
            prepareStates(*content);
        } catch (const std::exception&) {
            // As above; the content's own texts are still drawn ahead.
        }
        collectTexts(*content, _textsAhead);
        return !_textsAhead.empty();
    }
    if (!preparedLabel()) _textsAhead.clear();
    // An even share of the texts left in each frame left, so that a large content takes several short frames rather
    // than one long one.
    const std::size_t frames = std::max<std::size_t>(framesLeft, 1);
    const std::size_t share = (_textsAhead.size() + frames - 1) / frames;
    for (std::size_t drawn = 0; drawn < share && !_textsAhead.empty(); ++drawn) {
        if (const auto field = _textsAhead.back().lock()) field->drawAhead();
        _textsAhead.pop_back();
    }
    return !_textsAhead.empty();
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
    stopAhead();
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
