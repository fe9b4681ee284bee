// The dungeons of one type in the current life: which comes next, and whether it can be entered now.
#pragma once

#include <vector>

#include "config/core/dungeon.h"
#include "config/core/plot.h"
#include "engine/core/event.h"
#include "game/namespace.h"

namespace Game {

enum class FuBenStatus {
  UNKNOW,
  LOCK,
  CANENTER,
  ING,      // running
  PASSALL,  // final until the next life
};

class FuBenCtrl {
 public:
  // `passed` holds the ids of the dungeons passed in this life, and outlives the controller.
  explicit FuBenCtrl(const std::vector<int>& passed) : passed_(passed) {}
  virtual ~FuBenCtrl() = default;

  // In the order in which they are offered.
  void SetDataList(std::vector<const cfg::FubenDefine*> rows) { rows_ = std::move(rows); }

  FuBenStatus Status() const { return status_; }
  void SetStatus(FuBenStatus status);
  void RegisterStateChange(Action<FuBenStatus> listener) { statusChanged_.Add(std::move(listener)); }
  void UnRegisterStateChange(const Action<FuBenStatus>& listener) { statusChanged_.Remove(listener); }

  // The id of the first dungeon whose requirements are met, or -1.
  int CheckIsCanEnterFuben() const;
  // The first that is not passed, or null.
  const cfg::FubenDefine* GetNextChallengeFuben() const;
  bool IsPassAllFuben() const { return !GetNextChallengeFuben(); }
  void UpdateIsPassAllFubenStatus();

  virtual void UpdateFubenStatus(const cfg::Plot::PlotDefine* current);
  // Drops the listeners too.
  virtual void Reset();

 private:
  bool IsPassed(int id) const;
  bool IsOpen(const cfg::FubenDefine& row) const;

  const std::vector<int>& passed_;
  std::vector<const cfg::FubenDefine*> rows_;
  FuBenStatus status_ = FuBenStatus::UNKNOW;
  Event<FuBenStatus> statusChanged_;
};

// Tribulations announce themselves, once for each period that they require.
class DJFuBenCtrl final : public FuBenCtrl {
 public:
  using FuBenCtrl::FuBenCtrl;

  void UpdateFubenStatus(const cfg::Plot::PlotDefine* current) override;
  void Reset() override;

  // The periods whose tribulation was announced in this life; kept with it, so a continued life asks no more.
  const std::vector<int>& Announced() const { return announced_; }
  void SetAnnounced(std::vector<int> periods) { announced_ = std::move(periods); }

 private:
  std::vector<int> announced_;
};

}  // namespace Game
