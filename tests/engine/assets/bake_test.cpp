// From the text sources, through the baker, to what the game loads.

#include <regex>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/data_bundle.h"
#include "engine/fs/replace_file.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Runs the real baker as a separate process inside the test's own folder, from sources to data. A
// test writes its sources, calls Bake, and then reads data directly or adds it to the assets.
class BakeTest : public EngineTest {
 protected:
  void Source(const std::string& name, std::string_view content) { ReplaceFile(In("sources") / name, content); }
  // Wraps the sprites in one drawing with a red fill and a 40 by 20 tile, so a sprite that uses
  // the tile or names no fill depends on what the sheet around it defines.
  void Sheet(const std::string& name, std::string_view sprites) {
    Source("art/Test/" + name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" fill="#F00">
      <defs><rect id="tile" width="40" height="20"/></defs>{}</svg>)",
                                           sprites));
  }
  fs::path In(const std::string& name) const { return folder.Path() / name; }

  // What the baker complained of; empty when it succeeded.
  std::string Bake() const {
    const fs::path baker = Application::DataFolder().parent_path() / "morvath-bake";
    // The change of folder lets the sources, the output, the work folder and the error file be
    // named relative to the test's folder, while the baker is given by its full path.
    const std::string command =
        fmt::format("cd '{}' && '{}' sources -o data --work-dir work 2>errors", folder.Path().string(), baker.string());
    // The prefix keeps the result from being empty when the baker fails without writing a word.
    return std::system(command.c_str()) == 0 ? "" : "failed: " + AssetFile{.path = In("errors")}.Read();
  }
};

