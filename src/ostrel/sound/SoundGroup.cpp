/*
 * Builds a tree of groups in which each one stores only its own level. A change travels down by
 * events: a child hears its parent's UPDATE_VOLUME, sets its own unchanged level again and so
 * sends the event on to its children. The combined level is not stored but worked out by scale
 * when asked for.
 */
#include "ostrel/sound/SoundGroup.h"

#include "ostrel/sound/SoundEvents.h"
#include "ostrel/sound/SoundManager.h"

namespace ostrel {

SoundGroup::SoundGroup(Xml node, const std::shared_ptr<SoundGroup>& parent)
    : _node(std::move(node)), _groupId(_node.name()), _parent(parent), _initPercent(_node.number("volume", 0)) {
    storeVolume(_initPercent / PERCENT);
}

void SoundGroup::onCreated() {
    FadingModule::onCreated();
    if (const auto parent = getGroup()) {
        parent->addEventListener(SoundGroupEvent::STOP, this, &SoundGroup::onStopGroup);
        parent->addEventListener(SoundGroupEvent::UPDATE_VOLUME, this, &SoundGroup::updateVolume);
    }
    // Children need a shared pointer to this group, which a constructor could not give. They
    // register before their parent does, so a group replaces a descendant of the same name in the
    // manager.
    for (const Xml& child : _node.children()) _children.push_back(create<SoundGroup>(child, shared(this)));
    SoundManager::getInstance().addGroup(_groupId, shared(this));
}

void SoundGroup::setDVolume(double volume) {
    storeVolume(volume);
    dispatchEvent(SoundGroupEvent(SoundGroupEvent::UPDATE_VOLUME));
}

double SoundGroup::scale(double volume) const {
    const auto parent = getGroup();
    // With a root at 0.5 and this group at 0.8 below it, a volume of 1 becomes 1 * 0.5 * 0.8 =
    // 0.4.
    return (parent ? parent->scale(volume) : volume) * getDVolume();
}

void SoundGroup::stop() {
    dispatchEvent(SoundGroupEvent(SoundGroupEvent::STOP));
}

void SoundGroup::fadeOut(double speed, double percent, std::optional<double> startPercent) {
    if (getDVolume() <= 0) {
        SoundManager::getInstance().displayError(_groupId, "fadeOut can't apply to a group with volume = 0.");
        return;
    }
    if (startPercent) setVolume(*startPercent);
    startFade(-speed, percent / PERCENT);
}

void SoundGroup::fadeIn(double speed, std::optional<double> percent, std::optional<double> startPercent) {
    // Without a start level, an audible group rises from where it is.
    if (startPercent || getDVolume() <= 0) setVolume(startPercent.value_or(0));
    startFade(speed, percent.value_or(_initPercent) / PERCENT);
}

void SoundGroup::stopEffects() {
    // The level stays where the effect left it, and no completion event is sent.
    unregisterFraming();
    setModeSkip();
}

}  // namespace ostrel
