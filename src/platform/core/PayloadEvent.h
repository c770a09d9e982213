/// An event that carries one payload, `datas`, beside its type.
#pragma once

#include <string_view>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace platform {

/// The payload is a dynamic Value unless the sender's events carry something typed. A sender's event class derives
/// from it and adds its type constants.
template <class Payload = Value>
class PayloadEvent : public Event {
public:
    explicit PayloadEvent(std::string_view type, Payload payload = {}) : Event(type), datas(std::move(payload)) {}

    Payload datas;
};

}  // namespace platform
