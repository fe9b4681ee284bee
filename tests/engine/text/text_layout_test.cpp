#include "engine/text/text_layout.h"

#include "engine/core/utf8.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

TEST(RichText, HidesKnownTagsAndPrintsTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#FF0000>红</color><b>粗</b><i>斜</i><size=20>小</size>", "红粗斜小"},
      {"<color='#E58908'></color>空", "空"},
      {"<color=>甲</color>", "甲"},
      {"<b>未闭合", "未闭合"},
      {"多余</color></size></b>", "多余"},
      {"<u>甲</u>", "<u>甲</u>"},
      {"<size=big>甲", "<size=big>甲"},
      {"1 < 2 <b>3</b> > <", "1 < 2 3 > <"},
  };
  for (const auto& [tagged, plain] : cases) EXPECT_EQ(StripTags(tagged), plain);
}

TEST(RichText, ClosingATagRestoresTheOuterStyle) {
  const auto text = ParseRichText("<color=#FF0000>甲<color='#00FF00'><size=20>乙</size></color>丙</color>丁");
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(text[1].size, 20);
  EXPECT_EQ(text[2].color, text[0].color);
  EXPECT_FALSE(text[2].size);
  EXPECT_FALSE(text[3].color);
}

class TextLayoutTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines(std::string_view tagged, float widthInEms) {
    const auto text = ParseRichText(tagged);
    std::vector<std::string> lines;
    for (const TextLine& line : LayOutText(text, {.fontSize = 10, .maxWidth = widthInEms * 10}, font).lines) {
      std::u32string characters;
      for (int i = line.begin; i < line.end; ++i) characters += text[i].character;
      lines.push_back(Utf8::Encode(characters));
    }
    return lines;
  }

  Font font;
};

TEST_F(TextLayoutTest, WrapsBetweenChineseCharactersButKeepsWordsAndPunctuationTogether) {
  EXPECT_THAT(Lines("一二三四五", 3), ElementsAre("一二三", "四五"));
  EXPECT_THAT(Lines("一二“三”四", 3), ElementsAre("一二", "“三”四"));
  EXPECT_THAT(Lines("修为12345", 4), ElementsAre("修为", "12345"));
  EXPECT_THAT(Lines("一\n\n二\n", 9), ElementsAre("一\n", "\n", "二\n", ""));
  EXPECT_THAT(Lines("一二", 0), ElementsAre("一", "二"));
  for (const std::string mark : {"，", "。", "！", "？", "”", "）"}) {
    EXPECT_THAT(Lines("一二<b>三</b>" + mark + "四", 3), ElementsAre("一二", "三" + mark + "四"));
    EXPECT_FALSE(Lines("88888" + mark, font.Advance(U'8') * 5).back().starts_with(mark));
  }
}

TEST_F(TextLayoutTest, ALineIsAsTallAsItsLargestCharacterAndSpacingOnlyWidensTheGaps) {
  const auto text = ParseRichText("甲<size=20>乙</size>\n丙");
  const TextLayout tight = LayOutText(text, {.fontSize = 10}, font);
  EXPECT_FLOAT_EQ(tight.width, 30);
  EXPECT_FLOAT_EQ(tight.height, 24 + 12);

  const TextLayout loose = LayOutText(text, {.fontSize = 10, .lineSpacing = 2}, font);
  EXPECT_FLOAT_EQ(loose.lines[0].baseline, tight.lines[0].baseline);
  EXPECT_FLOAT_EQ(loose.height - tight.height, tight.lines[1].baseline - tight.lines[0].baseline);
}

}  // namespace
}  // namespace Engine
