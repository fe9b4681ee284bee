/*
 * Checks that the localization files load in their three formats and that a label follows the
 * selected language. The fixture points the engine's data folder at a temporary one, and Write
 * puts files into the resource folder below it. The loader tests read such a file directly, while
 * the label test lets the manager pick a file by language name and looks at the text and font that
 * arrive on the label.
 */
#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_object.h"
#include "framework/utils/file_util.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using enum SystemLanguage;

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // Replaces the runtime with one that uses the test's folder, so this has to happen before a
    // test creates scene objects or loads languages.
    runtime.emplace(RuntimeOptions{.dataFolder = folder.Path()});
    std::filesystem::create_directories(resources);
  }

  std::filesystem::path Write(const char* name, std::string_view text) {
    FileUtil::WriteFile(resources / name, text);
    return resources / name;
  }

  std::filesystem::path resources = folder.Path() / "Tavix/Localization/Resources";
};

TEST_F(LocalizationTest, ReadsEachFormAndSurvivesBadFiles) {
  const LocalizationTable expected = {{"hello", "你好"}};
  // The byte order mark, the third column and the lines without a comma are dropped, and for a
  // repeated key the first value stays.
  EXPECT_EQ(LoadLocalizationFile(Write("a.csv", "\uFEFFhello,你好,dropped\r\nno comma\r\nhello,again\r\n")), expected);
  // The commented pair and the entry whose value is cut off are skipped without losing the valid
  // line after them.
  EXPECT_EQ(LoadLocalizationFile(Write("a.strings", "// \"a\" = \"b\";\n\"cut\" = \"\n\"hello\" = \"你好\";")),
            expected);
  EXPECT_EQ(LoadLocalizationFile(Write("a.json", R"({"items": [{"key": "hello", "value": "你好"}]})")), expected);

  // An item that is not an object gives an empty table and a logged error instead of an exception,
  // as does the missing file below.
  EXPECT_THAT(LoadJsonFile(Write("bad.json", R"({"items": [1]})")), testing::IsEmpty());
  EXPECT_THAT(LoadCSVFile(resources / "none.csv"), testing::IsEmpty());
  EXPECT_EQ(log.TakeErrors("bad.json") + log.TakeErrors("File not found: "), 2U);
}

TEST_F(LocalizationTest, ATextFollowsTheLanguage) {
  Write("ChineseSimplified.csv", "hello,你好\nblank,");
  Write("English.csv", "hello,Hello");
  const auto manager = SceneObject::Create("Languages")->AddComponent<LocalizationManager>();
  manager->languages = {English, ChineseSimplified};
  const auto text = SceneObject::Create("Label")->AddComponent<Text>();
  const auto localized = text->GetObject().AddComponent<LocalizationObject>();
  localized->key = "hello";
  localized->localizationFont = text->GetObject().AddComponent<LocalizationFont>();
  localized->localizationFont->font = "LXGW WenKai Mono";

  // Korean is not in the list, so the manager falls back to its default, ChineseSimplified,
  // although English comes first.
  manager->ChangeLanguage(Korean);
  Step();
  EXPECT_EQ(text->GetText(), "你好") << "the default language";
  EXPECT_EQ(manager->GetLocalizationValue("blank"), "<Missing>");

  int changes = 0;
  // Added after the first change, so the counter sees just the calls below.
  manager->AddLanguageChangedListener([&] { ++changes; });
  // Moves on from the last language in the list and wraps round to English. Asking for English
  // again is no change, so the listener runs once.
  manager->SwitchLanguage();
  manager->ChangeLanguage(English);
  EXPECT_EQ(text->GetText(), "Hello");
  EXPECT_EQ(changes, 1);

  // Measured while the localized font is in place; a different width after the font is set anew
  // shows that it had been applied.
  const float monospacedWidth = text->PreferredWidth();
  text->SetFont("");
  EXPECT_NE(text->PreferredWidth(), monospacedWidth);
}

}  // namespace
}  // namespace Tavix
