#include "platform/core/Singleton.h"

#include <vector>

#include "platform/core/Error.h"

namespace platform {
namespace {

struct Entry {
    std::shared_ptr<void> object;
    void (*forget)();
};

bool scopeExists = false;

/// Never destroyed: a program that calls `exit` with a scope still open leaves its singletons to the system. Ended by
/// the destructors of static objects, they would run after `exit`, where a window's would wait for ever on a display
/// that is gone.
std::vector<Entry>& entries() {
    static auto* const list = new std::vector<Entry>;
    return *list;
}

}  // namespace

SingletonScope::SingletonScope() {
    if (std::exchange(scopeExists, true)) throw Error("SingletonScope: another scope is still open");
}

SingletonScope::~SingletonScope() {
    // A destructor may bring a singleton back; that one joins the list and ends in its turn.
    while (!entries().empty()) {
        const Entry last = std::move(entries().back());
        entries().pop_back();
        if (last.forget) last.forget();
    }
    scopeExists = false;
}

void SingletonScope::adopt(std::shared_ptr<void> object, void (*forget)()) {
    if (!scopeExists) throw Error("SingletonScope: a singleton was asked for outside any scope");
    entries().push_back({std::move(object), forget});
}

}  // namespace platform
