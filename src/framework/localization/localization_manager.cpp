/*
 * Keeps one language and its table in step, and tells the listeners after both have changed, so
 * that they can ask for the new texts at once.
 */
#include "framework/localization/localization_manager.h"

#include "engine/core/runtime.h"

namespace Tavix {

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
  if (language == currentLanguage_) return;
  currentLanguage_ = AreLanguagesContain(language) ? language : defaultLanguage;
  // Needs currentLanguage_ to be set already, because the file's name is made from it.
  localizationDatas_ = LoadLanguageFile();
  onLanguageChanged_.Invoke();
}

void LocalizationManager::SwitchLanguage() {
  // With three languages, index 2 goes to 3 % 3 = 0. An unsupported current language has index -1
  // and so also leads to the first.
  if (!languages.empty()) ChangeLanguage(languages[(Indexof(currentLanguage_) + 1) % languages.size()]);
}

std::string LocalizationManager::GetLocalizationValue(const std::string& key) const {
  if (localizationDatas_.empty()) Log::Error("Localization data is empty");
  const auto found = localizationDatas_.find(key);
  return found == localizationDatas_.end() || found->second.empty() ? "<Missing>" : found->second;
}

int LocalizationManager::Indexof(SystemLanguage language) const {
  const auto found = std::ranges::find(languages, language);
  return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

LocalizationTable LocalizationManager::LoadLanguageFile() const {
  return LoadLocalizationFile(Application::DataFolder() /
                              fmt::format("Tavix/Localization/Resources/{}.csv", EnumName(currentLanguage_)));
}

}  // namespace Tavix
