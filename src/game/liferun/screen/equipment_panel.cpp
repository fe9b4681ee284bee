/*
 * Fills the slots from the life's models, then keeps them in step through events. A gain is sorted
 * by its item type: it goes into the bag with a toast, or an effect flies to a free slot while the
 * system for that type records the item straight away. Souls keep their id in the place itself,
 * while for the other types the model says which slot holds what. Show has to run first, since it
 * fills the soul places and sets the effect that talismans are drawn with.
 */
#include "game/liferun/screen/equipment_panel.h"

#include "engine/layout/layout.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/item_events.h"
#include "game/items/item_type.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/items/techniques/treasure_system.h"
#include "game/liferun/run_screens.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

constexpr float kFlightSpeed = 1000;
constexpr float kArrivesAfter = 0.8F;  // of the flight

int TypeOf(int itemId) {
  const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(itemId);
  return item ? item->Type : 0;
}

void Stow(int itemId, std::string toast) {
  GetSystem<ItemBagSystem>().AddBagById(itemId, 1);
  ShowToast(std::move(toast));
}

}  // namespace

void EquipmentPanel::Show(Handle<SkeletonGraphic> wornTalisman) {
  // Set before the slots are drawn, because drawing a talisman slot already switches this effect
  // on or off.
  wornTalisman_ = wornTalisman;
  ShowSouls();
  for (const int type : {ItemType::Technique, ItemType::Formation, ItemType::Talisman}) ShowHeld(type);

  EventBus& bus = EventBus::Global();
  bus.Register<BuyItemEvent>({WatchLife(), [this](const BuyItemEvent& event) { GainSoul(event.SoulId); }});
  bus.Register<SoulDetailedEvent>({WatchLife(), [this](const SoulDetailedEvent& event) { RemoveSoul(event.SoulId); }});
  bus.Register<TreasureDetailedEvent>({WatchLife(), [this](const TreasureDetailedEvent& event) { Remove(event.Id); }});
  RegisterEvent<ItemBagInsideTabEvent>(this, &EquipmentPanel::RefreshAddSigns);
  CurrentLife().PromotionCtrl.periodChangeEvent.Register(this, &EquipmentPanel::RefreshSoulPlaces);
  GetSystem<ItemBagSystem>().CheckHasCan();
}

std::span<const Handle<EquipmentSlot>> EquipmentPanel::SlotsFor(int itemType) const {
  if (itemType == ItemType::Technique) return TreasurePlace;
  if (itemType == ItemType::Formation) return ZhenFaPlace;
  if (itemType == ItemType::Talisman) return FuLuPlace;
  return {};
}

int EquipmentPanel::FirstFreeSlot(int itemType) const {
  // A type without slots here ends with kNoSlot before any model is asked. Souls are searched in
  // their places instead, where an open place with id 0 counts as free.
  if (itemType != ItemType::Soul) {
    return SlotsFor(itemType).empty() ? kNoSlot : ItemKindSystem::OfType(itemType)->Model().FirstFreeSlot();
  }
  const auto found = std::ranges::find_if(souls_, [](auto place) { return place->IsUnlocked() && place->soulId == 0; });
  return found == souls_.end() ? kNoSlot : static_cast<int>(found - souls_.begin());
}

Handle<ItemMainSoulPlace> EquipmentPanel::PlaceOfSoul(int soulId) const {
  const auto found = std::ranges::find_if(souls_, [soulId](auto place) { return place->soulId == soulId; });
  return found == souls_.end() ? nullptr : *found;
}

