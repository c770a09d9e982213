/*
 * Registers the classes of the quiz and code screens, roughly one screen to a call: popups, their
 * inner contents, their state containers and the pieces inside them.
 */
#include "vostrane/gui/quiz/QuizClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/quiz/BtnQuizzStates.h"
#include "vostrane/gui/quiz/CodeGainPopUp.h"
#include "vostrane/gui/quiz/CodeResults.h"
#include "vostrane/gui/quiz/CodesModule.h"
#include "vostrane/gui/quiz/QuizzBilanPopUp.h"
#include "vostrane/gui/quiz/QuizzBilanPopUpInterSContent.h"
#include "vostrane/gui/quiz/QuizzQuestionPopUp.h"
#include "vostrane/gui/quiz/RewardIcon.h"

namespace vostrane {

void registerQuizClasses() {
    registerGameGUIClasses<BtnQuizzStates, CodesModule, RewardIcon>();
    registerGameGUIClasses<QuizzQuestionPopUp, QuizzQuestionPopUp_inter, QuizzAnswerButton>();
    registerGameGUIClasses<QuizzBilanPopUp, QuizzBilanPopUp_inter, QuizzBilanPopUp_inter_states>();
    registerGameGUIClasses<QuizzBilanPopUpInterSContent, QuizzBilanPopUp_inter_Content_QuestionGain>();
    registerGameGUIClasses<CodeGainPopUp, CodeGainPopUp_inter, CodeGainPopUp_interS_states>();
    // The code popup reaches its two results by casting to these types, so an object of a more
    // general class in their place would not match.
    registerGameGUIClasses<CodeGainPopUpInterSReady, CodeGainPopUpInterSError>();
}

}  // namespace vostrane
