/*
 * Lays out short strings in a small box and checks their measures, places and pixels against sizes
 * worked out by hand. A getter called right after a setter already sees the new layout, with no
 * frame stepped between. The last test reads texts through the harness instead, which leaves out
 * hidden ones.
 */
#include "engine/widgets/text.h"

#include "engine/text/font.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class TextTest : public CanvasTest {
 protected:
  Handle<Text> text = Show("{size: [200, 50], Text: {fontSize: 40}}")->GetComponent<Text>();
};

TEST_F(TextTest, SizesFollowTheTextAndTheWidthAtOnce) {
  EXPECT_EQ(text->PreferredHeight(), 0);
  // The sixth character wraps, and two lines make 96, more than the box's 50.
  text->SetText("<b>一二三</b>四五{}", "六");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 240);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 96);
  EXPECT_TRUE(text->Overflows());

  text->Transform().SetWidth(text->PreferredWidth());
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 48);
  EXPECT_FALSE(text->Overflows());
  text->SetRichText(false);
  EXPECT_EQ(text->LineCount(), 2U);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
  text->SetMinFontSize(28);
  text->SetText("一二三四五六");
  EXPECT_FLOAT_EQ(text->ShownFontSize(), 32);
  text->Transform().SetWidth(100);
  // Even at the least size only three characters fit in 100, and two lines of 33.6 pass 50.
  EXPECT_FLOAT_EQ(text->ShownFontSize(), 28);
  EXPECT_TRUE(text->Overflows());
  text->SetText("一");
  EXPECT_FLOAT_EQ(text->ShownFontSize(), 40);
}

TEST_F(TextTest, AlignsAndLocatesItsCharacters) {
  text->Transform().SetSize({200, 100});
  text->SetText("<i>一</i>二");
  const std::pair<Alignment, Vec2> cases[] = {
      {Alignment::UpperLeft, {-100, 50}}, {Alignment::MiddleCenter, {-40, 24}}, {Alignment::LowerRight, {20, -2}}};
  for (const auto& [alignment, topLeft] : cases) {
    text->SetAlignment(alignment);
    // Index 3 counts the opening tag's three characters. The text is a block of 80 by 48, so at
    // the lower right its corner is at 100 - 80 = 20 and -50 + 48 = -2.
    EXPECT_NEAR((text->CharacterQuad(3).value()[0] - topLeft).Length(), 0, 0.01);
  }
  EXPECT_FALSE(text->CharacterQuad(1));
  EXPECT_FALSE(text->CharacterQuad(9));
}

TEST_F(TextTest, PaintsInTheTagsColourWhereAModifierPutsIt) {
  struct Raise : Component, TextMeshModifier {
    void ModifyMesh(std::span<Vertex> vertices) override {
      for (Vertex& vertex : vertices) vertex.position.y += 500;
    }
  };
  text->GetObject().AddComponent<Raise>();
  text->SetText("<color=#00FF00>■</color>");
  EXPECT_EQ(PixelAt({0, 500}), (Color32{0, 255, 0}));

  // 24 above the centre is beyond the glyph's half of 20, so only an outline can reach it.
  EXPECT_NE(PixelAt({0, 524}), (Color32{255, 0, 0}));
  text->SetOutlineColor({1, 0, 0, 1});
  text->SetOutlineWidth(16);
  EXPECT_EQ(PixelAt({0, 524}), (Color32{255, 0, 0}));
}

TEST_F(TextTest, ReportsMissingGlyphsAndAMissingFont) {
  text->SetText("仙 \n\U0010FFFD");
  EXPECT_EQ(text->MissingGlyphs(), "\U0010FFFD");

  Font absent(folder.Path() / "none.ttf");
  EXPECT_EQ(log.TakeErrors("fonts-lxgw-wenkai"), 1U);
  EXPECT_TRUE(absent.Rasterize({U'仙', 20}).coverage.empty());
}

TEST_F(TextTest, TheHarnessReadsOnlyWhatIsInView) {
  // The last text lies 175 to 225 above the centre of a mask that ends at 50.
  Show(R"(children:
    - {Text: {text: <b>可见</b>}}
    - {Text: {text: 关闭}, active: false}
    - {Text: {text: 透明}, CanvasGroup: {alpha: 0}}
    - {size: 100, RectMask: {}, children: [{size: 50, pos: [0, 200], Text: {text: 滚出}}]})");
  EXPECT_THAT(harness.Texts(), ElementsAre("可见"));

  text->StartTimer(1, [this] { text->SetText("稍后"); });
  EXPECT_FALSE(harness.WaitUntil([this] { return harness.Shows("稍"); }, 0.9));
  EXPECT_TRUE(harness.WaitUntil([this] { return harness.Shows("稍"); }, 0.2));
}

}  // namespace
}  // namespace Engine