void EquipmentPanel::ShowSouls() {
  // Place ids run from 1 to 14, while the index in `souls_` runs from 0 to 13.
  soulPlaces->Fill<ItemMainSoulPlace>(std::views::iota(1, kSoulPlaces + 1), [this](ItemMainSoulPlace& place, int id) {
    place.idPlace = id;
    souls_.emplace_back(&place);
  });
  // The entries give a soul and its star but no place, so the souls take the open places in turn.
  // Once none is free, the rest are not shown.
  for (const auto& [soulId, star] : GetModel<GeneralSoulModel>().CharacterSoulsDict) {
    const int index = FirstFreeSlot(ItemType::Soul);
    if (index == kNoSlot) break;
    // This also marks the place as taken, so the next pass finds another one.
    souls_[index]->soulId = soulId;
    souls_[index]->ShowSoul();
  }
  RefreshSoulPlaces();
}

// The second row leaves its room to the story until the first is open to its end.
void EquipmentPanel::RefreshSoulPlaces() {
  // Skipping six places leaves the seventh and those after it, so the second row appears once any
  // of these is open.
  const bool showsAll =
      std::ranges::any_of(souls_ | std::views::drop(kPlacesInARow - 1), [](auto place) { return place->IsUnlocked(); });
  for (const Handle<ItemMainSoulPlace> place : souls_) {
    place->SetActive(showsAll || place->idPlace <= kPlacesInARow);
    place->ShowPlaceUI();
  }
}

void EquipmentPanel::RefreshAddSigns() {
  for (const auto slot : GetObject().GetComponentsInChildren<EquipmentSlot>(Search::IncludeInactive)) {
    slot->RefreshAddSign();
  }
}

void EquipmentPanel::ShowHeld(int itemType) {
  for (int index = 0; index < std::ssize(SlotsFor(itemType)); ++index) ShowHeld(itemType, index);
}

void EquipmentPanel::ShowHeld(int itemType, int index) {
  Draw(itemType, index, ItemKindSystem::OfType(itemType)->Model().GetHoldings().GetOr(index));
}

void EquipmentPanel::ShowInSlot(int itemId, int index) {
  Draw(TypeOf(itemId), index, itemId);
}

void EquipmentPanel::Draw(int itemType, int index, int itemId) {
  const auto slots = SlotsFor(itemType);
  // A type without slots here gives an empty span, so every index for it stops at this line. Souls
  // are drawn by their own places.
  if (index < 0 || index >= std::ssize(slots)) return;
  slots[index]->Show(itemId);
  if (itemType != ItemType::Talisman) return;
  const cfg::item::ItemCfg* talisman = ItemHelper::GetItemCfg(itemId);
  // An id without an item row takes the effect off the character as well as emptying the slot.
  wornTalisman_->SetActive(talisman != nullptr);
  if (talisman) wornTalisman_->Play(talisman->Icon, true);
}

void EquipmentPanel::Gain(int itemId) {
  switch (TypeOf(itemId)) {
    case ItemType::Soul:
      return GainSoul(itemId);
    case ItemType::Technique:
      return GainTechnique(itemId);
    case ItemType::Formation:
      return GainFormation(itemId);
    case ItemType::Talisman:
      // A gained talisman is never put on from here: it goes into the bag even if its slot is
      // free.
      return Stow(itemId, "符箓道具已放入背包");
    default:
      return;
  }
}

void EquipmentPanel::GainSoul(int soulId) {
  const auto& model = GetModel<GeneralSoulModel>();
  if (model.IsCanSoulUpStar(soulId)) return Stow(soulId, "该法宝已满星,物品进入储物袋");
  // A soul that is already held needs no second place; its flight goes to the one that shows it.
  if (!model.IsHasSoulById(soulId)) {
    const int index = FirstFreeSlot(ItemType::Soul);
    if (index == kNoSlot) return Stow(soulId, "物品进入储物袋");
    // Reserved before the flight, so that another gain in the meantime does not pick the same
    // place.
    souls_[index]->soulId = soulId;
  }
  // A held soul that found no open place has nowhere to fly to, but it is still added below.
  if (const auto place = PlaceOfSoul(soulId)) FlyTo(*place, {place.Get(), &ItemMainSoulPlace::ShowSoul});
  GetSystem<GeneralSoulSystem>().AddSoulItem(soulId);
}

