/*
 * Loads symbol libraries from XML text into a domain and checks what can be built from them. Each
 * test loads through the fixture into a child domain of its own, then instantiates classes by name
 * or inspects the root that loading returns. The later tests cover which domains see a definition,
 * and that a library with a fault leaves nothing defined.
 */
#include "platform/canvas/SymbolLibrary.h"

#include "platform/canvas/BitmapNode.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TimelineClip.h"
#include "support/TestFonts.h"
#include "support/WorldTest.h"

namespace platform::native {
namespace {

// Names may be written with a dot or with two colons: the instance asks for ui::Progress, the
// symbol says ui.Progress. The eight-digit fill ends with its alpha, so the bar is red at 0x80.
// The tick is listed before the bar but appears only at frame 5, which tests the stacking order.
constexpr std::string_view LOADING_SCREEN = R"(
    <symbol class="ui.Progress" frames="5">
      <label name="half" frame="3"/>
      <path name="tick" from="5" d="M0 0 L60 0 L60 4 L0,4 Z" fill="#0000FF"/>
      <rect name="bar" y="2" width="40" height="4" fill="#FF000080">
        <key frame="1" scaleX="0"/>
        <key frame="5" scaleX="1"/>
      </rect>
    </symbol>
    <symbol class="ui.Loading">
      <instance of="ui::Progress" name="progress" x="10"/>
      <text name="status" width="80" height="30" font="Title" size="12" color="#102030" align="right">Prêt</text>
      <clip name="logo" matrix="2,0,0,2,5,6">
        <filters><glow color="#00FF00" blurX="2"/></filters>
        <bitmap>iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8AAQg0AD3oDfnfpf5cAAAAASUVORK5CYII=</bitmap>
      </clip>
    </symbol>
    <root><instance of="ui.Loading"/></root>)";

// Records how many children exist when the hook runs. The -1 tells a hook that never ran from one
// that found no children.
struct Marker : Sprite {
    void onSymbolBuilt() override { childrenWhenBuilt = numChildren(); }
    int childrenWhenBuilt = -1;
};

class SymbolLibraryTest : public support::WorldTest {
public:
    std::shared_ptr<Sprite> load(std::string_view definitions, const Path& files = {}) const {
        return loadSymbolLibrary(fmt::format("<library>{}</library>", definitions), "test.symbols", *domain, files);
    }

    std::shared_ptr<Domain> domain = Domain::createChild();
};

TEST_F(SymbolLibraryTest, BuildsNamedChildrenAsDescribed) {
    EXPECT_EQ(load(LOADING_SCREEN)->children().at(0)->definitionName(), "ui::Loading");
    const auto screen = domain->instantiate<Sprite>("ui.Loading");
    const auto status = screen->requireChild<TextField>("status");
    EXPECT_EQ(status->text(), "Prêt");
    EXPECT_EQ(status->format().color, 0x102030);
    EXPECT_EQ(status->format().align, TextAlign::Right);

    const auto logo = screen->requireChild<Sprite>("logo");
    // The bitmap is 2 by 1 pixels; doubled and moved by the matrix, it covers 4 by 2 at (5, 6).
    EXPECT_EQ(logo->bounds(*screen), (Rect{5, 6, 4, 2}));
    EXPECT_EQ(logo->filters(), (Filters{GlowFilter{.color = 0x00FF00, .blurX = 2}}));
    const auto& picture = dynamic_cast<BitmapNode&>(*logo->children().at(0));
    // The bitmap has no name in the library, so it received a generated one.
    EXPECT_THAT(picture.name(), testing::StartsWith("instance"));
    // The stored pixels have their colour multiplied by alpha, hence a blue of 0x80 beside an
    // alpha of 0x80.
    EXPECT_THAT(picture.bitmap()->pixels(), testing::ElementsAre(0xFFFF0000, 0x80000080));
    EXPECT_ERROR(screen->requireChild<TextField>("logo"), "logo");
}

TEST_F(SymbolLibraryTest, TimelinesTweenLoopAndKeepTheirOrder) {
    load(LOADING_SCREEN);
    const auto clip = domain->instantiate<TimelineClip>("ui.Progress");
    // Six steps from frame 1 pass the last frame, 5, and wrap round to 2.
    stepFrames(6);
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->gotoAndStop("half");
    stepFrames(2);
    Bitmap picture(70, 10);
    clip->drawInto(picture);
    // Frame 3 lies halfway between the keys at 1 and 5, so scaleX is 0.5 and the bar of 40 is 20
    // wide. The two steps before must not move a stopped clip.
    EXPECT_EQ(picture.visibleBounds(), (PixelRect{0, 2, 20, 4}));
    EXPECT_EQ(picture.pixel(0, 2), 0x80FF0000);

    // Frame numbers outside the timeline go to the nearest end: 99 to 5 here, and 0 to 1 below.
    clip->gotoAndStop(99);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
    // The tick arrives after the bar, yet takes its place below it as the library lists them.
    EXPECT_EQ(clip->childIndex(*clip->requireChild("tick")), 0);
    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->numChildren(), 1);
    EXPECT_ERROR(clip->gotoAndPlay("end"), "\"end\"");
}

