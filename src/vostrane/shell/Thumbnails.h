/// Fetches the achievements' pictures into the content registry, at the size of the texture tier.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ostrel/loader/VlemLoader.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Thumbnails final : public Object {
public:
    /// Each is registered under its full address. One that does not load is left out.
    void load(const std::vector<std::string>& thumbs, Callback<> onDone);

private:
    void loadPending();
    void onError(VlemLoaderEvent& event);
    void onComplete();

    std::vector<std::string> _addresses;
    std::shared_ptr<VlemLoader> _loader;
    Callback<> _onDone;
};

}  // namespace vostrane
