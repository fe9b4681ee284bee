/*
 * Ties a widget to a key. The object listens to the manager from its creation to its destruction;
 * OnStart fills the widget for the first time, and each change of language runs Refresh again.
 */
#include "framework/localization/localization_object.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/localization/localization_manager.h"

namespace Tavix {

void LocalizationObject::OnCreated() {
  LocalizationManager::Instance()->AddLanguageChangedListener({this, &LocalizationObject::Refresh});
}

void LocalizationObject::OnDestroyed() {
  // The manager may be gone first, and its list of listeners with it.
  if (const auto manager = LocalizationManager::ExistingInstance()) {
    manager->RemoveLanguageChangedListener({this, &LocalizationObject::Refresh});
  }
}

void LocalizationObject::Refresh() {
  const std::string value = LocalizationManager::Instance()->GetLocalizationValue(key);
  if (componentType == LocalizationComponentType::Text) {
    const auto text = GetComponent<Text>();
    // Set again at each refresh, so a changed font shows from the next one on.
    if (localizationFont && !localizationFont->font.empty()) text->SetFont(localizationFont->font);
    text->SetText(value);
  } else if (componentType == LocalizationComponentType::Image) {
    GetComponent<Image>()->SetSpriteAt(value);
  }
}

}  // namespace Tavix
