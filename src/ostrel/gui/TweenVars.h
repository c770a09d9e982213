/// The settings of a transition's tween, and the ways in which a module shows a transition.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/tween/Tween.h"

namespace ostrel {

struct TweenVars : TweenSettings {
    /// On top of the current state child.
    static constexpr std::string_view TYPE_ADDED = "ADDED";
    /// In place of the current state child.
    static constexpr std::string_view TYPE_REPLACE = "REPLACE";
    /// The current state child is itself the transition.
    static constexpr std::string_view TYPE_INTER = "INTER";

    /// Without a duration the tween lasts as long as the transition's clip.
    explicit TweenVars(TweenSettings settings = {}, double seconds = NOT_A_NUMBER)
        : TweenSettings(std::move(settings)), duration(seconds) {
        immediateRender = true;
    }

    double duration;
    std::string type{TYPE_REPLACE};
};

}  // namespace ostrel
