/// The base of the state boxes of a factory. Each presents one of its levels: name, picture and speed.
#pragma once

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/gui/menu/MenuInGameState.h"

namespace vostrane {

class CellDalleFactory;
class Factory;
struct ItemDesc;

class MenuFactoryState : public MenuInGameState {
public:
    using MenuInGameState::initialize;
    using MenuInGameState::MenuInGameState;

    void initialize(const std::shared_ptr<CellDalleFactory>& cell);
    void destroy() override;

protected:
    void bindSlots(Slots& slots) override;

    virtual void fill(const Factory& factory) = 0;
    void showLevel(const ItemDesc& level);

    /// As a whole percentage.
    static int speedOf(const ItemDesc& level);

    /// None once the map has gone.
    std::shared_ptr<CellDalleFactory> cell() const { return _cell.lock(); }

private:
    Slot<GUITextContainer> txtTitle;
    Slot<GUIContainer> productBar;
    Slot<GUIContainer> mcItem;

    std::weak_ptr<CellDalleFactory> _cell;
    BorrowedPicture _picture;
};

}  // namespace vostrane
