#include "ui/components/typewriter.h"

#include "ui/ui_test.h"

namespace Tavix {
namespace {

TEST(TypingScriptTest, EachStepIsWellFormed) {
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

}  // namespace
}  // namespace Tavix
