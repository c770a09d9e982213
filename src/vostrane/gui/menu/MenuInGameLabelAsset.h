/// Holds the context menu's state boxes, one at a time.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

// Names the states by the suffixes that `MenuInGame` passes to `switchLabel`. The two groups are
// not interchangeable: after a sub-field state the menu treats the box as a
// `MenuSubFieldStateType`, after a factory state as a `MenuFactoryState`.
class MenuInGameLabelAsset final : public GUILabelContainer {
public:
    static constexpr std::string_view STATE_SUBFIELD_SIMPLE = "_simple";
    static constexpr std::string_view STATE_SUBFIELD_CHOICE = "_choice";
    static constexpr std::string_view STATE_SUBFIELD_EMPTY = "_empty";
    static constexpr std::string_view STATE_SUBFIELD_PROGRESS = "_progress";
    static constexpr std::string_view STATE_SUBFIELD_WAITING = "_waiting";
    static constexpr std::string_view STATE_SUBFIELD_TRANSPORT = "_transport";
    // The three production states are looked up by the factory's kind of product.
    static constexpr std::string_view STATE_FACTORY_PROGRESS_SUGAR = "_sugarProgress";
    static constexpr std::string_view STATE_FACTORY_PROGRESS_E10 = "_E10Progress";
    static constexpr std::string_view STATE_FACTORY_PROGRESS_E85 = "_E85Progress";
    // Both upgrade states need a next level; the player's experience decides between them.
    static constexpr std::string_view STATE_FACTORY_UPGRADE_LOCKED = "_upgradeLocked";
    static constexpr std::string_view STATE_FACTORY_UPGRADE = "_upgrade";

    using GUILabelContainer::GUILabelContainer;

private:
    // Gives the base class the suffixes of the states. A constant added above belongs in this list
    // too.
    LabelList getLabelList() const override {
        return {STATE_SUBFIELD_SIMPLE,        STATE_SUBFIELD_CHOICE,      STATE_SUBFIELD_EMPTY,
                STATE_SUBFIELD_PROGRESS,      STATE_SUBFIELD_WAITING,     STATE_SUBFIELD_TRANSPORT,
                STATE_FACTORY_PROGRESS_SUGAR, STATE_FACTORY_PROGRESS_E10, STATE_FACTORY_PROGRESS_E85,
                STATE_FACTORY_UPGRADE_LOCKED, STATE_FACTORY_UPGRADE};
    }
};

}  // namespace vostrane
