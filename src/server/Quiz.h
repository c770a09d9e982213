/// A quiz of quizzes.xml, split into what the player is sent and what only the server knows.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Xml.h"
#include "server/Namespace.h"

namespace server {

struct Quiz {
    /// Throws unless each question has exactly one answer marked as correct.
    explicit Quiz(const Xml& quiz);

    std::string id;

    /// The quiz as XML, without the marks.
    std::string text;

    /// The index of each question's correct answer.
    std::vector<int> corrects;
};

}  // namespace server
