#include "platform/display/AnimationClock.h"

#include <algorithm>
#include <utility>

#include "platform/core/Guard.h"

namespace platform {

void AnimationClock::adopt(std::shared_ptr<Animatable> member) {
    Animatable* animatable = member.get();
    join({animatable, Owner(), std::move(member)});
}

void AnimationClock::join(Member member) {
    if (!contains(*member.animatable)) _members.push_back(std::move(member));
}

void AnimationClock::remove(const Animatable& member) {
    const auto place = std::ranges::find_if(
        _members, [&](const Member& each) { return each.animatable == &member && each.isPresent(); });
    if (place == _members.end()) return;
    // Blanked before it is let go: the destructor of an adopted member may come back here.
    const Member leaver = std::exchange(*place, {});
}

void AnimationClock::clear() {
    const auto leavers = std::exchange(_members, std::vector<Member>(_members.size()));
}

bool AnimationClock::contains(const Animatable& member) const {
    return std::ranges::any_of(_members,
                               [&](const Member& each) { return each.animatable == &member && each.isPresent(); });
}

int AnimationClock::size() const {
    return static_cast<int>(std::ranges::count_if(_members, &Member::isPresent));
}

void AnimationClock::advanceTime(double seconds) {
    _elapsedTime += seconds;
    std::erase_if(_members, [](const Member& each) { return !each.isPresent(); });
    const std::size_t joinedBefore = _members.size();
    for (std::size_t index = 0; index < std::min(joinedBefore, _members.size()); ++index) {
        const Member member = _members[index];
        const auto pin = member.owner.pin();
        if (!pin && !member.adopted) continue;
        // One clip whose frame script throws stops none of the others.
        const auto source = [&] { return "animation of " + qualifiedClassName(typeid(*member.animatable)); };
        guard("animation", source, member.owner, [&] { member.animatable->advanceTime(seconds); });
    }
}

}  // namespace platform
