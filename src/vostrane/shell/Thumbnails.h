/// Fetches the achievements' pictures into the content registry, at the size of the texture tier.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ostrel/loader/VlemLoader.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Thumbnails final : public Object {
public:
    /// Each is registered under its full address. They load side by side, each within the loader's time for a picture
    /// from the web: one that fails or stalls is left out and holds up none of the others.
    void load(const std::vector<std::string>& thumbs, Callback<> onDone);

private:
    void onSettled(const std::string& address, bool loaded);
    void onComplete();

    std::vector<std::string> _addresses;
    std::map<std::string, std::shared_ptr<VlemLoader>> _loaders;
    Callback<> _onDone;
};

}  // namespace vostrane
