/*
 * Finds the device's language from the environment variables for locales. DeviceLanguage picks the
 * variable, and LanguageOfLocale compares its value with a table of prefixes.
 */
#include "framework/localization/system_language.h"

#include <cstdlib>
#include <utility>

namespace Tavix {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first match wins, so the two Traditional entries must stand before "zh_", which would take
  // "zh_TW.UTF-8" as Simplified. A name without an underscore, such as "C", matches nothing.
  constexpr std::pair<std::string_view, SystemLanguage> kPrefixes[] = {{"zh_TW", ChineseTraditional},
                                                                       {"zh_HK", ChineseTraditional},
                                                                       {"zh_", ChineseSimplified},
                                                                       {"en_", English},
                                                                       {"fr_", French},
                                                                       {"de_", German},
                                                                       {"ja_", Japanese},
                                                                       {"ko_", Korean},
                                                                       {"ru_", Russian},
                                                                       {"es_", Spanish}};
  for (const auto& [prefix, language] : kPrefixes) {
    if (locale.starts_with(prefix)) return language;
  }
  return Unknown;
}

SystemLanguage DeviceLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C gives
    // Unknown even when LANG is "fr_FR".
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

}  // namespace Tavix
