/*
 * Registers the states of a container and swaps between them. The constructor reads the loaded
 * descriptions first and the container's children second, files each state by index, name and
 * class, and then selects the first state. setState finds a state through one of these tables,
 * retires the current object, builds a new one from the recorded class and look, adds it to the
 * container and tells the listeners. The container is held weakly, so once it is gone setState
 * just returns false. Descriptions are shared by all switchers and must be loaded before a
 * switcher is built to take part in it.
 */
#include "ostrel/effects/StateMgr.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ostrel/effects/StateMarkers.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/SymbolBuilder.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

namespace ostrel {
namespace {

constexpr std::string_view SEPARATOR = "|";
// Bounds the index table, which addState grows to the highest index, so one large index in the
// data cannot demand a huge table.
constexpr int MAX_INDEX = 10000;

// An empty optional means that no list was loaded, which differs from a loaded list without
// entries.
struct Descriptions {
    std::optional<StateDescriptionList> list;
};

/// The aggregate whose `Count` fields are the numbers of the text.
template <class Aggregate, std::size_t Count>
std::optional<Aggregate> parseNumbers(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const std::vector<std::string> pieces = split(*text, SEPARATOR);
    const auto isNumber = [](const std::string& piece) { return std::isfinite(toNumber(piece)); };
    // Checked before the copy, because the array below has room for exactly Count numbers.
    if (pieces.size() != Count || !std::ranges::all_of(pieces, isNumber)) {
        throw Error("the state transform \"{}\" is not {} numbers", *text, Count);
    }
    std::array<double, Count> numbers{};
    std::ranges::transform(pieces, numbers.begin(), [](const std::string& piece) { return toNumber(piece); });
    // Fills the fields in their declared order, so that order must match the text: "1|0|0|1|5|7"
    // gives a Matrix with a and d 1, tx 5 and ty 7.
    return std::apply([](auto... fields) { return Aggregate{fields...}; }, numbers);
}

std::string joinNumbers(std::initializer_list<double> numbers) {
    std::vector<std::string> pieces;
    for (const double number : numbers) pieces.push_back(toText(number));
    return join(pieces, SEPARATOR);
}

// A child without a class name cannot be a state, since instantiate needs the name to build a new
// object.
bool isState(const native::Node& child) {
    return dynamic_cast<const native::Sprite*>(&child) && !dynamic_cast<const NoState*>(&child) &&
           !child.definitionName().empty();
}

// Accepts null and objects that are not PersistantState: the cast then gives null and nothing is
// called.
void retire(native::Node* object) {
    if (auto* persistant = dynamic_cast<PersistantState*>(object)) persistant->destroyState();
}

}  // namespace

StateKey toStateKey(const Value& value) {
    if (value.isText()) return value.toText();
    // 3.0 becomes index 3, while 3.5 throws. The text "3" remains a name, and -1 passes through as
    // RANDOM_STATE.
    if (value.isNumber() && value.toNumber() == toInt32(value.toNumber())) return toInt32(value.toNumber());
    throw Error("supported data type : int, String, Class = {}", value.toText());
}

std::optional<StateDescriptionList>& StateMgr::xmlDescriptionList() {
    return singleton<Descriptions>().list;
}

// The result points into the shared list, so it must not be kept across a change of that list.
const StateDescriptions* StateMgr::findDescription(std::string_view className) {
    const auto& list = xmlDescriptionList();
    if (!list) return nullptr;
    const auto found = list->find(className);
    return found == list->end() ? nullptr : &found->second;
}

// The order matters. The listener is added first so that it hears of the initial state, and
// descriptions precede children so that a child can take over the index described for its name.
StateMgr::StateMgr(const std::shared_ptr<native::Sprite>& container, const StateKey& state,
                   const ChangeListener& onChange)
    : _container(container) {
    if (!container) throw Error("a state switcher needs a container");
    _containerClass = container->definitionName();
    if (onChange) addOnChangeListener(onChange);
    if (const StateDescriptions* descriptions = findDescription(_containerClass)) parseXMLDescription(*descriptions);
    parse(*container);
    setState(state);
}

void StateMgr::parseXMLDescription(const StateDescriptions& descriptions) {
    for (const auto& [name, description] : descriptions) {
        if (!native::Domain::application()->hasDefinition(description.myclass)) {
            throw Error("unknown class \"{}\" for the state \"{}\" of {}", description.myclass, name, _containerClass);
        }
        if (description.index < 0 || description.index > MAX_INDEX) {
            throw Error("the state \"{}\" of {} cannot have the index {}", name, _containerClass, description.index);
        }
        addState({.i = description.index,
                  .name = name,
                  .spClass = description.myclass,
                  .matrix = parseNumbers<Matrix, 6>(description.transform_matrix),
                  .colorTransform = parseNumbers<ColorTransform, 8>(description.transform_colorTransform)});
    }
}

void StateMgr::parse(const native::Sprite& container) {
    // A copy, because a child may leave when it is retired.
    const std::vector topmostFirst(container.children().rbegin(), container.children().rend());
    for (const auto& child : topmostFirst) {
        if (!isState(*child)) continue;
        addState({.i = indexForChild(child->name()),
                  .name = child->name(),
                  .spClass = child->definitionName(),
                  .isFromChild = true,
                  .matrix = child->matrix(),
                  .colorTransform = child->colorTransform(),
                  .filters = child->filters()});
        // Retired only after its look is recorded, as destroyState may alter it. The child serves
        // as a model: a switch to its state builds a new object.
        retire(child.get());
    }
}

// A child keeps the index of a state with its name; otherwise it takes the first empty slot, or a
// new one at the end. With descriptions at 0 and 2, the first unnamed-in-the-list child gets 1 and
// the next gets 3.
int StateMgr::indexForChild(const std::string& name) const {
    if (const StatePtr namesake = getState(name)) return namesake->i;
    if (hasXMLDescription()) {
        log::debug(
            "StateMgr.parse encore un etat : {} dans {} surement un filtre ou une classe virtuelle, checker le xml",
            name, _containerClass);
    }
    return static_cast<int>(std::ranges::find(_statesByD, StatePtr()) - _statesByD.begin());
}

void StateMgr::addState(State state) {
    const auto added = std::make_shared<const State>(std::move(state));
    // Must run while the name table still holds the old state. The old index slot needs no
    // clearing, because indexForChild gives a namesake the same index.
    if (const StatePtr replaced = getState(added->name)) forgetClassOf(replaced);
    _statesByD.resize(std::max(length(), added->i + 1));
    _statesByD[added->i] = added;
    _statesByN[added->name] = added;
    // When several states have one class, the class leads to the one added last.
    _statesByC[native::dottedName(added->spClass)] = added;
}

void StateMgr::forgetClassOf(const StatePtr& replaced) {
    const std::string key = native::dottedName(replaced->spClass);
    const auto found = _statesByC.find(key);
    // The class may already lead to another state, which then keeps it.
    if (found == _statesByC.end() || found->second != replaced) return;
    _statesByC.erase(found);
    // The class goes to another state of it, if any is left.
    for (const auto& [name, state] : _statesByN) {
        if (state != replaced && native::dottedName(state->spClass) == key) _statesByC[key] = state;
    }
}

StateMgr::StatePtr StateMgr::getState(const StateKey& key) const {
    // RANDOM_STATE has no meaning here; like any index out of range it finds nothing, so contains
    // and getStateSprite do not accept it.
    if (const int* index = std::get_if<int>(&key))
        return *index >= 0 && *index < length() ? _statesByD[*index] : nullptr;
    const auto find = [](const StateTable& table, const std::string& name) {
        const auto found = table.find(name);
        return found == table.end() ? nullptr : found->second;
    };
    if (const auto* name = std::get_if<std::string>(&key)) return find(_statesByN, *name);
    // Stored and requested class names both pass through dottedName, so they are compared in one
    // form.
    return find(_statesByC, native::dottedName(std::get<StateClass>(key).name));
}

// Compares by the kind of key. If "a" and "b" share a class and "a" is current, a request for that
// class counts as met even when the table leads to "b".
bool StateMgr::isCurrent(const StateKey& key, const State& state) const {
    if (!_curState) return false;
    if (std::holds_alternative<int>(key)) return _curState->i == state.i;
    if (std::holds_alternative<std::string>(key)) return _curState->name == state.name;
    return native::dottedName(_curState->spClass) == native::dottedName(state.spClass);
}

bool StateMgr::setState(const StateKey& key) {
    const auto container = _container.lock();
    if (!container || _statesByD.empty()) return false;
    const int* index = std::get_if<int>(&key);
    // With four slots a draw of 0.5 gives 1.5, rounded to index 2. The draw may hit an empty slot
    // or the current state, and then nothing changes.
    const StatePtr next = index && *index == RANDOM_STATE
                              ? getState(toInt32(roundHalfUp(Random::getInstance().next() * (length() - 1))))
                              : getState(key);
    if (!next || isCurrent(key, *next)) return false;

    // The old object is retired before the new one is built. If instantiate throws, no state is
    // current afterwards.
    flush();
    const auto object = instantiate(*next);
    container->addChild(object);
    // Recorded before the event goes out, so a listener that asks for state() or index() gets the
    // new values.
    _curState = next;
    _curSp = object;
    dispatchEvent(StateEvent(object));
    return true;
}

std::shared_ptr<native::Sprite> StateMgr::getStateSprite(const StateKey& key) const {
    const StatePtr state = getState(key);
    return state ? instantiate(*state) : nullptr;
}

std::shared_ptr<native::Sprite> StateMgr::instantiate(const State& state) {
    const ApplicationDomain domain = VlemLoader::getValidDomain(state.spClass);
    if (!domain) throw Error("unknown class \"{}\" for the state \"{}\"", state.spClass, state.name);
    auto object = domain->instantiate<native::Sprite>(state.spClass);
    // Where a description gives no transform, the new object keeps the one its class sets up.
    // Filters are replaced in any case.
    if (state.matrix) object->setMatrix(*state.matrix);
    if (state.colorTransform) object->setColorTransform(*state.colorTransform);
    object->setFilters(state.filters);
    object->setName(state.name);
    return object;
}

void StateMgr::addOnChangeListener(const ChangeListener& onChange) {
    // Registered under the callback's own owner, which is the handle that removeOnChangeListener
    // takes.
    addEventListener(StateEvent::ON_CHANGE, onChange.owner(), [onChange](StateEvent& event) { onChange(event); });
}

std::optional<int> StateMgr::index() const {
    return _curState ? std::optional(_curState->i) : std::nullopt;
}

std::vector<StateMgr::StateInfo> StateMgr::states() const {
    std::vector<StateInfo> list;
    // Empty slots are kept as blank entries so that a position in the list equals the state's
    // index.
    for (const StatePtr& state : _statesByD)
        list.push_back(state ? StateInfo{state->name, state->spClass} : StateInfo{});
    return list;
}

void StateMgr::flush() {
    _curState.reset();
    // The member is emptied before destroyState runs, so a call back into this switcher finds no
    // current state. The exchanged pointer keeps the object alive until the call is over.
    retire(std::exchange(_curSp, nullptr).get());
}

// Drops the references without calling destroyState, which is left to flush. From here on setState
// returns false.
void StateMgr::destroy() {
    _statesByD.clear();
    _statesByN.clear();
    _statesByC.clear();
    _container.reset();
    _curState.reset();
    _curSp.reset();
}

// The order of the numbers must stay that of the Matrix fields, since parseNumbers reads them back
// by position.
std::string StateMgr::matrixToDesc(const Matrix& matrix) {
    return joinNumbers({matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty});
}

std::string StateMgr::colorTransformToDesc(const ColorTransform& colors) {
    return joinNumbers({colors.redMultiplier, colors.greenMultiplier, colors.blueMultiplier, colors.alphaMultiplier,
                        colors.redOffset, colors.greenOffset, colors.blueOffset, colors.alphaOffset});
}

void StateMgr::traceStateMgr() const {
    const auto container = _container.lock();
    log::debug("StateMgr::traceStateMgr {} - {}", container ? container->name() : "null", _containerClass);
    for (const StatePtr& state : _statesByD) {
        if (!state) continue;
        log::debug("State.traceState {} - {} - {} - t?{} - f?{} - tm?{} - tct?{}", state->i, state->name,
                   state->spClass, state->isFromChild, state->filters.size(),
                   state->matrix ? matrixToDesc(*state->matrix) : "null",
                   state->colorTransform ? colorTransformToDesc(*state->colorTransform) : "null");
    }
}

void StateMgr::traceXMLDescription(std::string_view className) {
    if (!xmlDescriptionList()) return log::debug("StateMgr::traceXmlDescription no xml description loaded");
    const StateDescriptions* descriptions = findDescription(className);
    if (!descriptions) return log::debug("StateMgr::traceXmlDescription no description for {}", className);
    log::debug("State Container : {}", className);
    for (const auto& [name, state] : *descriptions) {
        log::debug("\tState : {}", name);
        log::debug("\t\tmyclass : {}", state.myclass);
        log::debug("\t\tindex : {}", state.index);
        if (state.transform_matrix) log::debug("\t\ttransform_matrix : {}", *state.transform_matrix);
        if (state.transform_colorTransform) {
            log::debug("\t\ttransform_colorTransform : {}", *state.transform_colorTransform);
        }
    }
}

void StateMgr::traceAllXMLDescriptions() {
    // With no list loaded, the empty name merely leads to the message that says so.
    if (!xmlDescriptionList()) return traceXMLDescription({});
    for (const auto& [className, descriptions] : *xmlDescriptionList()) traceXMLDescription(className);
}

}  // namespace ostrel
