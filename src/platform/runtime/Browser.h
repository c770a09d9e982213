/// Opens web pages in the user's own browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace platform {

class Browser : public Singleton<Browser> {
public:
    /// Shows a page; false when it could not.
    using Opener = std::function<bool(const std::string& url)>;

    Browser();

    /// Addresses come from servers and data files, so only http and https ones are opened, and never through a shell.
    /// False, with a line in the log, when the page was not opened.
    bool open(std::string_view url) const;

    void setOpener(Opener opener) { _opener = std::move(opener); }

private:
    Opener _opener;
};

}  // namespace platform
