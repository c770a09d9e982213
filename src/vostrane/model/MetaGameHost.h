/// Where the player's profile hands the quiz and the gifts that come with the server's answers.
#pragma once

#include <memory>

#include "vostrane/model/GiftDatas.h"

namespace vostrane {

class QuizzStep;

class MetaGameHost {
public:
    virtual ~MetaGameHost() = default;

    virtual void receiveQuizz(std::shared_ptr<QuizzStep> current, ServerTime next) = 0;
    virtual void receiveGifts(GiftLists gifts) = 0;
};

}  // namespace vostrane
