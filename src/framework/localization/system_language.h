// The languages that a device may be set to. A language's file has the name of its enumerator.
#pragma once

#include "engine/core/fields.h"
#include "framework/namespace.h"

namespace Tavix {

enum class SystemLanguage {
  Unknown,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Japanese,
  Korean,
  Russian,
  Spanish
};
MORVATH_ENUM(SystemLanguage, Unknown, ChineseSimplified, ChineseTraditional, English, French, German, Japanese, Korean,
             Russian, Spanish)

// From a locale's name, such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
SystemLanguage DeviceLanguage();

}  // namespace Tavix
