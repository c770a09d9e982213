#include "ostrel/gui/Module.h"

#include "ostrel/gui/TransitionLabel.h"
#include "ostrel/gui/TweenVars.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"

namespace ostrel {
namespace {

/// What drawing a text ahead costs, in characters: its glyphs, and besides them its layout, its filters and its copy
/// onto a page, some eight characters' worth.
std::size_t weightOf(const OstrelTextField& text) {
    constexpr std::size_t EACH_TEXT = 8;
    const std::size_t characters = text.charactersAhead();
    if (characters > 0) return characters + EACH_TEXT;
    return text.isDrawn() ? 0 : 1;
}

/// Those of the states built ahead too, each with its weight.
void collectTexts(DisplayObject& node, std::vector<std::pair<std::weak_ptr<OstrelTextField>, std::size_t>>& texts) {
    if (auto* text = dynamic_cast<OstrelTextField*>(&node)) {
        texts.emplace_back(shared(text), weightOf(*text));
        return;
    }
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
            clearTextsAhead();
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
    clearTextsAhead();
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
        _weightAhead = 0;
        for (const auto& [field, weight] : _textsAhead) _weightAhead += weight;
        return !_textsAhead.empty();
    }
    if (!preparedLabel()) clearTextsAhead();
    drawShareAhead(std::max<std::size_t>(framesLeft, 1));
    return !_textsAhead.empty();
}

// An even share of the weight left in each frame left, so that a large content takes several short frames rather than
// one long one: texts join a frame until its share is reached, a text heavier than a share takes a frame of its own,
// and the last frame draws all that is left.
void Module::drawShareAhead(std::size_t framesLeft) {
    const std::size_t share = (_weightAhead + framesLeft - 1) / framesLeft;
    std::size_t drawn = 0;
    while (!_textsAhead.empty()) {
        const auto [text, weight] = _textsAhead.back();
        if (weight > 0 && drawn > 0 && (drawn >= share || weight > share)) break;
        if (const auto field = text.lock()) field->drawAhead();
        _textsAhead.pop_back();
        drawn += weight;
        _weightAhead -= weight;
    }
}

void Module::clearTextsAhead() {
    _textsAhead.clear();
    _weightAhead = 0;
}

void Module::manualReady() {
    _waitManualReady = false;
    if (_launched) open();
}

void Module::ready() {
    switchLabel(LABEL_INTER);
    setTouchable(true);
}

void Module::stepAfter(platform::Callback<> step) {
    if (!_steps) _steps = std::make_unique<FrameSteps>();
    _steps->then(std::move(step));
}

void Module::close() {
    const auto keepAlive = shared(this);
    if (_steps) _steps->clear();
    if (_isCut || !containsLabel(LABEL_CLOSE)) return hide();
    setTouchable(false);
    if (const auto transition = showTransition(LABEL_CLOSE, getCloseType())) {
        play(*transition, getCloseTween(), &Module::hide);
    } else {
        hide();
    }
}

void Module::destroy() {
    if (_steps) _steps->clear();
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
