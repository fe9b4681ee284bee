// The kinds of node that answer something that happens in a life.
#pragma once

#include <span>

#include "framework/events/event_bus.h"
#include "game/companions/companion_events.h"
#include "game/companions/talent_tree/talent_node.h"
#include "game/items/item_events.h"
#include "game/liferun/run_events.h"

namespace Game {

// Hears `Message` for as long as it is learned. An error in its answer is logged, and does not reach the sender.
template <class Message>
class TalentEventNode : public TalentNode {
 protected:
  virtual void Answer(const Message& message) = 0;
  std::span<const int> EffectValue() const { return Cfg()->EffectValue; }

 private:
  void DoEffect() final {
    RemoveEffect();
    RegisterEvent<Message>(this, &TalentEventNode::Hear);
  }
  void RemoveEffect() final { UnregisterEvent<Message>(this, &TalentEventNode::Hear); }

  void Hear(const Message& message) {
    if (Cfg()) Guard([&] { Answer(message); });
  }
};

// Lends the life a talent while enough fetters are active. Its values are their number and the talent.
class TalentEventGFGiveTalent : public TalentEventNode<FetterCountChange> {
  void Answer(const FetterCountChange& fetters) override;
};

// A sold technique brings a percentage of its price more.
class TalentEventRemoveGF : public TalentEventNode<SellItem> {
  void Answer(const SellItem& sale) override;
};

// Each sold formation leaves a bonus behind.
class TalentEventRemoveZF : public TalentEventNode<SellItem> {
  void Answer(const SellItem& sale) override;
};

// Each talisman used raises a random attribute.
class TalentEventUseFL : public TalentEventNode<UseFuluEvent> {
  void Answer(const UseFuluEvent& use) override;
};

// Gives each new life its level's attributes.
class TalentEventAddAttr : public TalentEventNode<LifeStartEvent> {
  void Answer(const LifeStartEvent& start) override;
};

}  // namespace Game
