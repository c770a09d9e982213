/// The flight of one experience text: it springs up, hangs a moment, then rises and fades.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class XpGUIMgr;
class XpSprite;

/// Starts as soon as it is created, and has its manager remove it at the end.
class XpTween final : public Object {
public:
    /// In seconds: the first rise, the pause, the second rise.
    static constexpr double DURATION_STEP_1 = 0.9;
    static constexpr double DURATION_STEP_2 = 0.7;
    static constexpr double DURATION_STEP_3 = 0.7;

    /// In map units: the initial shift and the two rises.
    static constexpr double AMP_STEP_0 = 20;
    static constexpr double AMP_STEP_1 = 25;
    static constexpr double AMP_STEP_2 = 25;

    XpTween(std::shared_ptr<XpSprite> sprite, XpGUIMgr& manager) : _sprite(std::move(sprite)), _manager(manager) {}

    const std::string& id() const { return _id; }

    /// Takes the text off the map and stops.
    void destroy();

private:
    void onCreated() override;

    std::shared_ptr<XpSprite> _sprite;
    XpGUIMgr& _manager;
    std::string _id;
};

}  // namespace vostrane
