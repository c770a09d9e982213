/// How the children of a state container tell StateMgr what they are.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/canvas/Sprite.h"

namespace ostrel {

/// A child that is not a state.
class NoState {
public:
    virtual ~NoState() = default;
};

/// A state's object that must be told when it stops being current.
class PersistantState {
public:
    virtual ~PersistantState() = default;
    virtual void destroyState() = 0;
};

/// A child that only the author sees, such as a guide.
class Invisible : public native::Sprite, public NoState {
public:
    Invisible() { setVisible(false); }
};

}  // namespace ostrel
