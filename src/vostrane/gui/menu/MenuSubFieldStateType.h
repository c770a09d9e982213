/// The base of the state boxes of a sub-field.
#pragma once

#include "vostrane/gui/menu/MenuInGameState.h"
#include "vostrane/model/FieldDatas.h"

namespace vostrane {

class MenuSubFieldStateType : public MenuInGameState {
public:
    using MenuInGameState::initialize;
    using MenuInGameState::MenuInGameState;

    void initialize(std::shared_ptr<const FieldDatas> field) {
        _field = std::move(field);
        fill();
    }

protected:
    /// Shows `field()`. An override calls its base first.
    virtual void fill() {}
    const FieldDatas& field() const { return *_field; }

private:
    std::shared_ptr<const FieldDatas> _field;
};

/// A box that shows its layout and nothing of the sub-field.
class MenuSubFieldStateNew final : public MenuSubFieldStateType {
public:
    using MenuSubFieldStateType::MenuSubFieldStateType;
};

}  // namespace vostrane
