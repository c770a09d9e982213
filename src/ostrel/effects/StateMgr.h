/// Turns a native container, whose children are the alternative looks of one element, into a switch.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ostrel/Namespace.h"
#include "ostrel/effects/StateDescription.h"
#include "platform/canvas/Sprite.h"

namespace platform {
class Value;
}

namespace ostrel {

struct StateEvent : Event {
    static constexpr std::string_view ON_CHANGE = "SateEvent.ON_CHANGE";

    explicit StateEvent(std::shared_ptr<native::Sprite> state) : Event(ON_CHANGE), curState(std::move(state)) {}

    std::shared_ptr<native::Sprite> curState;
};

/// A class, by its qualified name.
struct StateClass {
    std::string name;
};

/// A state by index, by name or by class.
using StateKey = std::variant<int, std::string, StateClass>;

/// The key that loaded data gives. Throws for anything but a whole number or a text.
StateKey toStateKey(const Value& value);

/// A state is a child that is a sprite of a class of its own and no NoState, or an entry of the description list.
/// Without a description the topmost child has index 0. A switch adds a new object on top of the container; removing
/// the previous one is up to the listener.
class StateMgr : public EventDispatcher {
public:
    using ChangeListener = Callback<void(StateEvent&)>;

    /// Both empty for an empty index slot.
    struct StateInfo {
        std::string n;
        std::string c;
    };

    static constexpr int RANDOM_STATE = -1;

    static std::optional<StateDescriptionList>& xmlDescriptionList();
    static void traceXMLDescription(std::string_view className);
    static void traceAllXMLDescriptions();

    /// Throws when the container's description names an unknown class or is malformed.
    explicit StateMgr(const std::shared_ptr<native::Sprite>& container, const StateKey& state = 0,
                      const ChangeListener& onChange = {});

    /// False, and nothing changes, when that state is current already or is not registered.
    bool setState(const StateKey& key);
    bool contains(const StateKey& key) const { return getState(key) != nullptr; }
    /// A new object of that state, or null.
    std::shared_ptr<native::Sprite> getStateSprite(const StateKey& key) const;

    void addOnChangeListener(const ChangeListener& onChange);
    void removeOnChangeListener(const Owner& owner) { removeEventListeners(StateEvent::ON_CHANGE, owner); }

    /// Null, and nothing, while no state is current.
    const std::shared_ptr<native::Sprite>& state() const { return _curSp; }
    std::optional<int> index() const;
    /// The index slots, empty ones included.
    int length() const { return static_cast<int>(_statesByD.size()); }
    std::vector<StateInfo> states() const;

    /// Leaves no state current. The object stays in the container.
    void flush();
    void destroy();

    bool hasXMLDescription() const { return findDescription(_containerClass) != nullptr; }
    void traceStateMgr() const;
    void traceMyXmlDescription() const { traceXMLDescription(_containerClass); }

protected:
    struct State {
        int i = 0;
        std::string name;
        std::string spClass;
        bool isFromChild = false;
        std::optional<Matrix> matrix{};
        std::optional<ColorTransform> colorTransform{};
        Filters filters{};
    };

    using StatePtr = std::shared_ptr<const State>;

    StatePtr getState(const StateKey& key) const;

    // These write the format of StateDescription.

    static bool hasMatrix(const Matrix& matrix) { return matrix != Matrix{}; }
    static std::string matrixToDesc(const Matrix& matrix);
    static bool hasColorTransform(const ColorTransform& colors) { return !colors.isIdentity(); }
    static std::string colorTransformToDesc(const ColorTransform& colors);

private:
    using StateTable = std::map<std::string, StatePtr, std::less<>>;

    static const StateDescriptions* findDescription(std::string_view className);
    static std::shared_ptr<native::Sprite> instantiate(const State& state);

    void parseXMLDescription(const StateDescriptions& descriptions);
    void parse(const native::Sprite& container);
    int indexForChild(const std::string& name) const;
    /// A state that bears the name of one already there replaces it in every table.
    void addState(State state);
    void forgetClassOf(const StatePtr& replaced);
    bool isCurrent(const StateKey& key, const State& state) const;

    std::weak_ptr<native::Sprite> _container;
    std::string _containerClass;
    std::vector<StatePtr> _statesByD;
    StateTable _statesByN;
    StateTable _statesByC;
    StatePtr _curState;
    std::shared_ptr<native::Sprite> _curSp;
};

}  // namespace ostrel
