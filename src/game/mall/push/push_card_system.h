// Hands the rows of the push-card table to the backend.
#pragma once

#include "config/core/hub.h"
#include "engine/core/task.h"
#include "framework/architecture/architecture.h"
#include "game/namespace.h"
#include "storage/cloud/cloud_protocol.h"

namespace Game {

class PushCardSystem : public AbstractSystem {
 public:
  // The answer comes back whatever its error code; one that does not parse fails the task.
  static Task<ResponseBase> CreateOrUpdatePushCardCfgData(cfg::PushCardCfg card);

  // Whether a card takes the place of the home screen at the end of start-up. None does.
  bool DoAction() const { return false; }
};

}  // namespace Game
