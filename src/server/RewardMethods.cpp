#include <algorithm>

#include "server/Calendar.h"
#include "server/Methods.h"
#include "vostrane/model/QuizzStep.h"

namespace server::methods {

namespace {

enum class CodeStatus { Unknown, Won, AlreadyWon, Expired };

using QuizPlace = std::vector<Quiz>::const_iterator;

/// The first quiz that the player has not answered; but the one answered today stays until midnight, and the last
/// one stays for good. The end of the list when there are no quizzes at all.
QuizPlace currentQuiz(Account& account, const std::vector<Quiz>& quizzes) {
    const ProfileRecords& records = account.profile().records();
    const auto open = std::ranges::find_if(quizzes, [&](const Quiz& quiz) { return !records.hasQuizz(quiz.id); });
    const bool mustWait = open == quizzes.end() || account.ledger().lastQuiz >= midnight(account.time());
    return mustWait && open != quizzes.begin() ? std::prev(open) : open;
}

CodeStatus statusOf(const Xml& code, Account& account, ServerTime now) {
    if (!code) return CodeStatus::Unknown;
    if (account.ledger().usedCodes.contains(code.attribute("id"))) return CodeStatus::AlreadyWon;
    return code.number("expires", now) < now ? CodeStatus::Expired : CodeStatus::Won;
}

}  // namespace

Value getQuiz(Call& call) {
    Account& account = call.lookAhead();
    const std::vector<Quiz>& quizzes = call.data.quizzes;
    const auto current = currentQuiz(account, quizzes);
    const bool hasNext = quizzes.end() - current > 1;
    return Value::map({{"current", current == quizzes.end() ? "" : current->text},
                       {"next", hasNext ? midnight(account.time(), 1) : 0}});
}

Value answerQuiz(Call& call) {
    const std::string& id = call.args["id"].id();
    Account& account = call.account();
    const auto quiz = std::ranges::find(call.data.quizzes, id, &Quiz::id);
    if (quiz == call.data.quizzes.end() || quiz > currentQuiz(account, call.data.quizzes)) {
        throw Refusal("quiz \"{}\" is not open", id);
    }

    const auto attempt = QuizzStep::parse(quiz->text);
    const std::vector<Arguments> answers = call.args["answers"].list(attempt->steps.size());
    if (answers.size() != attempt->steps.size())
        throw Refusal("quiz \"{}\" takes {} answers", id, attempt->steps.size());
    for (const QuizzQuestion& question : attempt->steps) {
        attempt->answers.push_back(answers[question.id].integer(0, static_cast<int>(question.answers.size()) - 1));
    }
    attempt->setCorrects(quiz->corrects);

    if (!account.profile().records().hasQuizz(id)) account.ledger().lastQuiz = account.time();
    account.profile().gainQuizz(id, attempt->getGains(), attempt->isPerfect());
    account.noteGamingAction(call.now);
    return Value::listOf(quiz->corrects);
}

Value codePromo(Call& call) {
    // The Return key sends the field even when it is empty.
    const std::string typed = call.args.isEmptyText() ? "" : call.args.id();
    // Played up to the present: what a code pays is dated, and tickets paid in a month that has ended are gone at the
    // next call, where the game, which takes them at its present, keeps them.
    Account& account = call.account();
    const CodeStatus status = statusOf(call.data.codes.childWith("code", "id", typed), account, call.now);
    const int gains = status == CodeStatus::Won ? call.data.catalogues->gains.code : 0;
    if (status == CodeStatus::Won) {
        account.ledger().usedCodes.insert(typed);
        account.profile().gainCode(gains);
    }
    return Value::map({{"status", static_cast<int>(status)}, {"gains", gains}});
}

Value displaySuccess(Call& call) {
    const std::string& id = call.args["id"].id();
    Account& account = call.accountAt(call.args["time"]);
    ProfileRecords& records = account.profile().records();
    if (!records.hasSuccess(id)) account.advanceTo(call.now + Call::LEEWAY);
    if (!records.hasSuccess(id)) throw Refusal("achievement \"{}\" is not earned", id);
    records.displaySuccess(id);
    return true;
}

Value directAchievementUnlock(Call& call) {
    const std::string& id = call.args.id();
    AchievementRules& achievements = call.accountAsPlayed().profile().achievements();
    // Those that pay are earned by the server's own run of the rules, never on the client's word.
    const AchievementDatas* achievement = achievements.getAchievementDatas(id);
    if (!achievement || !achievement->isTutorial()) throw Refusal("\"{}\" is no tutorial achievement", id);
    achievements.directUnlock(id);
    return true;
}

}  // namespace server::methods
