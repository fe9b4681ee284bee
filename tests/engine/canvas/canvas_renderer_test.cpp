/*
 * Draws small scenes, written as YAML, through the canvas renderer and checks both the pixels and
 * the work spent on them. Show builds the scene, and PixelAt reads the pixel at a point measured
 * from the centre, with y upward. Tests that count work make their own Renderer and
 * CanvasRenderer, because what a frame may keep is judged against the frame that the same
 * CanvasRenderer handled before. They look at its draw list, its damaged areas, the atlas and the
 * global font's count of rasterized glyphs.
 */
#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/mesh_graphic.h"
#include "engine/core/global.h"
#include "engine/core/utf8.h"
#include "engine/render/damage.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/widgets/image.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};

using CanvasRendererTest = CanvasTest;

// All three images cover the centre, so the one drawn last gives the pixel. Red starts on top
// because its layer 101 beats 100, although its order is the lower one.
TEST_F(CanvasRendererTest, DrawsByLayerThenOrderThenTreeAndSkipsDisabledCanvases) {
  Show(R"(children:
    - {name: Red, Image: {color: '#F00'}, Canvas: {overrideSorting: true, sortingLayer: 101, sortingOrder: 1}}
    - name: Outer
      Canvas: {}
      children: [{name: Green, Image: {color: '#0F0'}, Canvas: {overrideSorting: true, sortingLayer: 100, sortingOrder: 9}}]
    - {Image: {color: '#00F'}})");
  EXPECT_EQ(PixelAt({}), kRed);
  // Both now share layer 100, where Green's order 9 beats Red's 1.
  Get<Canvas>("Red")->SetSortingLayer(100);
  EXPECT_EQ(PixelAt({}), kGreen);
  // Green sorts for itself but still vanishes with the canvas above it.
  Get<Canvas>("Outer")->SetEnabled(false);
  EXPECT_EQ(PixelAt({}), kRed);
  // Without its override Red falls back to its place in the tree, and the blue image comes later
  // there.
  Get<Canvas>("Red")->SetOverrideSorting(false);
  EXPECT_EQ(PixelAt({}), kBlue);
}

TEST_F(CanvasRendererTest, GroupsMultiplyAlphaAndMasksClip) {
  Show(R"(
    Image: {color: '#000'}
    children:
      - size: 200
        RectMask: {}
        CanvasGroup: {alpha: 0.5}
        children: [{size: 900, CanvasGroup: {alpha: 0.5}, Image: {}}])");
  // Alpha is 0.5 * 0.5 = 0.25, so white over black gives 255 * 0.25 = 63.75. The mask reaches 100
  // from the centre: 95 lies inside it and 105 outside, though the child is 900 wide.
  EXPECT_NEAR(PixelAt({95, 95}).r, 64, 1);
  EXPECT_EQ(PixelAt({105, 95}).r, 0);
}

TEST_F(CanvasRendererTest, AMeshIsRebuiltOnlyWhenItIsDirtyOrResized) {
  // Fills only the lower right half of its rectangle, below the diagonal from min to max, and
  // counts how often its mesh is built.
  struct Wedge : MeshGraphic {
    void OnPopulateMesh(Mesh& mesh) override {
      ++builds;
      const auto [min, max] = Transform().LocalRect();
      for (const Vec2 corner : {min, max, Vec2{max.x, min.y}}) mesh.AddVertex(corner, GetColor());
      mesh.AddTriangle(0, 1, 2);
    }
    int builds = 0;
  };
  const auto wedge = Show("size: 200")->AddComponent<Wedge>();
  wedge->SetColor(Color::FromBytes(kRed));
  EXPECT_EQ(PixelAt({50, -50}), kRed);
  EXPECT_NE(PixelAt({-50, 50}), kRed);
  EXPECT_EQ(wedge->builds, 1);
  // (150, -150) lies outside the old rectangle, which ended at 100, and inside the new one, which
  // ends at 200, so it turns red only if the mesh is built again.
  wedge->Transform().SetSize({400, 400});
  EXPECT_EQ(PixelAt({150, -150}), kRed);
}

