// Templates: styles, nested templates, component fields, and errors that say where.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/raised.h"
#include "engine/controls/text.h"
#include "engine/package_asset_source.h"
#include "engine/templates/content_changed.h"
#include "platform/log.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

// A component with one plain field and one reference to a node, enough to follow both from the XML
// into a copy.
struct Sect : ComponentOf<Sect> {
    int seats = 0;
    Ref<Node> hall;
    // The answer says whether the name is a field of this component. The comma assigns first and
    // then yields true, so a value of 0 is still a field that was taken.
    bool SetField(std::string_view name, const FieldValue& value) override {
        if (name == "seats") return seats = value.Int(), true;
        if (name == "hall") return hall = value.node, true;
        return false;
    }
    // Each Ref has to be handed to remap; one left out would go on pointing into the original's
    // tree after a Clone.
    void RemapRefs(const RefRemap& remap) override { remap(hall); }
};

class TemplateTest : public ::testing::Test {
  protected:
    // The registry has to know the name before a template with type="Sect" is built, so this runs
    // once ahead of the whole suite.
    static void SetUpTestSuite() { ComponentRegistry::Register<Sect>("Sect"); }
    driver::GameDriver game{{std::filesystem::path(DORVAN_TEST_DATA) / "engine" / "data"}};
    Node* Build(std::string_view xml) {
        // "test.xml" is no file on disk, just the name that errors in this text carry, as
        // ErrorsNameTheFileAndLine checks.
        return game.Engine().GetTemplates().BuildFromText(xml, "test.xml", &game.Scene().Root());
    }
};

TEST_F(TemplateTest, StylesGiveTheLookAndTheElementWins) {
    Node* n = Build(R"(<button name="go" style="button" label="出发" size="300 90"/>)");
    EXPECT_TRUE(n->GetComponent<Button>());
    // The size written on the element stands over what the style says, while the sliced sprite and
    // the font size below are given by the style alone.
    EXPECT_EQ(n->Size(), (Vec2{300, 90}));
    ASSERT_TRUE(n->GetComponent<Image>()->sprite);
    EXPECT_EQ(n->GetComponent<Image>()->type, Image::Type::Sliced);
    EXPECT_EQ(n->Require("Text").GetComponent<Text>()->text, "出发");
    EXPECT_GE(n->Require("Text").GetComponent<Text>()->fontSize, 22);
}

TEST_F(TemplateTest, FieldsReachComponentsAndCopiesPointIntoThemselves) {
    Node* n = Build(R"(<node name="sect"><node name="hall"/><component type="Sect" seats="12" hall="@hall"/></node>)");
    auto* sect = n->GetComponent<Sect>();
    ASSERT_TRUE(sect);
    EXPECT_EQ(sect->seats, 12);
    // "@hall" is resolved to the child of that name under the node that carries the component.
    EXPECT_EQ(sect->hall.Get(), n->Find("hall"));
    auto* button = n->AddComponent<Button>();
    button->onClick.AddListener([] {});
    Node* copy = n->Clone(&game.Scene().Root());
    // The copy's reference leads to the copy's own child. This rests on Sect::RemapRefs.
    EXPECT_EQ(copy->GetComponent<Sect>()->hall.Get(), copy->Find("hall"));
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.ListenerCount(), 0u);  // code bound it to the original only
}

