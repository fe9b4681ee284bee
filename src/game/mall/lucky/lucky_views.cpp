/*
 * Registers the lucky draw's item holders and its views, three of them with a callback that
 * prepares what the view shows and then opens it.
 */
#include "game/mall/lucky/lucky_views.h"

#include "game/mall/lucky/lucky_much_result_view.h"
#include "game/mall/lucky/lucky_pool_detail_view.h"
#include "game/mall/lucky/lucky_result_view.h"
#include "game/mall/lucky/lucky_view.h"
#include "ui/core/view_registry.h"

namespace Game {

void RegisterLuckyViews() {
  ComponentRegistry::Register<LuckyItemDetailHolder, LuckyItemGainsHolder>();
  RegisterView<LuckyView>();
  // Opening through this callback performs a real draw first, because the result view shows what a
  // draw produced.
  RegisterView<LuckyResultView>([] {
    GetSystem<LuckySystem>().OneLuckyDraw(kLuckyPoolId);
    OpenView<LuckyResultView>();
  });
  RegisterView<LuckyMuchResultView>([] {
    GetSystem<LuckySystem>().HundredLuckyDraw(kLuckyPoolId);
    OpenView<LuckyMuchResultView>();
  });
  RegisterView<LuckyPoolDetailView>([] {
    const LuckyPoolData* pool = GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId);
    OpenView<LuckyPoolDetailView>(LuckyPoolDetailViewParam{.LuckyItemCfgs = pool->LuckyItemCfgs});
  });
}

}  // namespace Game
