/*
 * Runs packaging steps, looked up by name in steps(), on the project's real content and on tiny
 * content folders with one mistake in them. The first test lets the steps fill one fresh folder
 * and then compares the files there, byte for byte, with those in the build folder. The second
 * writes a small valid world, puts one bad file on top and expects the step's error to give that
 * file's path, the line and the reason. Both go through runStep, which opens an Output on the
 * target folder and keeps its list there too.
 */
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
    // An empty listing would skip the loop below and pass without having compared anything.
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        // The same relative path is looked up in the build folder. The comparison starts from the
        // files made here, so the build folder may hold others.
        const Path built = support::buildFolder() / file.lexically_relative(again.path());
        // Comparing inside EXPECT_TRUE keeps whole file contents out of a failure message, which
        // shows the path instead.
        EXPECT_TRUE(platform::readFile(file) == platform::readFile(built)) << built;
    }
}

TEST(Steps, MistakesNameFileAndLine) {
    struct Case {
        std::string step, file, text, message;
    };
    const std::string flute = "instrument flute\n  partial 1 1 1\n";
    const std::string layout = "gui/layouts/a.layout";
    const std::vector<Case> cases{
        {"files", "package/a.xml", "<a>\n<b></a>", ":2"},
        {"world", "world/town.txt", "symbol . base=grass\nrow ..\nrow .", ":3: the row has 1 cells"},
        {"world", "world/town.txt", "symbol . base=grass\nrow .?", ":2: unknown symbol \"?\""},
        {"world", "world/town.txt", "symbol + base=grass decor=road_* joins=+\nrow ++", ":2: cell 1 needs road_end1"},
        {"world", "world/catalogue.txt", "list A x x\ntile grass_{A}", ":2: grass_x is already defined"},
        {"world", "world/catalogue.txt", "tile grass_{B}", ":1: grass_{B} names a list"},
        {"world", "world/catalogue.txt", "tile grass\n  lawn", ":2: unknown model"},
        {"gui", "gui/texts/a.txt", "A = a\nA = b", ":2: A already has a text"},
        {"gui", "gui/texts/a.txt", "// words\nhello", ":2: a text is written KEY = text"},
        {"gui", layout, "asset A\n  picture moon 0 0 10", ":2: unknown drawing \"moon\""},
        {"gui", layout, "asset A\n  node n 0 0 clas=B", ":2: node has no option \"clas\""},
        {"gui", layout, "asset A\n  node n 0 w/2", ":2: unknown name \"w\""},
        {"gui", layout, "asset A\n  use B - 0 0", ":2: unknown asset \"B\""},
        {"gui", layout, "asset A\nasset A", ":2: the asset \"A\" is already made"},
        {"gui", layout, "asset A\n  for i 2\n    node n 0 0", ":3: \"A\" already has a child named \"n\""},
        {"gui", layout, "hit 0 0 9 9", ":1: hit belongs inside an asset"},
        {"gui", layout, "style body size=30\nasset A\n  text t 0 0 99 key=NONE", ":3: no file of texts has the key"},
        {"gui", layout, "style tiny size=12", ":1: a text is at least 26 units high"},
        {"gui", layout, "part p\n  p\np", ":2: the part \"p\" uses itself"},
        {"gui", layout, "part p\n  moon\nasset A\n  p", ":4: in this p"},
        {"gui", layout, "part p w=1\n  at 0 0\np h=2", ":3: p has no option \"h\""},
        {"sound", "sounds/a.score", "sound s\n  voice oboe", ":2: unknown instrument"},
        {"sound", "sounds/a.score", flute + "sound s\n  voice flute\n    notes H4", ":5: \"H4\" is not a pitch"},
        {"sound", "sounds/a.score", flute + "loop s\n  voice flute\n    notes C4:2\n  voice flute\n    notes C4",
         ":6: this voice lasts"},
    };
    for (const Case& mistake : cases) {
        const support::TemporaryFolder content;
        // A valid catalogue and town come first, so that a case about one of them still finds the
        // other. The bad file must be written last, since it may replace either.
        platform::writeFile(content.path() / "world/catalogue.txt", "tile grass");
        platform::writeFile(content.path() / "world/town.txt", "symbol . base=grass\nrow .");
        platform::writeFile(content.path() / mistake.file, mistake.text);
        EXPECT_ERROR(runStep(mistake.step, content.path(), content.path() / "out"), mistake.file + mistake.message);
    }
}

}  // namespace
}  // namespace packager
