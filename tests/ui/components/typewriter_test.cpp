/*
 * Checks how marked-up text is typed out step by step, first through the steps a script yields,
 * then on a live text component. The component tests freeze game time and still expect progress,
 * so typing has to run on real time. Completion callbacks are counted to show which run ended and
 * how often.
 */
#include "ui/components/typewriter.h"

#include <map>

#include "ui/ui_test.h"

namespace Tavix {
namespace {

TEST(TypingScriptTest, EachStepIsWellFormed) {
  // A speed tag sets the pause of the steps after it: A keeps 0.1, while AB and ABC wait 0.5.
  // Colour and size tags still open are closed again in each step, and <u> is typed as plain
  // characters.
  const std::pair<const char*, const char*> cases[] = {
      {"仙人", "仙 0.1|仙人 0.1|"},
      {"A[speed=0.5]BC", "A 0.1|AB 0.5|ABC 0.5|"},
      {"[speed=x]A[speed=2", "A 0.05|"},
      {"[名]A", "[名]A 0.1|"},
      {"<color=#FF0000><b>A</b>B</color>C",
       "<color=#FF0000><b>A</b></color> 0.1|<color=#FF0000><b>A</b>B</color> 0.1|<color=#FF0000><b>A</b>B</color>C "
       "0.1|"},
      {"<size=20>A", "<size=20>A</size> 0.1|"},
      {"<u>", "< 0.1|<u 0.1|<u> 0.1|"},
  };
  for (const auto& [content, expected] : cases) {
    TypingScript script(content, 0.1F);
    std::string steps;
    while (const auto step = script.Next()) steps += fmt::format("{} {}|", step->text, step->pause);
    EXPECT_EQ(steps, expected);
  }
}

using TypewriterTest = UiTest;

TEST_F(TypewriterTest, EndsOrSkipsToTheWholeText) {
  const Handle<Text> text = Build("use: text")->GetComponent<Text>();
  int completions = 0;
  Time::SetScale(0);
  // The next call replaces this run before it ends; adding 100 would make its callback stand out
  // in the count.
  TypewriterExtension::SetTypingText(text, "replaced", 0.1F, [&] { completions += 100; });
  TypewriterExtension::SetTypingText(text, "AB[尾]", 0, [&] { ++completions; });
  StepSeconds(0.15);
  EXPECT_EQ(text->GetText(), "AB");
  EXPECT_TRUE(TypewriterExtension::IsSkippable(text));
  StepSeconds(0.1);
  EXPECT_EQ(text->GetText(), "AB[尾]");
  EXPECT_EQ(completions, 1);

  TypewriterExtension::SetTypingText(text, "A[speed=0.5]BC", 0, [&] { ++completions; });
  TypewriterExtension::SkipTyping(text);
  StepSeconds(2);
  EXPECT_EQ(text->GetText(), "ABC");
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(TypewriterExtension::IsSkippable(text));
}

// A character typed stays on the line it was typed on, whatever follows it.
TEST_F(TypewriterTest, ACharacterStaysOnTheLineItWasTypedOn) {
  const Handle<Text> text = Build("use: text")->GetComponent<Text>();
  text->SetAlignment(Alignment::UpperLeft);
  text->Transform().SetSize({text->FontSize() * 3, text->FontSize() * 10});
  Time::SetScale(0);
  const std::string content = "一二三四五六七。";
  TypewriterExtension::SetTypingText(text, content, 0.1F);
  // Holds the first top seen for each character index. try_emplace keeps that older value, so a
  // later reflow shows up as a mismatch.
  std::map<size_t, float> tops;
  while (TypewriterExtension::IsSkippable(text)) {
    StepSeconds(0.1);
    for (size_t at = 0; text->CharacterQuad(at); ++at) {
      const float top = text->CharacterQuad(at).value()[0].y;
      EXPECT_FLOAT_EQ(tops.try_emplace(at, top).first->second, top) << text->GetText() << " at " << at;
    }
  }
  EXPECT_EQ(text->GetText(), content);
  EXPECT_EQ(tops.size(), 8U);
}

}  // namespace
}  // namespace Tavix
