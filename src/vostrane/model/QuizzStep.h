/// One quiz: its questions, the player's answers and, once the server has told them, the correct ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class QuizzStep;

struct QuizzQuestion {
    /// "2/3" for the second of three questions.
    std::string getStrIndex() const;

    /// Drops the answers and the link to the quiz.
    void destroy();

    /// The position in the quiz, from 0.
    int id = 0;
    std::string question;
    std::vector<std::string> answers;
    int gain = 0;
    /// The address of a page about the question.
    std::string tips;
    std::weak_ptr<const QuizzStep> quizzStep;
};

class QuizzStep {
public:
    /// The places of the result popup, a row for each question, and of a question's popup, a button for each answer.
    static constexpr std::size_t MAX_QUESTIONS = 3;
    static constexpr std::size_t MAX_ANSWERS = 3;

    /// Throw an Error that names the quiz whose questions, answers or gains its popups cannot show.
    static std::shared_ptr<QuizzStep> fromXML(const Xml& quiz);

    /// An empty text gives a quiz without an id, which stands for no quiz. Throws when the text is malformed.
    static std::shared_ptr<QuizzStep> parse(std::string_view text);

    const std::string& getTitle() const { return title; }
    void setAnswers(std::vector<int> chosen) { answers = std::move(chosen); }
    void setCorrects(std::vector<int> right) { corrects = std::move(right); }

    /// A correct answer that the server left out reads as 0.
    int correctAnswer(std::size_t question) const { return question < corrects.size() ? corrects[question] : 0; }
    bool isCorrect(std::size_t question) const;

    int getGains() const;
    int getNbValidAnswers() const;
    bool isPerfect() const;

    std::string id;
    std::string title;
    std::vector<QuizzQuestion> steps;
    std::vector<int> answers;
    std::vector<int> corrects;
};

}  // namespace vostrane
