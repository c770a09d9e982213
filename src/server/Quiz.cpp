#include "server/Quiz.h"

#include "platform/core/Error.h"
#include "vostrane/model/QuizzStep.h"

namespace server {

Quiz::Quiz(const Xml& quiz) : id(quiz.requireAttribute("id")) {
    // Read as the game will read it, so that a quiz its popups cannot show is refused here, by name.
    vostrane::QuizzStep::fromXML(quiz);
    Xml sent = Xml::create("quiz");
    sent.setAttribute("id", id).appendCopy(quiz.requireChild("title"));
    Xml questions = sent.append("questions");
    for (const Xml& question : quiz.requireChild("questions").children()) {
        Xml copy = questions.append("question");
        for (const char* name : {"text", "gain", "tips"}) copy.appendCopy(question.requireChild(name));
        Xml answers = copy.append("answers");
        for (int index = 0; const Xml& answer : question.requireChild("answers").children()) {
            answers.append("answer").setText(answer.text());
            if (answer.attribute("correct") == "true") corrects.push_back(index);
            ++index;
        }
        if (corrects.size() != questions.children().size()) {
            throw Error("{}: a question needs exactly one correct answer", question.where());
        }
    }
    text = sent.toString(false);
}

}  // namespace server
