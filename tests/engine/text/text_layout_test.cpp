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

// A path breaks only after a slash that follows a name, and begins a line of its own where its first name does not fit
// after the text before it. A name wider than the line is still cut.
TEST_F(TextLayoutTest, APathBreaksOnlyAfterASlashThatFollowsAName) {
  struct Case {
    std::string_view text;
    std::u32string_view wide;  // as wide as the line
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"文件夹 /tmp/morvath-ab/long_name/UserData。",
       U"/tmp/morvath-ab/long_",
       {"文件夹 /tmp/", "morvath-ab/", "long_name/", "UserData。"}},
      {"正在使用存档文件夹 /tmp/morvath-ab/UserData。",
       U"正在使用存档文件夹 /t",
       {"正在使用存档文件夹 ", "/tmp/morvath-ab/", "UserData。"}},
      {"~/.local/share/morvath", U"~/.local/s", {"~/.local/", "share/", "morvath"}},
      {"/a/averyveryverylongname/b", U"/a/averyvery", {"/a/", "averyveryve", "rylongnam", "e/b"}},
      {"文件（/srv/game/存档）无法读取", U"文件（/srv/", {"文件（/srv/", "game/", "存档）无法", "读取"}},
      {"攻击/防御/气血", U"攻击/防", {"攻击/防", "御/气血"}},
  };
  for (const auto& [text, wide, lines] : cases) {
    float ems = 0;
    for (const char32_t character : wide) ems += font.Advance(character);
    EXPECT_EQ(Lines(text, ems), lines) << text;
  }
}

// A list of goods breaks between its entries: a thing and its ×count stay on one line, and a name is not split, nor
// is the text in front of a count up to the last mark. A run wider than the line is cut, though never before ×.
TEST_F(TextLayoutTest, AThingAndItsCountStayTogether) {
  struct Case {
    std::string_view text;
    std::u32string_view wide;  // as wide as the line
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"凝元露×2、长老手札×1", U"凝元露×2、长老手札×", {"凝元露×2、", "长老手札×1"}},
      {"获得：凝元露×2", U"凝元露×2", {"获得：", "凝元露×2"}},
      {"奖励 <color=#E5890A>太乙·玄元丹</color>×12。", U"太乙·玄元丹×12。", {"奖励 ", "太乙·玄元丹×12。"}},
      {"获得（灵石×300）", U"（灵石×300）", {"获得", "（灵石×300）"}},
      {"一二三四五六×1", U"一二三", {"一二三", "四五", "六×1"}},
  };
  for (const auto& [text, wide, lines] : cases) {
    float ems = 0;
    for (const char32_t character : wide) ems += font.Advance(character);
    EXPECT_EQ(Lines(text, ems), lines) << text;
  }
}

// The last line of a paragraph never holds a single character and its punctuation alone, where the line above can
// spare one and the last still fits.
TEST_F(TextLayoutTest, ALastLineTakesACharacterFromTheLineAboveRatherThanStandAlone) {
  EXPECT_THAT(Lines("一二三四五六七。", 3), ElementsAre("一二三", "四五", "六七。"));
  EXPECT_THAT(Lines("一二三四\n五", 3), ElementsAre("一二", "三四\n", "五"));
  EXPECT_THAT(Lines("一二。", 2), ElementsAre("一", "二。"));
  EXPECT_THAT(Lines("一二三四五。。。", 4), ElementsAre("一二三四", "五。。。"));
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