void EquipmentPanel::GainTechnique(int itemId) {
  auto& techniques = GetSystem<TreasureSystem>();
  const int index = FirstFreeSlot(ItemType::Technique);
  // A technique that is already held goes into the bag even when a slot is free.
  if (index == kNoSlot || techniques.checkHasTreasure(itemId)) return Stow(itemId, "功法已放入背包");
  FlyToSlot(ItemType::Technique, index);
  techniques.AddTreasure(itemId, index);
}

void EquipmentPanel::GainFormation(int itemId) {
  const int index = FirstFreeSlot(ItemType::Formation);
  if (index == kNoSlot) return Stow(itemId, "阵法道具已放入背包");
  FlyToSlot(ItemType::Formation, index);
  GetSystem<ZhenFaSystem>().AddZhenFa(itemId, index);
}

// On arrival the slot shows whatever it holds by then.
void EquipmentPanel::FlyToSlot(int itemType, int index) {
  FlyTo(*SlotsFor(itemType)[index], [this, itemType, index] { ShowHeld(itemType, index); });
}

// The timer calls `arrive`, not the effect's tween, so the slot gets its picture even when no
// effect is free to fly.
void EquipmentPanel::FlyTo(const Component& slot, Action<> arrive) {
  // The first plot of a life gives before anything has been laid out.
  Layout::RebuildNow(&GetObject());
  const RectTransform& start = rectTransTreaEffs.front()->Parent()->Transform();
  const Vec2 destination = start.WorldToLocal().Bounds(slot.Transform().WorldBounds()).Center();
  // A slot 500 units away takes 0.5 s to reach, and its picture is shown after 0.4 s, just before
  // the effect lands.
  const float seconds = destination.Length() / kFlightSpeed;
  StartTimer(seconds * kArrivesAfter, std::move(arrive));

  // An inactive effect is idle. Each one goes inactive again at the end of its flight, which frees
  // it for a later gain.
  const auto idle = std::ranges::find_if(rectTransTreaEffs, [](auto effect) { return !effect->IsActiveSelf(); });
  if (idle == rectTransTreaEffs.end()) return;
  const Handle<SceneObject> effect = *idle;
  // Back to the parent's origin, from which the distance was measured.
  effect->Transform().SetLocalPosition({});
  effect->SetActive(true);
  Tweens::LocalMove(effect, destination, seconds).OnComplete([effect] { effect->SetActive(false); });
}

void EquipmentPanel::RemoveSoul(int soulId) {
  const Handle<ItemMainSoulPlace> place = PlaceOfSoul(soulId);
  if (!place) return;
  // 0 makes the place free for the next soul. Only the view is changed here, not the model.
  place->soulId = 0;
  place->ShowSoul();
}

// Taking out a technique or a formation sells it.
void EquipmentPanel::Remove(int itemId) {
  const int type = TypeOf(itemId);
  if (SlotsFor(type).empty()) return;
  // Looked up before the removal, as the model may no longer know the slot afterwards.
  const int index = ItemKindSystem::OfType(type)->Model().SlotOf(itemId);
  if (index == kNoSlot) return;
  if (type == ItemType::Technique) GetSystem<TreasureSystem>().RemoveTreasure(itemId);
  if (type == ItemType::Formation) GetSystem<ZhenFaSystem>().RemoveZhenFa(itemId);
  if (type == ItemType::Talisman) GetSystem<FuLuSystem>().RemoveFuLu(itemId);
  ShowHeld(type, index);
}

void EquipmentPanel::UseUpTalismans() {
  for (const auto& [slot, itemId] : Holdings(GetModel<FuLuModel>().CharacterFuLuDict)) {
    if (!ItemHelper::GetItem(itemId)) continue;
    // Taking it out of its slot does not clear its bag entry, so that is removed separately.
    Remove(itemId);
    GetSystem<ItemBagSystem>().RemoveBagById(itemId);
  }
}

}  // namespace Game
