#include "server/ServerData.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataValues.h"

namespace server {

namespace {

/// What the server sends, as it is or in part, must be what a client can take: UTF-8 text, and XML that holds.
std::string readUtf8(const Path& file, const std::string& name) {
    std::string text = readFile(file);
    if (!isValidUtf8(text)) throw Error("{}: the file is not UTF-8 text", name);
    return text;
}

std::string readSent(const Path& file, const std::string& name) {
    std::string text = readUtf8(file, name);
    Xml::parse(text, name);
    return text;
}

Xml readXml(const Path& file) {
    const std::string name = file.filename().string();
    return Xml::parse(readUtf8(file, name), name);
}

/// Each file under the name by which the client's loader knows it: "lang/fr/items_fr.xml", whose id is "items".
Value readLanguageFiles(const Path& folder) {
    Value files = Value::map();
    for (const Path& language : listFolder(folder / "lang")) {
        for (const Path& file : listFolder(language)) {
            const std::string stem = file.stem().string();
            const std::string name = file.lexically_relative(folder).generic_string();
            files.set(name, Value::map({{"id", stem.substr(0, stem.rfind('_'))}, {"file", readSent(file, name)}}));
        }
    }
    return files;
}

}  // namespace

ServerData::ServerData(const Path& folder, bool lite)
    : lang(readLanguageFiles(folder)),
      successes(readXml(folder / "conf" / "success.xml")),
      codes(readXml(folder / "codes.xml")),
      accounts(readXml(folder / "accounts.xml")) {
    for (const Path& file : listFolder(folder / "conf")) {
        conf.set(file.filename().string(), readSent(file, file.filename().string()));
    }
    const auto findFile = [this](std::string_view name) {
        return conf.has(name) ? std::optional(conf[name].asText()) : std::nullopt;
    };
    catalogues = Catalogues::read(findFile, lite);
    UniqueIds quizIds("the quiz");
    for (const Xml& quiz : readXml(folder / "quizzes.xml").children("quiz")) {
        quizIds.add(quiz, quiz.attribute("id"));
        quizzes.emplace_back(quiz);
    }
    // Read as a call will read them, so that an odd code is refused here and not when a player types it.
    UniqueIds codeIds("the code");
    for (const Xml& code : codes.children("code")) {
        codeIds.add(code, code.attribute("id"));
        readAttribute(code, "expires", kinds::COUNT);
    }
}

}  // namespace server
