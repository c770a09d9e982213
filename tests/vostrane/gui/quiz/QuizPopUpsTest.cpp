/*
 * Draws the quiz's question popup and result popup from quizzes parsed out of XML, with no server.
 * The fixture registers the GUI classes before it loads the interface, then ask() and showResult()
 * clear the popups and put up one screen at a time. One test sends the shipped quizzes through
 * both and looks for drawing errors; the other uses small generated quizzes to reach missing data
 * and bad indexes.
 */
#include "support/InterfaceTest.h"
#include "support/Paths.h"
#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/quiz/QuizClasses.h"
#include "vostrane/gui/quiz/QuizzBilanPopUp.h"
#include "vostrane/gui/quiz/QuizzBilanPopUpInterSContent.h"
#include "vostrane/gui/quiz/QuizzQuestionPopUp.h"

namespace vostrane {
namespace {

class QuizPopUps : public support::InterfaceTest {
public:
    QuizPopUps() {
        registerBaseGUIClasses();
        registerQuizClasses();
        loadInterface();
    }

    void ask(const QuizzQuestion& question) {
        popups->removeAll();
        open<QuizzQuestionPopUp>(question);
    }

    /// Fills the state that a result popup is built with, which needs no server.
    void showResult(const QuizzStep& quiz) {
        popups->removeAll();
        // The result hangs directly on the stage's root, so it is detached here by hand. Before
        // the first result the pointer is null.
        if (result) result->removeFromParent();
        result = create<QuizzBilanPopUp>();
        shell->stage->root().addChild(result);
        result->label()->child<GUILabelContainer>("states")->labelAs<QuizzBilanPopUpInterSContent>()->initialize(quiz);
    }

    /// Each question has two answers, and is worth 10.
    static std::shared_ptr<QuizzStep> quizOf(int questions) {
        std::string text = R"(<quiz id="q"><title>Titre</title><questions>)";
        for (int index = 0; index < questions; ++index) {
            text += "<q><text>Alors ?</text><answers><a>Oui</a><a>Non</a></answers><gain>10</gain></q>";
        }
        const auto quiz = QuizzStep::parse(text + "</questions></quiz>");
        // The given and the right answers agree on index 1, "Non", so the questions count as won:
        // three of them give 30.
        quiz->answers = quiz->corrects = std::vector<int>(questions, 1);
        return quiz;
    }

    std::shared_ptr<QuizzBilanPopUp> result;
};

TEST_F(QuizPopUps, EveryShippedTextFitsItsBox) {
    const auto quizzes = Xml::parse(readFile(support::sourceFolder() / "content/server/quizzes.xml")).children();
    ASSERT_FALSE(quizzes.empty());
    for (const Xml& element : quizzes) {
        const auto quiz = QuizzStep::fromXML(element);
        for (const QuizzQuestion& question : quiz->steps) {
            ask(question);
            EXPECT_EQ(support::errorOf([this] { draw(); }), "") << question.question;
            // The longest answer is taken as the right one, which makes the result popup fit the
            // longest text it could have to show. Of equal lengths the first wins.
            const auto longest = std::ranges::max_element(question.answers, {}, &std::string::size);
            quiz->corrects.push_back(static_cast<int>(longest - question.answers.begin()));
        }
        quiz->answers = quiz->corrects;
        showResult(*quiz);
        EXPECT_EQ(support::errorOf([this] { draw(); }), "") << quiz->title;
    }
}

TEST_F(QuizPopUps, WhatHasNoDataIsHiddenAndEveryQuestionCounts) {
    const auto longQuiz = quizOf(3);
    ask(longQuiz->steps[2]);
    EXPECT_EQ(textOf("txtIndex"), "3/3");
    EXPECT_TRUE(node("btnAnswer1")->visible());
    EXPECT_FALSE(node("btnAnswer2")->visible());
    EXPECT_FALSE(node("btnTips")->visible());
    showResult(*longQuiz);
    EXPECT_EQ(textOf("totalGain"), "30");

    const auto shortQuiz = quizOf(2);
    // With two answers the valid indexes are 0 and 1, so 7 and -1 miss on either side and must
    // give empty texts.
    shortQuiz->corrects = {7, -1};
    showResult(*shortQuiz);
    EXPECT_EQ(textOf("txtAnswer0") + textOf("txtAnswer1"), "") << "the server named answers that do not exist";
    for (const char* name : {"txtQuestion2", "txtAnswer2", "gain2"}) EXPECT_FALSE(node(name)->visible()) << name;
}

}  // namespace
}  // namespace vostrane