TEST_F(CanvasRendererTest, DrawsInOneBatchAndOnlyWhenSomethingInSightChanged) {
  Show(R"(children:
    - {name: Panel, size: 400, Image: {}, CanvasGroup: {}}
    - {name: Title, Text: {text: 修仙}}
    - {name: Icon, size: 80, Image: {}}
    - {name: Away, size: 80, pos: [5000, 0], Text: {text: 远}})");
  Get<Image>("Icon")->SetSprite(Sprite::Create(Texture::FromPixels({1, 1, {9, 9, 9, 255}})));
  Renderer renderer(270, 540);
  CanvasRenderer screen(renderer);
  EXPECT_TRUE(screen.Draw());
  // Panel and Icon give one quad each and Title one for each of its two glyphs; Away, 5000 units
  // to the side, gives none.
  EXPECT_EQ(screen.LastDrawList().quads.size(), 4U);
  EXPECT_EQ(screen.LastDrawList().batches.size(), 1U);

  Step();
  EXPECT_FALSE(screen.Draw());
  Get<Text>("Away")->SetText("更远");
  EXPECT_FALSE(screen.Draw());

  // The same two glyphs in the other order change the picture but need no new rasterizing.
  Get<Text>("Title")->SetText("仙修");
  EXPECT_TRUE(screen.Draw());
  Get<CanvasGroup>("Panel")->SetAlpha(0.5F);
  EXPECT_TRUE(screen.Draw());
  DestroyImmediate(Get<Image>("Icon"));
  EXPECT_TRUE(screen.Draw());
  // Only 修 and 仙 count here: the characters of Away never came into sight.
  EXPECT_EQ(Global<Font>().RasterizedCount(), 2);
}