TEST_F(SymbolLibraryTest, DomainsSeeTheirParentAndTheApplicationsClasses) {
    NodeClasses::getInstance().add<Marker>("tools.Marker");
    loadSymbolLibrary(R"(<library><symbol class="Shared"/></library>)", "main.symbols", *Domain::application());
    load(R"(<symbol class="Own" base="tools.Marker"><instance of="Shared"/><instance of="tools.Marker"/></symbol>
            <font class="Face" name="_Title" file="Cabin-Bold.otf"/>)",
         support::boldFontFile().parent_path());
    // The hook sees both instances, so it runs after the children are placed. One comes from the
    // application's domain, the other from a registered class.
    EXPECT_EQ(domain->instantiate<Marker>("Own")->childrenWhenBuilt, 2);
    EXPECT_EQ(domain->findFont("Face")->fontName, "_Title");
    EXPECT_FALSE(Domain::application()->hasDefinition("Own"));
    // A sibling domain does not see the definition either.
    EXPECT_ERROR(Domain::createChild()->instantiate("Own"), "Own");
}

TEST_F(SymbolLibraryTest, AFaultyLibraryIsNamedAndDefinesNothing) {
    // Every symbol holds the next one twice, so S0 would grow to 2^30 copies of S30 from a short
    // text. The loader has to refuse by counting nodes, as no symbol here holds itself.
    std::string doubling = R"(<root><instance of="S0"/></root><symbol class="S30"/>)";
    for (int i = 0; i < 30; ++i)
        doubling +=
            fmt::format(R"(<symbol class="S{0}"><instance of="S{1}"/><instance of="S{1}"/></symbol>)", i, i + 1);
    // Each pair is a faulty definition and a part of the message it must cause. The second one is
    // faulty only because the loop puts another Good in front.
    const std::pair<std::string, std::string> faults[] = {
        {"<script class='S'/>", "unknown element <script>"},
        {"<symbol class='Good'/>", "defined twice"},
        {"<root><rect width='1' height='1' fill='red'/></root>", "fill=\"red\" is not a colour"},
        {"<root><path d='M0 0 L1'/></root>", "a number is expected"},
        {"<root frames='2'><clip from='3'/></root>", "from=\"3\""},
        {"<root><clip matrix='1,2'/></root>", "6 numbers"},
        {"<root><instance of='Absent'/></root>", "Absent"},
        {"<root base='Absent'/>", "no known sprite class"},
        {"<root><bitmap file='../secret.png'/></root>", "library's folder"},
        {"<font class='F' name='F'>AAAA</font>", "not an OpenType"},
        {"<root><bitmap file='broken.png'/></root>", "broken.png (test.symbols:1): it is neither a PNG"},
        {"<symbol class='Loop'><instance of='Loop'/></symbol><root><instance of='Loop'/></root>", "holds itself"},
        {doubling, "nodes"},
    };
    writeFile(folder.path() / "broken.png", "no picture");
    for (const auto& fault : faults) {
        const std::string message =
            support::errorOf([&] { load("<symbol class='Good'/>" + fault.first, folder.path()); });
        EXPECT_THAT(message, testing::AllOf(testing::HasSubstr("test.symbols:1"), testing::HasSubstr(fault.second)));
        // Good itself is valid and comes first, so its absence shows that a failed load takes back
        // or withholds all of its definitions.
        EXPECT_FALSE(domain->hasDefinition("Good"));
    }
}

}  // namespace
}  // namespace platform::native
