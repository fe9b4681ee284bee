/*
 * Derives the status of one dungeon type from its ordered rows, the ids passed and the attributes,
 * age and period of the current life. UpdateFubenStatus decides between LOCK and CANENTER, while
 * ING comes in through SetStatus and PASSALL through UpdateIsPassAllFubenStatus. Changes made
 * through SetStatus reach the listeners. The tribulation controller adds an event on top of the
 * shared refresh.
 */
#include "game/liferun/dungeon/fuben_ctrl.h"

#include "framework/events/event_bus.h"
#include "game/liferun/run_events.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

bool HasReached(int periodId) {
  const cfg::PeriodDefine* needed = PromotionCtrl::GetPeriodDefine(periodId);
  const cfg::PeriodDefine* current = CurrentLife().PromotionCtrl.CurPeriodDefine();
  // Levels are compared, not ids, so a life at Lvl 5 meets a period of Lvl 3. A missing row or a
  // life without a period counts as not reached.
  return needed && current && current->Lvl >= needed->Lvl;
}

}  // namespace

void FuBenCtrl::SetStatus(FuBenStatus status) {
  // A repeated status does not notify again, and PASSALL yields only to Reset.
  if (status == status_ || status_ == FuBenStatus::PASSALL) return;
  status_ = status;
  statusChanged_.Invoke(status);
}

int FuBenCtrl::CheckIsCanEnterFuben() const {
  const auto open = std::ranges::find_if(rows_, [this](const cfg::FubenDefine* row) { return IsOpen(*row); });
  return open == rows_.end() ? -1 : (*open)->ID;
}

const cfg::FubenDefine* FuBenCtrl::GetNextChallengeFuben() const {
  const auto next = std::ranges::find_if(rows_, [this](const cfg::FubenDefine* row) { return !IsPassed(row->ID); });
  return next == rows_.end() ? nullptr : *next;
}

void FuBenCtrl::UpdateIsPassAllFubenStatus() {
  // A type closes with the pass of its last dungeon. One that has none in this life stays locked, also in a life
  // continued after a restart.
  if (!rows_.empty() && IsPassAllFuben()) SetStatus(FuBenStatus::PASSALL);
}

void FuBenCtrl::UpdateFubenStatus(const cfg::Plot::PlotDefine* current) {
  // A refresh must not end a running dungeon, nor reopen a finished type.
  if (status_ == FuBenStatus::ING || status_ == FuBenStatus::PASSALL) return;
  const bool isInEvent = current && current->IsHaveEvent;
  SetStatus(!isInEvent && CheckIsCanEnterFuben() > 0 ? FuBenStatus::CANENTER : FuBenStatus::LOCK);
}

void FuBenCtrl::Reset() {
  statusChanged_.Clear();
  // Written directly, because SetStatus would refuse to leave PASSALL.
  status_ = FuBenStatus::UNKNOW;
}

bool FuBenCtrl::IsPassed(int id) const {
  return std::ranges::find(passed_, id) != passed_.end();
}

bool FuBenCtrl::IsOpen(const cfg::FubenDefine& row) const {
  const GlobalUserData& life = CurrentLife();
  // A 0 in Promotion or Request means no such requirement. Request names a dungeon that has to be
  // passed first.
  return !IsPassed(row.ID) && (row.Promotion == 0 || HasReached(row.Promotion)) &&
         life.AllAttrsCtrl.CheckValueByList(row.ReqAttrs) && life.LifeCurr() >= row.ReqAge &&
         (row.Request == 0 || IsPassed(row.Request));
}

void DJFuBenCtrl::UpdateFubenStatus(const cfg::Plot::PlotDefine* current) {
  FuBenCtrl::UpdateFubenStatus(current);
  if (Status() != FuBenStatus::CANENTER) return;
  const cfg::FubenDefine* next = GetNextChallengeFuben();
  if (!next || std::ranges::find(announced_, next->Promotion) != announced_.end()) return;
  // Noted by required period, not by dungeon, so two tribulations with the same Promotion send one
  // event.
  announced_.push_back(next->Promotion);
  SendEvent<TypeEventNoParam>();
}

void DJFuBenCtrl::Reset() {
  FuBenCtrl::Reset();
  announced_.clear();
}

}  // namespace Game
