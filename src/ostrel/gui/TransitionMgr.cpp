/*
 * Forwards each scheduler pass to the registered transitions; registering and unregistering also
 * sweep out links whose transition has died.
 */
#include "ostrel/gui/TransitionMgr.h"

#include "ostrel/gui/TransitionLabel.h"

namespace ostrel {

void TransitionMgr::registerTransition(TransitionLabel& transition) {
    unregisterTransition(transition);
    _transitions.push_back(shared(&transition));
}

void TransitionMgr::unregisterTransition(const TransitionLabel& transition) {
    std::erase_if(_transitions, [&](const auto& link) { return link.expired() || link.lock().get() == &transition; });
}

void TransitionMgr::doAction() {
    // The end of one transition may start or destroy others.
    for (const auto& link : std::vector(_transitions)) {
        // The copy may still name a transition destroyed earlier in this pass; if something keeps
        // it alive, its Skip mode makes this call do nothing.
        if (const auto transition = link.lock()) transition->doAction();
    }
}

}  // namespace ostrel