TEST_F(TemplateTest, ARunawaySizeBuildsAndDrawsWhatTheWindowShows) {
    // The wall is over a hundred times as wide as the 720 by 1280 canvas, so it must be cut to the
    // window before any picture of its size is made.
    Build(R"(<image name="wall" size="88088 88088" color="#ff0000"/>)");
    game.Step();
    const auto centre = game.Surface().PixelAt(360, 640);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
}

// A raised child is drawn over its parent's siblings, as a combatant's plate over the head of the one in front of
// it; it still moves and hides with its own parent.
TEST_F(TemplateTest, ARaisedChildIsDrawnOverItsParentsSiblings) {
    // Both nodes sit in the middle of the field, so the red plate and the blue head overlap at
    // 360, 640. In plain tree order the head comes later and would cover the plate.
    Node* field = Build(R"(<node name="field" size="720 1280">
      <node name="first" size="100 100"><image name="plate" size="100 40" color="#ff0000" raised="true"/></node>
      <node name="second" size="100 100"><image name="head" size="100 100" color="#0000ff"/></node>
    </node>)");
    game.Step();
    EXPECT_GT(game.Surface().PixelAt(360, 640).r, 200) << "the plate under the later sibling's head";
    EXPECT_LT(game.Surface().PixelAt(360, 640).b, 40);
    // The raised attribute becomes a Raised component, and a clone must carry it to be drawn the
    // same way.
    EXPECT_TRUE(field->Require("first/plate").Clone()->GetComponent<Raised>());

    field->Require("first").anchoredPosition = {0, 200};
    game.Step();
    // Node positions count upwards and surface rows downwards, so 200 up moves the plate from row
    // 640 to row 440.
    EXPECT_GT(game.Surface().PixelAt(360, 440).r, 200) << "moved with its parent";
    // With the plate gone from the middle, the head beneath it shows there.
    EXPECT_GT(game.Surface().PixelAt(360, 640).b, 200);
    field->Require("first").SetActive(false);
    game.Step();
    // Neither red nor blue has any green in it, so a high green value means that the light backing
    // shows and the plate is gone.
    EXPECT_GT(game.Surface().PixelAt(360, 440).g, 200) << "hidden with its parent";
}

TEST_F(TemplateTest, ErrorsNameTheFileAndLine) {
    // The XML to build, and a part of the message it must raise. A part is enough, so cases can
    // check the file and line, the wording, or both.
    struct Case {
        const char* xml;
        const char* says;
    };
    // Lines count from 1 and are the line of the faulty element, not of its parent: one line break
    // before the inner node gives 2, and two before the use give 3.
    for (Case c : {Case{"<node>\n<node name='a' colour='#fff'/></node>", "test.xml:2: unknown attribute \"colour\""},
                   Case{"<node>\n\n<use template='nowhere'/></node>", "test.xml:3: no template \"nowhere\""},
                   Case{"<node><node", "test.xml:1:"}, Case{"<node at='1 x'/>", "test.xml:1: not a number"},
                   Case{"<node><component type='Nobody'/></node>", "no component \"Nobody\""},
                   Case{"<node><component type='Sect' hall='@none'/></node>", "no child \"none\""}}) {
        try {
            Build(c.xml);
            // Reached only when Build returns without throwing, which would otherwise let a bad
            // template pass unnoticed.
            ADD_FAILURE() << "built " << c.xml;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(TemplateTest, NestedTemplatesTakeTheLayoutOfTheirPlace) {
    // The place of use sets the name and position of the first row. The second gives neither and
    // ends up called "row".
    Node* n = Build(R"(<node name="list"><use template="row" name="first" at="0 -10"/><use template="row"/></node>)");
    // An ASSERT, as the lines below reach into both children.
    ASSERT_EQ(n->ChildCount(), 2u);
    EXPECT_EQ(n->Child(0)->name, "first");
    EXPECT_EQ(n->Child(0)->anchoredPosition, (Vec2{0, -10}));
    EXPECT_EQ(n->Child(1)->name, "row");
    EXPECT_EQ(n->Child(1)->GetComponent<Text>()->text, "空行");
}

TEST_F(TemplateTest, AMissingAssetIsReportedToTheTest) {
    // Has to come before the load, so that the driver takes the error as meant and not as a
    // failure of the test. The error is still listed in Problems.
    game.ExpectError("missing asset \"ui_p/nothing\"");
    EXPECT_FALSE(game.Engine().GetAssets().LoadSprite("ui_p/nothing"));
    ASSERT_EQ(game.Problems().size(), 1u);
}

TEST_F(TemplateTest, AMissingChildNamesThePath) {
    Node* n = Build(R"(<node name="page"><node name="bar"/></node>)");
    try {
        // "bar" exists and "val" does not. Require throws where Find would be the call for a child
        // that may be absent, and the message gives the whole path asked for and the node it was
        // asked of.
        n->Require("bar/val");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no child \"bar/val\" under \"page\"");
    }
}

TEST_F(TemplateTest, ADamagedImageIsAnErrorNotACrash) {
    game.ExpectError("damaged image \"broken\"");
    // Three bytes that are no image give an empty sprite and a logged error, with no exception to
    // catch.
    EXPECT_FALSE(game.Engine().GetAssets().SpriteFromBytes({'n', 'o', 't'}, "broken"));
}

}  // namespace

namespace {

// A frame asked for by name is decoded alone, as the one the whole atlas later gives: an atlas of hundreds of heads
// costs the heads shown.
TEST(Atlases, ListTheirFramesInOrderDecodeOnlyTheFrameAskedForAndADamagedOneIsAnError) {
    // The process id keeps test runs that go on side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("dorvan-atlas-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "common_p" / "sampleFrames");
    for (int i : {1, 2}) {
        // Frame 1 is 8 by 8 and frame 2 is 16 by 8, so the size of a sprite tells which picture
        // was decoded.
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8 * i, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        IMG_SavePNG(frame, (folder / "common_p" / "sampleFrames" / (std::to_string(i) + ".png")).c_str());
        SDL_FreeSurface(frame);
    }
    // "2" is listed before "1", so that the order of the list can be told from an order by name.
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the game reads it.
    std::ofstream(folder / "common_p" / "sampleFrames.atlas")
        << R"({"frames":[{"name":"2","entry":"common_p/sampleFrames/2.png"},{"name":"1","entry":"common_p/sampleFrames/1.png"}]})";
    std::ofstream(folder / "common_p" / "broken.atlas") << "{\"frames\": 3";
    {
        // The inner block ends the game, and with it any use of the files, before the folder is
        // removed.
        driver::GameDriver game{{folder}};
        game.ExpectError("damaged atlas \"common_p/broken\"");
        auto& assets = game.Engine().GetAssets();
        // The version serves as a count of decoding work: unchanged means the answer came from
        // what was already held.
        const auto made = assets.Version();
        const auto one = assets.LoadAtlasSprite("common_p/sampleFrames", "1");
        // There are two levels to test. The optional is empty when the atlas itself cannot be
        // read, and the pointer inside is null when the atlas reads well but has no frame of that
        // name.
        ASSERT_TRUE(one && *one);
        EXPECT_EQ((*one)->name, "1");
        EXPECT_EQ((*one)->NativeSize(), (engine::Vec2{8, 8}));
        EXPECT_EQ(assets.Version(), made + 1);
        // Comparing the optionals compares the pointers within, so this asks for the very same
        // sprite and not just an equal one.
        EXPECT_EQ(assets.LoadAtlasSprite("common_p/sampleFrames", "1"), one);
        // The atlas is known to hold no "3", so the answer is a null sprite inside a filled
        // optional, and nothing is decoded for it.
        EXPECT_EQ(assets.LoadAtlasSprite("common_p/sampleFrames", "3"),
                  std::optional(std::shared_ptr<engine::Sprite>()));
        EXPECT_EQ(assets.Version(), made + 1);

        const auto frames = assets.LoadAtlas("common_p/sampleFrames");
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0]->name, "2");
        EXPECT_EQ(frames[0]->NativeSize(), (engine::Vec2{16, 8}));
        // The frame decoded alone earlier is reused in the whole atlas, so holders of either share
        // one sprite.
        EXPECT_EQ(frames[1], *one);
        // Up by one since the single frame, although the atlas returned two.
        EXPECT_EQ(assets.Version(), made + 2);
        EXPECT_TRUE(assets.LoadAtlas("common_p/broken").empty());
        // No value at all, unlike the null sprite for "3": here nothing can be said about the
        // frame, as the list is unreadable.
        EXPECT_EQ(assets.LoadAtlasSprite("common_p/broken", "1"), std::nullopt);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

using namespace engine;

class SharedStyles : public ::testing::Test {
  protected:
    driver::GameDriver game;
    Node* Build(const std::string& xml) {
        return game.Engine().GetTemplates().BuildFromText(xml, "look.xml", &game.Scene().Root());
    }
};

// A hit text in the pure green of a heal, over paper: large, and ringed by near-black ink as heavy as a stroke of
// the glyph, so that it reads at arm's length over paper and ink mountains alike.
TEST_F(SharedStyles, HitTextsStandInAHeavyInkOutline) {
    // A light ground over the whole canvas, built first so that the text is drawn over it. It is
    // neither green nor dark, so it adds to neither count below.
    Build(R"(<image name="paper" stretch="all" color="#f8efe6"/>)");
    Node* node = game.Engine().GetTemplates().Build("fly/bloodHit", &game.Scene().Root());
    auto* text = node->GetComponent<Text>();
    ASSERT_TRUE(text);
    text->text = "<color=#00FF00FF>+60</color>";
    text->color = {0, 1, 0, 1};
    node->SetWorldPosition({360, 640});
    game.Step();
    // top and bottom start crossed, so that the first green pixel sets both.
    int green = 0, ink = 0, top = 1280, bottom = 0;
    // A window of 320 by 160 pixels around the middle of the canvas, where the node was placed.
    for (int y = 560; y < 720; ++y)
        for (int x = 200; x < 520; ++x) {
            const SDL_Color p = game.Surface().PixelAt(x, y);
            if (p.g > 200 && p.r < 90 && p.b < 90) {
                ++green;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            // The three channels together stay below 120, an average under 40 each.
            if (p.r + p.g + p.b < 3 * 40) ++ink;
        }
    // Stops here when nothing was found, as bottom - top would then be 0 - 1280 and say nothing
    // about the digits.
    ASSERT_GT(green, 0) << "the text shows";
    EXPECT_GE(bottom - top, 24) << "the digits stand tall enough to read at a glance";
    EXPECT_GE(ink, green) << "the outline is as heavy as the glyphs";
}

TEST_F(SharedStyles, KeepTextLegibleAndTouchTargetsLargeEnough) {
    for (const char* style :
         {"paper", "panel", "title", "body", "note", "button", "tab", "tab-on", "toggle", "input", "bar", "list"})
        EXPECT_TRUE(game.Engine().GetTemplates().HasStyle(style)) << style;
    // These styles are built with no size of their own, so the size measured is the style's. The
    // smaller side counts: a bar 600 wide and 40 high would fail.
    for (const char* style : {"button", "tab", "tab-on", "toggle", "input", "bar", "list"}) {
        Node* n = Build(std::string("<node style=\"") + style + "\"/>");
        EXPECT_GE(std::min(n->Size().x, n->Size().y), 64) << style << " is too small to touch";
    }
    for (const char* style : {"title", "body", "note", "input", "list"}) {
        Node* n = Build(std::string("<text style=\"") + style + "\" text=\"字\"/>");
        EXPECT_GE(n->GetComponent<Text>()->fontSize, 22) << style;
    }
    // A button's label is a child node named "Text", so its font size is looked up there and not
    // on the button.
    for (const char* style : {"button", "tab", "tab-on", "toggle"}) {
        Node* n = Build(std::string("<button style=\"") + style + "\" label=\"字\"/>");
        EXPECT_GE(n->Require("Text").GetComponent<Text>()->fontSize, 22) << style;
    }
}

}  // namespace

namespace {

TEST(AssetSources, ADamagedPackageIsLoggedAndLeftOutAndPathsStayInTheirFolder) {
    const auto folder = std::filesystem::temp_directory_path() / ("dorvan-assets-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "inner");
    // A file named like a package whose content is no archive. It must cost one logged error and
    // leave the count of added packages at 0.
    std::ofstream(folder / "inner" / "broken_p") << "not a zip at all";
    std::ofstream(folder / "secret.txt") << "outside";
    std::vector<std::string> errors;
    const int observer = platform::log::AddObserver([&](platform::log::Level level, std::string_view message) {
        if (level == platform::log::Level::Error) errors.emplace_back(message);
    });
    engine::PackageAssetSource packages;
    EXPECT_EQ(packages.AddFolder(folder / "inner"), 0);
    // Removed as soon as the folder is added: the callback refers to the local errors, and the
    // count below is meant for that one call.
    platform::log::RemoveObserver(observer);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken_p"), std::string::npos);
    EXPECT_FALSE(packages.Read("broken_p/anything"));
    engine::DirectoryAssetSource loose(folder / "inner");
    EXPECT_FALSE(loose.Read("../secret"));
    // The same file is found when its own folder is the root, which shows that the refusal above
    // is due to the path leading out and not to a wrong name.
    EXPECT_TRUE(engine::DirectoryAssetSource(folder).Read("secret"));
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST(ChangedContent, HasTemplatesReadAgainWithTheStylesHeldNow) {
    engine::MemoryAssetSource content;
    content.Put("prefab_p/styles", R"(<styles><style name="old" size="10 10"/></styles>)", "xml");
    content.Put("prefab_p/page", R"(<node name="page" style="old"/>)", "xml");
    engine::PackageAssetSource font;
    font.Add(platform::Package::FromFile(std::filesystem::path(DORVAN_SHIPPED_PACKAGES) / "font_p"));
    // The layers refer to content itself and not to a copy, so the later Put calls reach the
    // templates. All the sources are declared before the game and so outlive it.
    engine::LayeredAssetSource assets;
    assets.Add(content);
    assets.Add(font);
    driver::GameDriver game(assets);
    auto& templates = game.Engine().GetTemplates();
    auto* root = &game.Scene().Root();
    EXPECT_EQ(templates.Build("page", root)->Size(), (engine::Vec2{10, 10}));

    // New content: a template that uses a style only the new sheet has.
    content.Put("prefab_p/styles", R"(<styles><style name="new" size="30 20"/></styles>)", "xml");
    // Both entries are replaced while the old ones are still in use. A page read again against the
    // old sheet would not find the style "new", so sheet and templates must be forgotten together.
    content.Put("prefab_p/page", R"(<node name="page" style="new"/>)", "xml");
    EXPECT_EQ(templates.Build("page", root)->Size(), (engine::Vec2{10, 10}));  // read once, until forgotten
    engine::TemplatesContentChanged();
    EXPECT_EQ(templates.Build("page", root)->Size(), (engine::Vec2{30, 20}));
    EXPECT_TRUE(templates.HasStyle("new"));
    // The new sheet takes the place of the old one; the two are not merged.
    EXPECT_FALSE(templates.HasStyle("old"));
}

}  // namespace
