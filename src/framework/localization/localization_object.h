// Shows the text or the picture of a key in the widget on its object, and follows changes of language.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

enum class LocalizationComponentType { Text, Image };
MORVATH_ENUM(LocalizationComponentType, Text, Image)

class LocalizationFont : public Component {
 public:
  std::string font;  // the family of an installed typeface; empty leaves a text its own
  MORVATH_COMPONENT(Component, font)
};

class LocalizationObject : public Component {
 public:
  LocalizationComponentType componentType = LocalizationComponentType::Text;
  std::string key;  // for a picture, its text is the sprite's address
  OptionalHandle<LocalizationFont> localizationFont;
  MORVATH_COMPONENT(Component, componentType, key, localizationFont)

 private:
  void OnCreated() override;
  void OnStart() override { Refresh(); }
  void OnDestroyed() override;
  void Refresh();
};

}  // namespace Tavix
