/*
 * Shows a start-up failure as a full-screen notice on the native stage and then ends the program.
 * report logs first, builds the notice from a plain shape and a text field, and adds it last so
 * that it lies on top. A click and a timer lead to the same exit. The notice's name on the stage
 * is the only record that wasReported looks for.
 */
#include "ostrel/shell/StartupFailure.h"

#include "platform/canvas/Shape.h"
#include "platform/canvas/Stage.h"
#include "platform/canvas/TextField.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace ostrel::StartupFailure {
namespace {

constexpr const char* NOTICE_NAME = "startupFailure";
constexpr std::uint32_t BACKGROUND = 0xFF4A2F17;
constexpr std::uint32_t INK = 0xFFF6DF;
constexpr double LINES_PER_SCREEN = 24;

std::shared_ptr<native::TextField> textOn(const Rect& screen, const std::string& message) {
    // A tenth of the width stays free on each side and the top third stays empty: a screen of 1000
    // by 900 gives a box at 100, 300 that is 800 wide and 600 high.
    const Rect box{screen.width / 10, screen.height / 3, screen.width * 8 / 10, screen.height * 2 / 3};
    auto field = create<native::TextField>();
    // A device font needs no font pack, and none may be loaded yet.
    field->setFontSource(native::FontSource::Device);
    field->setFormat(
        {.font = "sans-serif", .size = screen.height / LINES_PER_SCREEN, .color = INK, .align = TextAlign::Center});
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setPosition({box.x, box.y});
    field->setWidth(box.width);
    field->setHeight(box.height);
    field->setText("Le jeu ne peut pas démarrer.\n\n" + message);
    return field;
}

}  // namespace

void report(const std::string& message) {
    log::error("cannot start: {}", message);

    native::Stage& stage = native::Stage::getInstance();
    const Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    const auto notice = create<native::Sprite>();
    notice->setName(NOTICE_NAME);
    notice->addChild(create<native::Shape>(Figure{.path = VectorPath::rectangle(screen), .fill = BACKGROUND}));
    notice->addChild(textOn(screen, message));
    stage.addChild(notice);

    const auto quit = [] { EventLoop::getInstance().exit(EXIT_STATUS); };
    notice->addEventListener(native::ClickEvent::CLICK, notice, quit);
    EventLoop::getInstance().postAfter(READING_TIME, {notice, quit});
}

bool wasReported() {
    return native::Stage::getInstance().childByName(NOTICE_NAME) != nullptr;
}

}  // namespace ostrel::StartupFailure