TEST_F(BakeTest, SpritesOfASheetShareItsDefinitionsAndKeepTheirSizeAtAnyScale) {
  // Red names no fill and takes the sheet's, while Blue sets its own. Blue is also drawn at x 90,
  // and its atlas changes its address from Test/Blue to Other/Blue.
  Sheet("tiles.svg", R"(<svg id="Red" width="40" height="20" data-border="1 2 3 4"><use href="#tile"/></svg>
    <svg id="Blue" x="90" width="40" height="20" data-scale="0.5" fill="#00F" data-atlas="Other">
      <use href="#tile"/></svg>)");
  ASSERT_EQ(Bake(), "");
  Assets::AddFolder(In("data"));

  const SpriteData red = Sprite::FromAddress("Test/Red")->Data();
  const SpriteData blue = Sprite::FromAddress("Other/Blue")->Data();
  EXPECT_EQ(red.border, (Edges{1, 2, 3, 4}));
  EXPECT_EQ(blue.size, (Vec2{40, 20}));
  // At a scale of 0.5 the 40 units become 20 pixels, while the size that the game lays out by
  // stays 40 by 20.
  EXPECT_EQ(blue.texture->Width(), 20);
  const Pixels redPixels = red.texture->Decode();
  const Pixels bluePixels = blue.texture->Decode();
  EXPECT_THAT(std::span(redPixels.rgba).first(4), testing::ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(std::span(bluePixels.rgba).first(4), testing::ElementsAre(0, 0, 255, 255));
}

// The baker writes the renderer's pictures again in a form that decodes sooner; not one pixel may change by it.
TEST_F(BakeTest, PicturesHoldThePixelsTheRendererDrew) {
  const std::string drawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="67" height="41">
    <defs><linearGradient id="g"><stop offset="0" stop-color="#E3CBA2"/><stop offset="1" stop-color="#459DD0"
      stop-opacity="0.3"/></linearGradient></defs>
    <rect width="67" height="41" fill="#141A22"/><circle cx="30" cy="20" r="18" fill="url(#g)"/></svg>)svg";
  Source("art/Test/Solid.svg", drawing);
  // Without the rectangle the background is transparent, so the same drawing is compared once
  // fully opaque and once with varying alpha.
  Source("art/Test/Clear.svg", std::regex_replace(drawing, std::regex("<rect[^>]*>"), ""));
  ASSERT_EQ(Bake(), "");
  for (const char* name : {"Solid", "Clear"}) {
    SCOPED_TRACE(name);
    const fs::path drawn = In(std::string(name) + ".png");
    // The renderer's command line tool draws the source directly and gives the picture to compare
    // with, so the test needs it installed.
    const std::string command = fmt::format("rsvg-convert --output '{}' '{}'", drawn.string(),
                                            In("sources/art/Test/" + std::string(name) + ".svg").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Pixels baked = Texture::FromFile(In("data/art/Test/" + std::string(name) + ".png"))->Decode();
    const Pixels expected = Texture::FromFile(drawn)->Decode();
    EXPECT_EQ(baked.width, expected.width);
    // Equal widths and equal pixel data imply equal heights, so the height needs no check of its
    // own.
    EXPECT_TRUE(baked.rgba == expected.rgba);
  }
}

TEST_F(BakeTest, MakesOnlyWhatChangedAndRemovesWhatLostItsSource) {
  const std::string same = R"(<svg id="Same" width="4" height="4"/>)";
  Sheet("tiles.svg", same + R"(<svg id="Grows" width="4" height="4"/><svg id="Goes" width="4" height="4"/>)");
  ASSERT_EQ(Bake(), "");
  // This text is no picture. It survives the second run only if the baker leaves the file alone,
  // even though the sheet that holds the sprite has changed, so changes must be judged sprite by
  // sprite.
  ReplaceFile(In("data/art/Test/Same.png"), "untouched");
  // The baker did not make this file, so it must outlast the cleaning that removes Goes.png.
  ReplaceFile(In("data/Pack.bytes"), "from another tool");

  Sheet("tiles.svg", same + R"(<svg id="Grows" width="8" height="4"/>)");
  ASSERT_EQ(Bake(), "");
  EXPECT_EQ(AssetFile{.path = In("data/art/Test/Same.png")}.Read(), "untouched");
  EXPECT_EQ(Texture::FromFile(In("data/art/Test/Grows.png"))->Width(), 8);
  EXPECT_FALSE(fs::exists(In("data/art/Test/Goes.png")));
  EXPECT_TRUE(fs::exists(In("data/Pack.bytes")));
}

// All the faults are baked in one run, so the baker has to go on after the first and report the
// rest. Twin is made by two sheets, c and f try to leave their folder by id and by atlas, d closes
// its root while a group is open, e has a key that is not known, and the two Shop files collide
// across folders.
TEST_F(BakeTest, NamesEverySourceThatIsWrong) {
  Sheet("a.svg", R"(<svg id="Twin" width="4" height="4"/>)");
  Sheet("b.svg", R"(<svg id="Twin" width="4" height="4"/>)");
  Sheet("c.svg", R"(<svg id="../Out" width="4" height="4"/>)");
  Sheet("f.svg", R"(<svg id="Out" data-atlas=".." width="4" height="4"/>)");
  Source("art/Test/d.svg", "<svg>\n<g></svg>");
  Source("sounds/SFX/e.yaml", "tracks: [{voice: [synth 1 sine 440], gian: 3}]");
  Source("screens/mall/Shop.yaml", "");
  Source("scenes/Shop.yaml", "");
  const std::string errors = Bake();
  for (const char* expected : {"b.svg: art/Test/Twin.png is also made by", "c.svg", "d.svg: line 2",
                               "unknown key 'gian'", "same address", "cannot name an atlas"}) {
    EXPECT_THAT(errors, testing::HasSubstr(expected));
  }
}

// The templates, parts and animations are read from their packed trees while their text is what was packed.
TEST_F(BakeTest, DataFilesArePackedAndAChangedOneIsParsedAfresh) {
  Source("screens/hub/Home.yaml", "title: 家\nchildren: [{use: caption}]\n");
  ASSERT_EQ(Bake(), "");
  // A separate index over the baked folder keeps these files apart from the game's own, which are
  // checked further down.
  AssetIndex index;
  index.AddFolder(In("data"));
  const AssetFile& home = *index.FindByName("screens/hub/Home.yaml");
  EXPECT_EQ(index.ReadData(home).Find("title")->Text(), "家");
  // The bundle still holds the tree of the old text, so reading the new title shows that the text
  // is compared before a packed tree is used.
  ReplaceFile(home.path, "title: 新\n");
  EXPECT_EQ(index.ReadData(home).Find("title")->Text(), "新");
  // An unclosed list cannot be parsed, so the error shows that the old tree is not served in its
  // place.
  ReplaceFile(home.path, "title: [");
  EXPECT_THROW(index.ReadData(home), DataError);

  // The game's own files are all in the bundle, so a start parses none of them.
  const AssetFile* bundle = Assets::Index().FindByName(DataBundle::kFileName);
  ASSERT_TRUE(bundle);
  const DataBundle packed(bundle->Read());
  size_t count = 0;
  for (const char* folder : {"animations/", "scenes/", "screens/", "theme/"}) {
    for (const AssetFile& file : Assets::Index().FilesUnder(folder)) {
      EXPECT_TRUE(packed.Find(file.name, file.Read())) << file.name;
      ++count;
    }
  }
  // Without a lower bound the loops would pass on empty listings, having checked nothing.
  EXPECT_GT(count, 100);
}

TEST_F(BakeTest, TheGamesSoundsDoNotClipAndItsMusicLoopsWithoutAClick) {
  // These are the sounds of the game's own data folder, not something baked by this test.
  const std::vector<AssetFile> files = Assets::Index().FilesUnder("sounds/");
  ASSERT_FALSE(files.empty());
  for (const AssetFile& file : files) {
    SCOPED_TRACE(file.name);
    const Handle<AudioClip> clip = AudioClip::FromAddress(file.Address());
    const std::vector<int16_t> samples = clip->Data()->Decode();
    const auto [low, high] = std::minmax_element(samples.data(), samples.data() + samples.size());
    // The negation is done in int, so a lowest sample of -32768 becomes 32768 without overflow.
    // The peak must lie above 4095, to be heard, and below 24575, to leave headroom.
    EXPECT_THAT(std::max<int>(-*low, *high),
                testing::AllOf(testing::Gt(INT16_MAX / 8), testing::Lt(INT16_MAX * 3 / 4)));
    if (!file.Address().starts_with("BGM/")) continue;
    EXPECT_GE(clip->Length(), 60);
    // A loop jumps from the last pair of samples to the first, so the two are compared place by
    // place. They may differ by 327 of 32767, a step too small to click.
    EXPECT_NEAR(samples[samples.size() - 2], samples[0], INT16_MAX / 100);
    EXPECT_NEAR(samples[samples.size() - 1], samples[1], INT16_MAX / 100);
  }
}

}  // namespace
}  // namespace Engine
