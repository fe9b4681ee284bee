// One item: its frame by quality, icon, fragment mark, count and name. A tap opens the item's tip.
#pragma once

#include "config/core/item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix {

class ItemCell : public Component {
 public:
  // The count reads "x3". An id that is not in the item table shows an empty slot.
  void Show(int itemId, int count);
  void Show(const cfg::item::Simple& item) { Show(item.Id, item.Num); }
  // With any text in the count's place, or none.
  void Show(int itemId, std::string countText = {});
  int ItemId() const { return itemId_; }

  Handle<Image> frame, icon, fragmentMark;
  Handle<Text> countLabel, nameLabel;
  // Give it a handler of your own to replace the tip.
  Handle<Button> button;
  Vec2 tipPosition;
  bool tipAnimation = true;
  MORVATH_COMPONENT(Component, frame, icon, fragmentMark, countLabel, nameLabel, button, tipPosition, tipAnimation)

 private:
  void OnCreated() override { button->onClick.Set({this, &ItemCell::ShowTip}); }
  void ShowTip() const;

  int itemId_ = 0;
};

// The item's name in the colour of its quality.
std::string ColoredName(const cfg::item::ItemCfg& item);

// For cells of another make. Any of the images may be null.
void ShowItemArt(const cfg::item::ItemCfg& item, Handle<Image> frame, Handle<Image> icon,
                 Handle<Image> fragmentMark = nullptr);

}  // namespace Tavix
