/*
 * Builds a quiz from XML, refusing one that its popups could not show, and scores the player's
 * answers against the correct ones. Both are lists of numbers matched to the questions by position
 * and set after parsing; scores are worked out anew on each call. Each question refers to its quiz
 * weakly, so that the two do not keep each other alive, and someone else must hold the quiz.
 */
#include "vostrane/model/QuizzStep.h"

#include <fmt/format.h>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataValues.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {
namespace {

bool inPlaces(std::size_t count, std::size_t places) {
    return count >= 1 && count <= places;
}

}  // namespace

std::string QuizzQuestion::getStrIndex() const {
    const auto quiz = quizzStep.lock();
    // The second of three questions gives "2/3", but "2/0" once the quiz is gone or `destroy` has
    // cut the link.
    return fmt::format("{}/{}", id + 1, quiz ? quiz->steps.size() : 0);
}

void QuizzQuestion::destroy() {
    answers.clear();
    quizzStep.reset();
}

std::shared_ptr<QuizzStep> QuizzStep::fromXML(const Xml& quiz) {
    auto step = std::make_shared<QuizzStep>();
    step->id = quiz.attribute("id");
    step->title = quiz.child("title").text();
    const auto questions = quiz.child("questions").children();
    // An absent element skips this test and gives a quiz without id or questions, which is how
    // `parse` answers blank text.
    if (quiz && !inPlaces(questions.size(), MAX_QUESTIONS)) {
        throw Error("{}: the quiz \"{}\" has {} questions, and its result shows 1 to {}", quiz.where(), step->id,
                    questions.size(), MAX_QUESTIONS);
    }
    for (const Xml& element : questions) {
        // The number of questions stored so far serves as the id, so ids match the positions in
        // `steps`.
        QuizzQuestion question{.id = static_cast<int>(step->steps.size()),
                               .question = element.child("text").text(),
                               .gain = readWhole(element, "gain", kinds::COUNT),
                               .tips = element.child("tips").text(),
                               .quizzStep = step};
        for (const Xml& answer : element.child("answers").children()) question.answers.push_back(answer.text());
        // One answer would be no question, and one more than the popup's places could be the right one, unseen.
        if (question.answers.size() < 2 || !inPlaces(question.answers.size(), MAX_ANSWERS)) {
            throw Error("{}: the question has {} answers, and its popup shows 2 to {}", element.where(),
                        question.answers.size(), MAX_ANSWERS);
        }
        step->steps.push_back(std::move(question));
    }
    return step;
}

std::shared_ptr<QuizzStep> QuizzStep::parse(std::string_view text) {
    return fromXML(trim(text).empty() ? Xml() : Xml::parse(text, "the quiz"));
}

bool QuizzStep::isCorrect(std::size_t question) const {
    // The bounds test comes first: with two answers to three questions, the third counts as wrong
    // and is not read.
    return question < answers.size() && answers[question] == correctAnswer(question);
}

int QuizzStep::getGains() const {
    int gains = 0;
    for (std::size_t question = 0; question < steps.size(); ++question) {
        // Gains of 10, 20 and 30 with only the middle answer wrong make 40.
        if (isCorrect(question)) gains = sum(gains, steps[question].gain);
    }
    return gains;
}

int QuizzStep::getNbValidAnswers() const {
    int count = 0;
    for (std::size_t question = 0; question < steps.size(); ++question) {
        if (isCorrect(question)) ++count;
    }
    return count;
}

bool QuizzStep::isPerfect() const {
    return getNbValidAnswers() == std::ssize(steps);
}

}  // namespace vostrane
