/// The dialogs of the local social network, drawn on the native display list above the game.
#pragma once

#include <memory>
#include <set>

#include "platform/canvas/Sprite.h"
#include "platform/services/SocialDialogs.h"

namespace platform {

/// Its nodes are named "socialOverlay", "user_<uid>", "btnConfirm" and "btnCancel".
class SocialOverlay final : public SocialDialogs, public Object {
public:
    /// `font` names a registered font.
    explicit SocialOverlay(std::string font) : _font(std::move(font)) {}
    ~SocialOverlay() override;

    void ask(const SocialQuestion& question, Callback<void(const SocialReply&)> onReply) override;
    void dismiss() override;

private:
    struct Look;

    void draw();
    double addChoices(native::Sprite& panel, double top);
    void addAnswers(native::Sprite& panel, double top);
    void addButton(native::Sprite& panel, const std::string& name, const std::string& caption, const Rect& box,
                   const Look& look, Callback<> onClick);

    /// Answers the height that the text takes.
    double addText(native::Sprite& parent, const std::string& text, Point corner, double width, double size,
                   std::uint32_t color) const;

    void choose(const std::string& uid);
    void reply(bool confirmed);

    std::string _font;
    SocialQuestion _question;
    std::set<std::string> _ticked;
    Callback<void(const SocialReply&)> _onReply;
    std::shared_ptr<native::Sprite> _root;
};

}  // namespace platform
