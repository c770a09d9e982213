// The server's data files, one at a time, served alike by the server and to the game: the start either refuses them
// with an Error that names the file, or a short game plays on them by the rules (see ScriptedGame). A name that the
// package lacks is never let through. An input's first line names the file: one of the "conf" map, or the quizzes.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <set>

#include "fuzz/ScriptedGame.h"
#include "fuzz/Target.h"
#include "platform/core/Json.h"
#include "platform/net/RemotingPacket.h"
#include "support/Paths.h"
#include "vostrane/model/Catalogues.h"

namespace fuzz {
namespace {

using namespace vostrane;

using Names = std::set<std::string, std::less<>>;

constexpr const char* QUIZZES = "quizzes.xml";
/// Player 1001 has the past of `playersPast`. The script is played by a new player, whose level opens few missions
/// and fewer purchases, and by a resident of accounts.xml, who has levels and coins.
constexpr const char* PAST_PLAYER = "1001";
constexpr std::array SCRIPTED_PLAYERS{"2001", "1002"};

/// The names that the shipped files give, which the package has, and nothing else.
struct ShippedNames {
    Names popUps;
    Names mapPictures;
    Names interfacePictures;
};

const ShippedNames& shippedNames() {
    static const ShippedNames names = [] {
        ShippedNames found;
        const auto record = [](Names& names) {
            return [&names](std::string_view name) { return names.emplace(name), true; };
        };
        const PackageNames recorder{record(found.popUps), record(found.mapPictures), record(found.interfacePictures)};
        const Value& files = realAnswer()["conf"];
        const auto catalogues = Catalogues::read([&](std::string_view name) -> std::optional<std::string> {
            return files.has(name) ? std::optional(files[name].asText()) : std::nullopt;
        });
        checkCatalogues(*catalogues, Xml::parse(files["success.xml"].asText()), recorder);
        return found;
    }();
    return names;
}

const PackageNames& package() {
    static const PackageNames names{
        .isTutorialPopUp = [](std::string_view name) { return shippedNames().popUps.contains(name); },
        .isMapPicture = [](std::string_view id) { return shippedNames().mapPictures.contains(id); },
        .isInterfacePicture = [](std::string_view id) { return shippedNames().interfacePictures.contains(id); },
    };
    return names;
}

/// A copy of the server's data folder, this process's own, with the database of the player's past beside it.
class ServedFolder {
public:
    ServedFolder() {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        std::filesystem::copy(support::sourceFolder() / "content" / "server", data(),
                              std::filesystem::copy_options::recursive);
        ScriptedServer past({.dataFolder = data(), .databaseFile = _root / "past.sqlite", .allowCheats = true});
        require(past.play(playersPast()), "the player's past was refused");
        // Made once: a resident's account plays its past when it is made.
        past.call(SCRIPTED_PLAYERS.back(), "Init");
        pastEnd = past.clock()->now();
    }
    ~ServedFolder() { std::filesystem::remove_all(_root); }
    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    Path data() const { return _root / "data"; }
    Path fileOf(std::string_view name) const { return name == QUIZZES ? data() / name : data() / "conf" / name; }

    /// With the past's database afresh.
    server::ServerOptions options() const {
        std::filesystem::copy_file(_root / "past.sqlite", _root / "run.sqlite",
                                   std::filesystem::copy_options::overwrite_existing);
        return {.dataFolder = data(), .databaseFile = _root / "run.sqlite", .allowCheats = true};
    }

    /// The server's time at the end of the past.
    Milliseconds pastEnd = 0;

private:
    Path _root = support::buildFolder() / "served" / std::to_string(getpid());
};

ServedFolder& served() {
    static ServedFolder folder;
    return folder;
}

/// One file in place of the shipped one, for as long as it lives.
class Replacement {
public:
    Replacement(std::string_view name, std::string_view text)
        : _file(served().fileOf(name)), _shipped(readFile(_file)) {
        writeFile(_file, text);
    }
    ~Replacement() { writeFile(_file, _shipped); }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    Path _file;
    std::string _shipped;
};

std::vector<std::string> seeds() {
    std::vector<std::string> inputs;
    for (const auto& [name, text] : realAnswer()["conf"].asMap()) inputs.push_back(name + "\n" + text.asText());
    inputs.push_back(std::string(QUIZZES) + "\n" + readFile(served().fileOf(QUIZZES)));
    return inputs;
}

void requireNamed(const std::string& file, std::string_view refusal) {
    require(refusal.find(file) != std::string_view::npos,
            "the refusal does not name " + file + ": " + std::string(refusal));
}

/// The server takes the files or refuses them by name, and reads the past's account or refuses it by name.
std::unique_ptr<ScriptedServer> startServer(const std::string& file) {
    std::unique_ptr<ScriptedServer> server;
    try {
        server = std::make_unique<ScriptedServer>(served().options());
    } catch (const Error& error) {
        requireNamed(file, error.what());
        return nullptr;
    }
    server->clock()->advance(served().pastEnd);
    const HttpRequest init{"/gateway?uid=" + std::string(PAST_PLAYER), ScriptedServer::packetOf("Init", {}),
                           std::string(RemotingPacket::CONTENT_TYPE)};
    const Value answer = RemotingPacket::decode(server->handle(init).body).messages.at(0).body;
    if (!answer["response"].has("profile")) requireNamed(file, toJson(answer));
    return server;
}

bool run(const std::string& input) {
    const std::size_t lineEnd = input.find('\n');
    const std::string file = input.substr(0, lineEnd);
    if (lineEnd == std::string::npos || (file != QUIZZES && !realAnswer()["conf"].has(file))) return false;
    const Replacement replacement(file, std::string_view(input).substr(lineEnd + 1));
    const std::unique_ptr<ScriptedServer> server = startServer(file);
    if (!server) return false;
    for (const char* player : SCRIPTED_PLAYERS) {
        const SingletonScope world;
        ScriptedGame game(*server, player);
        if (!game.start(package())) {
            requireNamed(file, game.refusal);
            return false;
        }
        game.play();
    }
    return true;
}

}  // namespace

Target dataTarget() {
    return {"data", seeds, run};
}

}  // namespace fuzz