// Between frames, an element whose paint cannot have changed keeps its quads, and the areas drawn again hold only the
// quads that moved.
TEST_F(CanvasRendererTest, PaintsAgainOnlyWhatChangedAndRedrawsOnlyWhereItsQuadsMoved) {
  struct Counted : Graphic {
    void Paint(Painter& painter) override {
      ++paints;
      painter.FillRect(Transform().LocalRect(), GetColor());
    }
    int paints = 0;
  };
  Show(R"(children:
    - {name: Still, size: 100, pos: [-300, 600]}
    - name: Group
      CanvasGroup: {}
      children: [{name: Moving, size: 100, pos: [300, -600]}])");
  const auto still = ScreenQuery().Find("Still")->AddComponent<Counted>();
  const auto moving = ScreenQuery().Find("Group/Moving")->AddComponent<Counted>();
  Renderer renderer(270, 540);
  CanvasRenderer screen(renderer);
  // The first update has no earlier frame to compare with, so it is whole; it is also the base for
  // the changes below.
  ASSERT_TRUE(screen.Update().isWhole);
  // The moving square lies in the lower right quarter of the display, the still one in the upper left.
  const PixelRect lowerRight{135, 270, 135, 270};
  const auto onlyLowerRight = [&](const CanvasRenderer::Damage& damage) {
    EXPECT_FALSE(damage.isWhole);
    EXPECT_FALSE(damage.areas.empty());
    for (const PixelRect& area : damage.areas) EXPECT_TRUE(Contains(lowerRight, area));
  };
  // The changes add up, since nothing resets the square between them: it is resized while still
  // turned by 20 degrees. Each must leave it inside the lower right quarter.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved", [&] { moving->Transform().SetAnchoredPosition({310, -590}); }},
      {"turned", [&] { moving->Transform().SetRotation(20); }},
      {"resized", [&] { moving->Transform().SetSize({120, 90}); }},
      {"recoloured", [&] { moving->SetColor(Color::FromBytes(kGreen)); }},
      {"faded with its group", [&] { Get<CanvasGroup>("Group")->SetAlpha(0.5F); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int stillPaints = still->paints;
    const int movingPaints = moving->paints;
    change();
    onlyLowerRight(screen.Update());
    EXPECT_EQ(still->paints, stillPaints);
    EXPECT_EQ(moving->paints, movingPaints + 1);
  }
  // A change that paints the same quads draws nothing again.
  moving->SetVerticesDirty();
  EXPECT_TRUE(screen.Update().IsNone());
  EXPECT_EQ(screen.StaleElement(), std::nullopt);
}

// The atlas lets go of a large picture that a frame did not ask for, once over its budget; kept quads still show it.
TEST_F(CanvasRendererTest, LargePicturesThatKeptQuadsShowStayInTheAtlas) {
  Show(R"(children:
    - {name: Ground, Image: {}}
    - {name: Veil, Image: {color: '#FFF8'}}
    - {name: Spark, size: 90, Image: {}})");
  const auto large = [](uint8_t shade) {
    return Sprite::Create(Texture::FromPixels({2100, 1000, std::vector<uint8_t>(size_t{2100} * 1000 * 4, shade)}));
  };
  Get<Image>("Ground")->SetSprite(large(40));
  Get<Image>("Veil")->SetSprite(large(90));
  Renderer renderer(540, 1080);
  CanvasRenderer screen(renderer);
  screen.Draw();
  // Read after the first draw, which brings the pictures in, 2100 * 1000 * 4 = 8.4 million bytes
  // each. Later frames move only Spark, so Ground and Veil keep their quads.
  const uint64_t reuses = renderer.Atlas().Reuses();
  for (int frame = 1; frame <= 3; ++frame) {
    ScreenQuery().Find("Spark")->Transform().SetAnchoredPosition({frame * 10.0F, 0});
    EXPECT_TRUE(screen.Draw());
    EXPECT_EQ(renderer.Atlas().Reuses(), reuses) << "frame " << frame;
  }
}

TEST_F(CanvasRendererTest, GlyphsAreCopiedPixelForPixelAtAnyScale) {
  Show("{pos: [0.3, 0.7], size: 333, Text: {text: 灵根a1, fontSize: 37}}");
  for (const int height : {1080, 1363, 2160}) {
    Renderer renderer(height, height);
    CanvasRenderer screen(renderer);
    screen.Draw();
    ASSERT_EQ(screen.LastDrawList().quads.size(), 4U);
    for (const DrawQuad& quad : screen.LastDrawList().quads) {
      // from and to are opposite corners. One texel for each pixel means that the quad spans as
      // much in u as in x and as much in v as in y, and the exact comparison leaves no room for
      // scaling.
      const auto& [from, right, to, below] = quad.corners;
      EXPECT_EQ(to.x - from.x, to.u - from.u);
      EXPECT_EQ(to.y - from.y, to.v - from.v);
      EXPECT_NEAR(from.x, height / 2.0F, height / 30.0F);
    }
  }
}

TEST_F(CanvasRendererTest, ThePictureSurvivesTheAtlasFillingUp) {
  const auto text = Show("Text: {text: 道, fontSize: 500}")->GetComponent<Text>();
  const Bitmap before = harness.Capture();
  // Makes 25 texts of 8 characters, with the inner loop advancing the character. None of the 200
  // is 道, so they can crowd it out of the atlas.
  for (char32_t character = U'一'; character < U'一' + 200;) {
    std::string several;
    for (int i = 0; i < 8; ++i) Utf8::Append(several, character++);
    text->SetText(several);
    harness.Capture();
  }
  // Has to be read before 道 returns: exactly one more glyph afterwards shows that it had been
  // dropped and was rasterized anew.
  const int64_t rasterized = Global<Font>().RasterizedCount();
  text->SetText("道");
  EXPECT_TRUE(harness.Capture().pixels == before.pixels);
  EXPECT_EQ(Global<Font>().RasterizedCount(), rasterized + 1) << "the atlas never let go of anything";
}

}  // namespace
}  // namespace Engine
