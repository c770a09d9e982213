// Draws layouts of the package into PNG files, without the game or any of its classes.
#include <fmt/format.h>

#include <span>

#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Text.h"
#include "support/InterfaceTest.h"
#include "support/LayoutSketch.h"

namespace {

using namespace ostrel;

constexpr std::string_view USAGE = "usage: layout-preview [WIDTHxHEIGHT] ASSET[,STATE...] ...";

class Preview final : public support::InterfaceTest {
public:
    Preview(int width, int height) : InterfaceTest(width, height) {
        loadInterface();
        // A text that does not fit is then drawn as a red warning.
        Config::set("debugTextField", false);
    }

    Path save(const std::string& request) {
        const std::vector<std::string> words = split(request, ",");
        const auto node = support::sketchLayout(words.front(), {words.begin() + 1, words.end()});
        shell->stage->root().addChild(node);
        centreIfOffScreen(*node);
        Path file = saveScreenshot(join(words, ""));
        node->removeFromParent();
        return file;
    }

private:
    /// Popups bring their own place; other assets are laid out around their origin.
    static void centreIfOffScreen(GUIContainer& node) {
        const Rect screen = Constants::getInstance().screenBounds();
        const Rect box = node.bounds();
        if (box.center().x < screen.left() + screen.width / 4) node.setPosition(screen.center() - box.center());
    }

    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    std::span<char*> requests(argv + 1, argv + argc);
    int width = 1024;
    int height = 768;
    if (!requests.empty() && std::sscanf(requests.front(), "%dx%d", &width, &height) == 2)
        requests = requests.subspan(1);
    try {
        if (requests.empty()) throw Error("{}", USAGE);
        Preview preview(width, height);
        for (const char* request : requests) fmt::print("{}\n", preview.save(request).string());
        return 0;
    } catch (const std::exception& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
