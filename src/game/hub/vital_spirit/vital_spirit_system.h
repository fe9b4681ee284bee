// Turns experience into levels of the vital spirit, and levels into attribute points and opened content.
#pragma once

#include "framework/architecture/architecture.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"

namespace Game {

// Experience arrives as this item, and is taken out of the bag again at once.
inline constexpr int kExpItemId = 10001;

struct VitalSpiritLevelChangeEvent {
  int PrevLevel = 0;
  int CurLevel = 0;
};
// Experience was converted, whether or not the level changed.
struct VitalSpiritExpChangeEvent {};
// A free point was placed.
struct VitalSpiritAttrChangeEvent {};
// AddExp was called.
struct ExpChangeEvent {};

class VitalSpiritSystem : public AbstractSystem {
 public:
  // --- Start-up, in this order
  // Moves an older save's experience to the bag, where it waits for ConvertExpToLevel.
  void ChangeData();
  // From here on, experience that enters the bag becomes levels.
  void InitEvent();
  // Once in an account's life, exchanges the experience left in the bag for elixirs.
  void ConvertExpToLevel();

  // --- Experience
  void AddExp(int exp, bool isSave);
  // False when none is held.
  bool UseElixir(int elixirId, bool isSave);
  // Uses every elixir; false when there is none.
  bool OneClickAddExp();
  // The price of the next level by the formula, which the red dots go by.
  int GetTotalExp() const;

  // --- Points. Placing more than are free does nothing.
  void AddZH(int points) { Place(model_->ZH, points); }
  void AddQY(int points) { Place(model_->QY, points); }
  void AddJJ(int points) { Place(model_->JJ, points); }
  void AddML(int points) { Place(model_->ML, points); }
  void ResetPoints();

  void UpdateUnlockStatus();
  void CheckTask() const;

 private:
  void OnInit() override;
  void NewUpgrade(int exp);
  void Place(int& attribute, int points);

  VitalSpiritModel* model_ = nullptr;
};

}  // namespace Game
