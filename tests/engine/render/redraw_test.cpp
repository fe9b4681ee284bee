// Drawing only where a frame changed must give the very picture of drawing it all afresh.
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hole_mask.h"
#include "engine/canvas/mesh_graphic.h"
#include "engine/core/global.h"
#include "engine/harness/redraw_check.h"
#include "engine/render/damage.h"
#include "engine/render/painter.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

// A picture with detail in every pixel, so that any other sampling of it shows.
std::shared_ptr<const Texture> Speckled(int width, int height) {
  // The cast comes first so that the product is computed as size_t rather than int.
  Pixels pixels{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  uint32_t seed = 7;
  for (size_t i = 0; i < pixels.rgba.size(); ++i) {
    // The unsigned arithmetic wraps around by definition, so the same sizes give the same picture
    // everywhere.
    seed = seed * 1103515245 + 12345;
    // Every fourth byte is alpha and lies between 128 and 255, so no pixel is clear but many let
    // what is below shine through. The colours use the full range of a byte.
    pixels.rgba[i] = i % 4 == 3 ? 128 + (seed >> 25) : seed >> 24;
  }
  return Texture::FromPixels(std::move(pixels));
}

// One triangle over half of its rectangle, with a different colour and alpha at each corner, so
// its pixels depend on blending between the corners and not on a flat fill.
struct Fan : MeshGraphic {
  void OnPopulateMesh(Mesh& mesh) override {
    const auto [min, max] = Transform().LocalRect();
    mesh.AddVertex(min, Color::FromBytes({255, 0, 0, 200}));
    mesh.AddVertex(max, Color::FromBytes({0, 255, 0, 150}));
    mesh.AddVertex({max.x, min.y}, Color::FromBytes({0, 0, 255, 255}));
    mesh.AddTriangle(0, 1, 2);
  }
};

class RedrawTest : public CanvasTest {
 protected:
  // Builds a scene that mixes the ways of drawing: pictures, texts, a mask, a group, a layout and
  // a mesh, many of them overlapping. The check below is a member with an initialiser, so it is
  // already set up when this body runs.
  RedrawTest() {
    Show(R"(children:
      - {name: Ground, Image: {}}
      - {name: Banner, size: [500, 300], pos: [250, 650], Image: {}}
      - {name: Figure, size: [300, 420], pos: [-150, 300], rotation: 12, Image: {}}
      - name: Panel
        size: [700, 900]
        pos: [0, -200]
        Image: {color: '#141A2280'}
        CanvasGroup: {}
        children:
          - name: List
            inset: 40
            RectMask: {}
            children:
              - name: Rows
                anchor: top_fill
                height: 1600
                VerticalLayoutGroup: {spacing: 10}
                children:
                  - {name: Row1, anchor: top_fill, height: 150, Image: {}, children: [{Text: {text: 雷雨夜拾得古钟}}]}
                  - {name: Row2, anchor: top_fill, height: 150, Image: {}, children: [{Text: {text: 心头杂念尽去}}]}
                  - {name: Row3, anchor: top_fill, height: 150, Image: {}, children: [{Text: {text: 修为加二十四}}]}
      - {name: Spark, size: 90, pos: [200, 700], Image: {color: '#E3CBA2'}}
      - {name: Wedge, size: 260, pos: [-300, -700]}
      - {name: Line, size: [900, 80], pos: [0, 900], Text: {text: 一, color: '#F2EBDC'}})");
    // The ground is copied pixel for pixel, the banner and the rows are stretched, and the figure is turned.
    Get<Image>("Ground")->SetSprite(Sprite::Create(Speckled(540, 1080)));
    Get<Image>("Banner")->SetSprite(Sprite::Create(Speckled(37, 23)));
    Get<Image>("Figure")->SetSprite(Sprite::Create(Speckled(150, 210)));
    for (const char* row : {"Row1", "Row2", "Row3"}) Get<Image>(row)->SetSprite(Sprite::Create(Speckled(33, 9)));
    // The scene text gives Wedge only a size and a place; what it draws comes from this component.
    ScreenQuery().Find("Wedge")->AddComponent<Fan>();
    // Draws the scene once, so that a test's first change has an earlier frame to be compared
    // with.
    harness.Step();
  }

  RedrawCheck& check = harness.CheckRedraws();
};

// Each change runs over some frames, as an animation would; the harness compares every frame.
TEST_F(RedrawTest, EveryChangeIsDrawnAsAFullRedrawWouldDrawIt) {
  const auto object = [](const char* path) { return ScreenQuery().Find(path); };
  // Shared by the changes that open something in one frame and destroy it in a later one, so each
  // of them must clean up before the next begins.
  Handle<SceneObject> dialog;
  const Handle<SceneObject> row = object("Panel/List/Rows/Row3");
  const Handle<SceneObject> spark = object("Spark");
  // All changes run on one scene and leave their last state to the next. The frame goes from 0 to
  // 9. Many steps are fractions, so edges also fall between pixels, and the typed text grows by
  // three bytes a frame, one character in UTF-8, until all ten are there.
  const std::pair<const char*, std::function<void(int frame)>> changes[] = {
      {"a small quad moves over a stretched picture",
       [&](int frame) { object("Spark")->Transform().SetAnchoredPosition({200 + frame * 7.3F, 700 - frame * 3.0F}); }},
      {"a turned picture turns", [&](int frame) { object("Figure")->Transform().SetRotation(12 + frame * 1.7F); }},
      {"a colour fades",
       [&](int frame) {
         // Alpha falls from 250 to 70 at frame 9, which stays within a byte.
         Get<Image>("Spark")->SetColor(Color::FromBytes({200, 90, 40, static_cast<uint8_t>(250 - frame * 20)}));
       }},
      {"a group fades", [&](int frame) { Get<CanvasGroup>("Panel")->SetAlpha(1 - frame * 0.08F); }},
      {"a text is typed out",
       [&](int frame) { Get<Text>("Line")->SetText(std::string("一二三四五六七八九十").substr(0, 3 * (frame + 1))); }},
      {"a list scrolls within its mask",
       [&](int frame) { object("Panel/List/Rows")->Transform().SetAnchoredPosition({0, frame * 23.5F}); }},
      {"a layout changes",
       [&](int frame) { object("Panel/List/Rows/Row2")->Transform().SetSize({0, 150.0F + frame * 9}); }},
      {"a mesh grows", [&](int frame) { object("Wedge")->Transform().SetSize({260.0F + frame * 11, 260}); }},
      {"a picture is stretched anew",
       [&](int frame) { object("Figure")->Transform().SetSize({300.0F + frame * 13, 420}); }},
      {"the order changes",
       [&](int frame) { frame % 2 ? object("Spark")->SetAsFirstSibling() : object("Spark")->SetAsLastSibling(); }},
      {"a dialog opens and closes",
       [&](int frame) {
         // Opening at frame 1 and closing at frame 8 leaves frames without the dialog on both
         // sides.
         if (frame == 1) dialog = Show("{size: [800, 600], Image: {color: '#000A'}, children: [{Text: {text: 确定}}]}");
         if (frame == 8) DestroyImmediate(dialog);
       }},
      {"a hole follows its target",
       [&](int frame) {
         // The veil is made once, and from then on only its target moves, so the hole has to be
         // redrawn although nothing on the veil itself was set.
         if (frame == 0) {
           const Handle<SceneObject> veil = Show("{size: [1000, 1000], HoleMask: {color: '#000A'}}");
           veil->GetComponent<HoleMask>()->SetTarget(spark);
           dialog = veil;
         }
         spark->Transform().SetAnchoredPosition({-100 + frame * 19.0F, 500});
         if (frame == 9) DestroyImmediate(dialog);
       }},
      // What the mask holds stays where it was, so only its clip tells a kept quad from a fresh one.
      {"a mask narrows around a picture that stays still",
       [&](int frame) {
         if (frame == 0) dialog = Show("{size: 500, pos: [0, -300], RectMask: {}, children: [{size: 400, Image: {}}]}");
         // The picture is 400 wide, so the mask begins to cut its sides at frame 3, when it is 500
         // - 111 = 389 wide.
         dialog->Transform().SetSize({500.0F - frame * 37, 500.0F - frame * 21});
         if (frame == 9) DestroyImmediate(dialog);
       }},
      {"a mask moves around a picture that stays still",
       [&](int frame) {
         if (frame == 0) dialog = Show("{size: 300, pos: [0, -300], RectMask: {}, children: [{size: 400, Image: {}}]}");
         dialog->Transform().SetAnchoredPosition({frame * 17.0F, -300 + frame * 9.0F});
         // Moves the picture back by as much as its mask went forward: at frame 8 the mask is 136
         // to the right and the picture 136 to the left within it.
         dialog->Children().front()->Transform().SetAnchoredPosition({frame * -17.0F, frame * -9.0F});
         if (frame == 9) DestroyImmediate(dialog);
       }},
      {"things come and go",
       [&](int frame) {
         // The two periods differ, so the row and the spark vanish sometimes alone and, at frame
         // 9, together.
         row->SetActive(frame % 3 != 0);
         spark->SetActive(frame % 4 != 1);
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int compared = check.Compared();
    for (int frame = 0; frame < 10; ++frame) {
      change(frame);
      harness.Step();
    }
    // Guards against passing without a comparison: at least two of the ten frames must really have
    // been checked.
    EXPECT_GE(check.Compared() - compared, 2);
  }
}

TEST_F(RedrawTest, AnAreaLeftOutIsCaught) {
  // Drops one area that should be redrawn, so the screen keeps old pixels there and the check has
  // to report it. The test for empty matters, as pop_back on an empty vector is undefined.
  check.SetDamageFilter([](std::vector<PixelRect>& areas) {
    if (!areas.empty()) areas.pop_back();
  });
  ScreenQuery().Find("Spark")->Transform().SetAnchoredPosition({-200, 600});
  harness.Step();
  EXPECT_EQ(log.TakeErrors("differs from the whole frame"), 1);
}

// An element that paints something else without saying so would keep its old quads, which the check sees.
TEST_F(RedrawTest, QuadsKeptThatAnElementNoLongerPaintsAreCaught) {
  struct Unsaid : Graphic {
    // The element spans -100 to 100, so neither value of shown is cut off, and changing it really
    // changes what is painted.
    void Paint(Painter& painter) override { painter.FillRect(Transform().LocalRect().Intersect(shown), GetColor()); }
    Rect shown{{-50, -50}, {50, 50}};
  };
  const auto unsaid = Show("size: 200")->AddComponent<Unsaid>();
  harness.Step();
  // Set directly, so nothing tells the canvas that this element changed.
  unsaid->shown = {{-90, -90}, {90, 90}};
  // Another element has to change as well, since a frame in which nothing is known to have changed
  // draws nothing again.
  ScreenQuery().Find("Spark")->Transform().SetAnchoredPosition({-200, 600});
  harness.Step();
  EXPECT_EQ(log.TakeErrors("no longer paints"), 1);
}

TEST_F(RedrawTest, OnlyWhatChangedIsDrawnAgain) {
  // What the frame drew again, and what comparing its whole list with the last one finds.
  const PixelRect bounds{0, 0, 540, 1080};
  std::vector<PixelRect> drawn;
  // This filter only copies the areas and leaves them as they are, so drawing goes on as usual.
  check.SetDamageFilter([&](std::vector<PixelRect>& areas) { drawn = areas; });
  // Runs one change for one frame and returns two answers to the same question: the areas that
  // were drawn again and those found by comparing the draw lists.
  const auto damageOf = [&](const std::function<void()>& change) {
    // Kept as a copy, because the step below puts a new list in its place.
    const DrawList before = check.InParts().LastDrawList();
    // Without this, a frame that never calls the filter would seem to have drawn the areas of the
    // one before.
    drawn.clear();
    change();
    harness.Step();
    return std::pair(drawn, FindDamage(before, check.InParts().LastDrawList(), bounds));
  };
  EXPECT_THAT(damageOf([] {}).first, testing::IsEmpty());
  EXPECT_THAT(damageOf([] {}).second, testing::IsEmpty());
  // It covers the old place and the new, and little else.
  const auto [moved, found] =
      damageOf([] { ScreenQuery().Find("Wedge")->Transform().SetAnchoredPosition({-280, -700}); });
  for (const std::vector<PixelRect>& areas : {moved, found}) {
    int64_t area = 0;
    // Areas are simply added up, so any overlap between them counts twice and also pushes the sum
    // towards the upper limit.
    for (const PixelRect& rect : areas) area += Area(rect);
    // The limits fit a wedge of 260 units drawn at half size, 130 pixels, and moved by 20 units,
    // 10 pixels: its old and new place together take about 140 by 130, or 18200, between 16900 and
    // 22500.
    EXPECT_GT(area, 130 * 130);
    EXPECT_LT(area, 150 * 150);
  }
}

}  // namespace
}  // namespace Engine
