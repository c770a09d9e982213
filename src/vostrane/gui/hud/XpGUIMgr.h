/// Floats the experience that a work step earns over its sub-field.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class CellDalle;
class XpTween;

class XpGUIMgr final : public Object {
public:
    static constexpr std::string_view LABEL_XP_TEXT = "XpTextHolder";

    /// `container` is the map's layer for the texts.
    void initialize(const std::shared_ptr<Sprite>& container);

    /// Nothing shows on a cell that is clipped out, nor from the last level on.
    void displayXp(const CellDalle& cell, int xp);

    void removeTween(const std::string& id);
    void removeAll();

private:
    void checkLevelState();

    std::weak_ptr<Sprite> _container;
    std::map<std::string, std::shared_ptr<XpTween>> _mapTweens;
    bool _isMax = false;
};

}  // namespace vostrane
