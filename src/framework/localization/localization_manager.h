// Holds the texts of the current language. It starts in the device's language.
#pragma once

#include "engine/core/event.h"
#include "framework/localization/localization_files.h"
#include "framework/localization/system_language.h"
#include "framework/singleton/component_singleton.h"

namespace Tavix {

class LocalizationManager : public ComponentSingleton<LocalizationManager> {
 public:
  void OnSingletonInit() override { ChangeLanguage(DeviceLanguage()); }

  SystemLanguage CurrentLanguage() const { return currentLanguage_; }
  // A language that is not supported gives the default one.
  void ChangeLanguage(SystemLanguage language);
  // To the next supported language, round and round.
  void SwitchLanguage();

  // "<Missing>" for a key without a text.
  std::string GetLocalizationValue(const std::string& key) const;

  void AddLanguageChangedListener(Action<> listener) { onLanguageChanged_.Add(std::move(listener)); }
  void RemoveLanguageChangedListener(const Action<>& listener) { onLanguageChanged_.Remove(listener); }

  // -1 when it is not supported.
  int Indexof(SystemLanguage language) const;
  bool AreLanguagesContain(SystemLanguage language) const { return Indexof(language) >= 0; }

  LocalizationTable LoadLanguageFile() const;

  SystemLanguage defaultLanguage = SystemLanguage::ChineseSimplified;
  std::vector<SystemLanguage> languages;
  MORVATH_COMPONENT(Component, defaultLanguage, languages)

 private:
  SystemLanguage currentLanguage_ = SystemLanguage::Unknown;
  LocalizationTable localizationDatas_;
  Event<> onLanguageChanged_;
};

}  // namespace Tavix
