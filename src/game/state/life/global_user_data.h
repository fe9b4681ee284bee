// The state of the current life. There is one for the whole run, CurrentLife(); ResetValue makes it a new life.
#pragma once

#include <vector>

#include "game/liferun/period/promotion_ctrl.h"
#include "game/state/attributes/all_attrs_ctrl.h"
#include "game/state/life/finish_reward.h"

namespace Game {

// One line of the settlement's goods.
struct GoodsInfo {
  int ID = 0;
  cfg::TypeQuality Quality = cfg::TypeQuality::B;
  int Num = 0;
};

struct SVec2 {
  int ID = 0;
  int Num = 0;
};

class GlobalUserData {
 public:
  static constexpr int ExpItemId = 10001;
  // The favour that the female lead's screen gives, and the seconds between two gifts.
  static constexpr int addFemaleFavorabilityReward = 1000;
  static constexpr int addFemaleFavorabilityInterval = 60;

  // Once, when the tables are loaded.
  void Init();
  void ResetValue();

  bool HasEnded() const { return IsDead || IsSucc; }

  // With its bonuses. A life holds a talent at most once.
  void AddTalent(int id);
  void RemoveTalent(int id);

  // Spirit stones. They may go below 0.
  int Stone() const { return stone_; }
  void SetStone(int stone);
  void AddStone(int amount);
  // The yearly income of stones.
  int CalcSeasonAddMoney(PLOTTYPE plotType) const;

  // The age in years.
  int LifeCurr() const { return lifeCurr_; }
  void SetLifeCurr(int age);

  // Draws the settlement's goods, best first, and sets its experience.
  void CreateGoods(int age, const GoodsSource& source);
  static int CalculateExperience(int age);
  // Ignores an id without an item row.
  void AddGoods(int id, int count);
  // The experience is not multiplied.
  void MultiGoods(int times);
  // Moves the goods and the experience into the account's bag.
  void SaveGoodsToItem();
  const std::vector<GoodsInfo>& Goods() const { return goods_; }
  int PlayerExp() const { return playerExp_; }
  void SetPlayerExp(int experience) { playerExp_ = experience; }

  Game::AllAttrsCtrl AllAttrsCtrl;
  Game::PromotionCtrl PromotionCtrl;
  Event<> RefreshStone;
  Event<> RefreshYear;
  GameDifficult gameDifficult = GameDifficult::SIMPLE;
  std::vector<int> listTalent;
  std::vector<int> listSoulFetter;
  std::vector<int> AsignAttrList;  // the four starting attributes; empty until they are assigned
  bool IsWatchAutoPlayPlotAd = false;
  bool IsDead = false;
  bool IsSucc = false;

 private:
  int stone_ = 0;
  int lifeCurr_ = 0;
  std::vector<GoodsInfo> goods_;
  int playerExp_ = 0;
};

}  // namespace Game
