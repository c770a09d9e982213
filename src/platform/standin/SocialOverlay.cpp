/*
 * Asks the player one question at a time in a panel built from shapes and text fields. `ask`
 * stores the question and its callback, and `draw` builds the whole panel from the question and
 * the set of ticked uids. A click on a choice changes that set and draws anew, or replies at once
 * for a login; the answer buttons end in `reply`. The panel is on the stage exactly while `_root`
 * is set.
 */
#include "platform/standin/SocialOverlay.h"

#include <algorithm>

#include "platform/canvas/Shape.h"
#include "platform/canvas/Stage.h"
#include "platform/canvas/TextField.h"

namespace platform {

// The colours of a button: `fill` goes to its plate, `text` to its caption.
struct SocialOverlay::Look {
    std::uint32_t fill;
    std::uint32_t text;
};

namespace {

using Kind = SocialQuestion::Kind;

// The panel is laid out for this screen and scaled to the real one.
constexpr Point SCREEN{1024, 683};
constexpr double WIDTH = 720;
constexpr double MARGIN = 28;
// 720 - 2 * 28 = 664, the width that texts and a full row of choices share.
constexpr double INNER_WIDTH = WIDTH - 2 * MARGIN;
constexpr double GAP = 12;
constexpr double BANNER_HEIGHT = 44;
constexpr double BUTTON_HEIGHT = 56;
constexpr double ANSWER_WIDTH = 200;
constexpr double CORNER = 12;
constexpr std::size_t COLUMNS = 4;

constexpr double TITLE_SIZE = 28;
constexpr double BODY_SIZE = 19;
constexpr double BUTTON_SIZE = 21;
// An estimate in multiples of the font size, used to centre a single line in the banner or a
// button: at size 19 a line counts as 25.84 high.
constexpr double LINE_HEIGHT = 1.36;

constexpr std::uint32_t VEIL = 0x99101820;
constexpr std::uint32_t PAPER = 0xFFF7F9FC;
constexpr std::uint32_t SLATE = 0xFF5E7188;
constexpr std::uint32_t MIST = 0xFFDFE5EE;
constexpr std::uint32_t GREEN = 0xFF4A9A24;
constexpr std::uint32_t INK = 0x26313F;
constexpr std::uint32_t FADED_INK = 0x98A3B3;
constexpr std::uint32_t WHITE = 0xFFFFFF;

std::shared_ptr<native::Shape> plate(const Rect& box, std::uint32_t color, double corner = CORNER) {
    return create<native::Shape>(Figure{.path = VectorPath::rectangle(box, corner), .fill = color});
}

/// A round box at the left end of `button`.
std::shared_ptr<native::Shape> tickBox(const Rect& button, bool ticked) {
    constexpr double SIZE = 22;
    auto box = create<native::Shape>(Figure{.path = VectorPath::ellipse({0, 0, SIZE, SIZE}),
                                            .fill = ticked ? GREEN : PAPER,
                                            .stroke = ticked ? PAPER : SLATE});
    if (ticked) box->add({.path = VectorPath::parse("M6 11 L10 15 L16 7"), .stroke = PAPER, .strokeWidth = 2.5});
    box->setPosition({button.x + SIZE / 3, button.center().y - SIZE / 2});
    // The box is added to the panel after its button and lies over it, so it must not take the
    // clicks meant for the button.
    box->setClickable(false);
    return box;
}

}  // namespace

// Takes the panel down without a reply.
SocialOverlay::~SocialOverlay() {
    dismiss();
}

void SocialOverlay::ask(const SocialQuestion& question, Callback<void(const SocialReply&)> onReply) {
    // A question still on screen is answered as cancelled first, while its own callback and ticks
    // are still in place.
    if (_root) reply(false);
    _question = question;
    _onReply = std::move(onReply);
    _ticked.clear();
    for (const SocialChoice& choice : question.choices) {
        if (question.allTicked) _ticked.insert(choice.uid);
    }
    draw();
}

// Does nothing when no panel is up. It doesn't call `_onReply`; only `reply` does.
void SocialOverlay::dismiss() {
    if (const auto root = std::exchange(_root, nullptr)) root->removeFromParent();
}

// Lays the panel out from top to bottom in its own units, with `top` as the running edge, and
// scales it as a whole at the end. It runs again after each tick, so it must depend on the members
// alone.
void SocialOverlay::draw() {
    const auto panel = create<native::Sprite>();
    panel->addChild(plate({GAP, GAP, WIDTH - 2 * GAP, BANNER_HEIGHT}, SLATE));
    addText(*panel, "Réseau social local : rien ne quitte cette machine",
            {MARGIN, GAP + (BANNER_HEIGHT - BODY_SIZE * LINE_HEIGHT) / 2}, INNER_WIDTH, BODY_SIZE, WHITE);
    double top = BANNER_HEIGHT + MARGIN;
    top += addText(*panel, _question.title, {MARGIN, top}, INNER_WIDTH, TITLE_SIZE, INK);
    top += addText(*panel, _question.text, {MARGIN, top}, INNER_WIDTH, BODY_SIZE, INK) + GAP;
    top = addChoices(*panel, top) + GAP;
    addAnswers(*panel, top);
    const double height = top + BUTTON_HEIGHT + MARGIN;
    // The height is known only now, so the paper is slipped in at index 0, behind everything
    // already added.
    panel->addChildAt(plate({0, 0, WIDTH, height}, PAPER), 0);

    auto& stage = native::Stage::getInstance();
    const Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    // A panel taller than the layout screen shrinks further to fit. On a stage of 2048x1366 a
    // panel 500 high gets scale 2; one 1366 high gets scale 1.
    const double scale = std::min(screen.width / SCREEN.x, screen.height / std::max(SCREEN.y, height));
    panel->setScale(scale, scale);
    panel->setPosition(screen.center() - Point{WIDTH, height} * (scale / 2));

    // The old panel goes only once the new one is complete.
    dismiss();
    _root = create<native::Sprite>();
    _root->setName("socialOverlay");
    _root->addChild(plate(screen, VEIL, 0));
    _root->addChild(panel);
    stage.addChild(_root);
}

// Lays the choices out in rows of up to four and answers the top edge for what follows. Each row
// counts with its gap, and no choices leave `top` unchanged, except that a request then shows a
// line of text instead.
double SocialOverlay::addChoices(native::Sprite& panel, double top) {
    // Four buttons have three gaps between them, hence the extra GAP: (664 + 12) / 4 = 169, of
    // which a button takes 157.
    constexpr double COLUMN_PITCH = (INNER_WIDTH + GAP) / COLUMNS;
    constexpr double ROW_PITCH = BUTTON_HEIGHT + GAP;
    const std::size_t count = _question.choices.size();
    if (count == 0 && _question.kind == Kind::Request) {
        return top +
               addText(panel, "Personne à qui l’envoyer pour le moment.", {MARGIN, top}, INNER_WIDTH, BODY_SIZE, INK);
    }
    // Centres the columns in use: four start at 28, the margin, and a single one at 281.5. The
    // last row isn't centred by itself, so a fifth choice stands under the first.
    const double left = (WIDTH + GAP - COLUMN_PITCH * static_cast<double>(std::min(count, COLUMNS))) / 2;
    for (std::size_t index = 0; index < count; ++index) {
        const auto& [uid, name] = _question.choices[index];
        const std::size_t row = index / COLUMNS;
        const Rect box{left + COLUMN_PITCH * static_cast<double>(index % COLUMNS),
                       top + ROW_PITCH * static_cast<double>(row), COLUMN_PITCH - GAP, BUTTON_HEIGHT};
        addButton(panel, "user_" + uid, name, box, _ticked.contains(uid) ? Look{SLATE, WHITE} : Look{MIST, INK},
                  {this, [this, chosen = uid] { choose(chosen); }});
        if (_question.kind == Kind::Request) panel.addChild(tickBox(box, _ticked.contains(uid)));
    }
    // Rounds up: 4 choices take 1 row, 5 take 2.
    const std::size_t rows = (count + COLUMNS - 1) / COLUMNS;
    return top + ROW_PITCH * static_cast<double>(rows);
}

void SocialOverlay::addAnswers(native::Sprite& panel, double top) {
    const bool isLogin = _question.kind == Kind::Login;
    // A login has Cancel alone, centred at 260. Otherwise Cancel starts at 154 and Confirm at 366,
    // with the gap between them on the panel's middle.
    const double cancelLeft = isLogin ? (WIDTH - ANSWER_WIDTH) / 2 : (WIDTH - GAP) / 2 - ANSWER_WIDTH;
    addButton(panel, "btnCancel", "Annuler", {cancelLeft, top, ANSWER_WIDTH, BUTTON_HEIGHT}, {MIST, INK},
              {this, [this] { reply(false); }});
    if (isLogin) return;

    const bool isFeed = _question.kind == Kind::Feed;
    // A feed can be confirmed with no one ticked. A request needs at least one tick; until then
    // its button is faded and gets no callback.
    const bool enabled = isFeed || !_ticked.empty();
    addButton(panel, "btnConfirm", isFeed ? "Publier" : "Envoyer",
              {(WIDTH + GAP) / 2, top, ANSWER_WIDTH, BUTTON_HEIGHT},
              enabled ? Look{GREEN, WHITE} : Look{MIST, FADED_INK},
              enabled ? Callback<>(this, [this] { reply(true); }) : nullptr);
}

void SocialOverlay::addButton(native::Sprite& panel, const std::string& name, const std::string& caption,
                              const Rect& box, const Look& look, Callback<> onClick) {
    const auto button = create<native::Sprite>();
    button->setName(name);
    button->addChild(plate(box, look.fill));
    addText(*button, caption, {box.x, box.center().y - BUTTON_SIZE * LINE_HEIGHT / 2}, box.width, BUTTON_SIZE,
            look.text);
    button->addEventListener(native::ClickEvent::CLICK, this, [onClick = std::move(onClick)] { onClick(); });
    panel.addChild(button);
}

// The height it answers includes the GAP below the text, so callers can add it to their running
// edge. Empty text adds no field and answers 0, without a gap.
double SocialOverlay::addText(native::Sprite& parent, const std::string& text, Point corner, double width, double size,
                              std::uint32_t color) const {
    if (text.empty()) return 0;
    const auto field = create<native::TextField>();
    field->setFormat({.font = _font, .size = size, .color = color, .align = TextAlign::Center, .kerning = true});
    field->setWordWrap(true);
    field->setWidth(width);
    field->setText(text);
    // Format, wrapping, width and text come first, since they decide how many lines there are to
    // measure.
    field->setHeight(field->textHeight());
    // Moves the field up by its gutter, so that the text rather than the field's edge starts at
    // `corner.y`.
    field->setPosition({corner.x, corner.y - native::TextField::GUTTER});
    parent.addChild(field);
    return field->textHeight() + GAP;
}

// Toggles the tick: `erase` answers 0 when the uid wasn't ticked. `uid` may live in the callback
// of a button that `draw` takes down, so it isn't used after that.
void SocialOverlay::choose(const std::string& uid) {
    if (_ticked.erase(uid) == 0) _ticked.insert(uid);
    if (_question.kind == Kind::Login) return reply(true);
    draw();
}

// The ticked uids go along with a cancelled reply too.
void SocialOverlay::reply(bool confirmed) {
    dismiss();
    // Panel and callback are both cleared before the call, so the callback may `ask` again without
    // this question being answered twice. The reply holds its own copy of the uids, which a new
    // `ask` can't change.
    std::exchange(_onReply, nullptr)({confirmed, {_ticked.begin(), _ticked.end()}});
}

}  // namespace platform
