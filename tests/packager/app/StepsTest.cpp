#include "packager/app/Steps.h"
#include "packager/base/Source.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace packager {
namespace {

void runStep(const std::string& name, const Path& content, const Path& root) {
    Output output(root, root / "list");
    steps().at(name)(content, output);
}

TEST(Steps, GiveTheSameBytesAsTheBuildDid) {
    const support::TemporaryFolder again;
    for (const auto& [name, step] : steps()) runStep(name, support::sourceFolder() / "content", again.path());
    const auto files = listSources(again.path());
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        const Path built = support::buildFolder() / file.lexically_relative(again.path());
        EXPECT_TRUE(platform::readFile(file) == platform::readFile(built)) << built;
    }
}

TEST(Steps, MistakesNameFileAndLine) {
    struct Case {
        std::string step, file, text, message;
    };
    const std::string flute = "instrument flute\n  partial 1 1 1\n";
    const std::vector<Case> cases{
        {"files", "package/a.xml", "<a>\n<b></a>", ":2"},
        {"world", "world/town.txt", "symbol . base=grass\nrow ..\nrow .", ":3: the row has 1 cells"},
        {"world", "world/town.txt", "symbol . base=grass\nrow .?", ":2: unknown symbol \"?\""},
        {"world", "world/town.txt", "symbol + base=grass decor=road_* joins=+\nrow ++", ":2: cell 1 needs road_end1"},
        {"world", "world/catalogue.txt", "list A x x\ntile grass_{A}", ":2: grass_x is already defined"},
        {"world", "world/catalogue.txt", "tile grass_{B}", ":1: grass_{B} names a list"},
        {"world", "world/catalogue.txt", "tile grass\n  lawn", ":2: unknown model"},
        {"sound", "sounds/a.score", "sound s\n  voice oboe", ":2: unknown instrument"},
        {"sound", "sounds/a.score", flute + "sound s\n  voice flute\n    notes H4", ":5: \"H4\" is not a pitch"},
        {"sound", "sounds/a.score", flute + "loop s\n  voice flute\n    notes C4:2\n  voice flute\n    notes C4",
         ":6: this voice lasts"},
    };
    for (const Case& mistake : cases) {
        const support::TemporaryFolder content;
        platform::writeFile(content.path() / "world/catalogue.txt", "tile grass");
        platform::writeFile(content.path() / "world/town.txt", "symbol . base=grass\nrow .");
        platform::writeFile(content.path() / mistake.file, mistake.text);
        EXPECT_ERROR(runStep(mistake.step, content.path(), content.path() / "out"), mistake.file + mistake.message);
    }
}

}  // namespace
}  // namespace packager
