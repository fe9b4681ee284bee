// The places on the run screen for what the character carries.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

// Opens the life's bag at that tab, or says why it stays shut.
void OpenRunBag(int tab);

// For a technique, a formation or a talisman.
class EquipmentSlot : public Component {
 public:
  // Empty for an id without an item row.
  void Show(int itemId);
  // The add sign is there while the bag holds something for an empty slot.
  void RefreshAddSign();

  int itemType = 0;  // an ItemType, which is also the bag's tab
  Handle<Button> button;
  Handle<Image> frame, icon;
  Handle<SceneObject> filled, AddObj;
  MORVATH_COMPONENT(Component, itemType, button, frame, icon, filled, AddObj)

 protected:
  virtual bool IsUnlocked() const { return true; }
  virtual void OpenDetail(int itemId) const;
  virtual void OnClick() const;

 private:
  void OnCreated() override { button->onClick.Set({this, &EquipmentSlot::OnClick}); }

  int shownId_ = 0;
};

// For a soul. It opens with a period.
class ItemMainSoulPlace : public EquipmentSlot {
 public:
  void ShowPlaceUI();
  void ShowSoul();
  bool IsUnlocked() const override;

  int idPlace = 0;
  int soulId = 0;  // from the moment that the soul is on its way here

  Handle<SceneObject> goRootLock;
  Handle<Text> Num;
  Handle<StarRow> stars;
  MORVATH_COMPONENT(EquipmentSlot, goRootLock, Num, stars)

 private:
  void OpenDetail(int itemId) const override;
  void OnClick() const override;
};

}  // namespace Game
