/*
 * Reads a layer's states from a template and finds them by name. Each 'when' and 'then' must name
 * a state of the same layer, so a broken transition fails on reading and not during play.
 */
#include "engine/animation/animator_layer.h"

#include "engine/core/read_value.h"

namespace Engine {
namespace {

const std::string& ReadStateName(const DataNode& name, const DataNode& layer) {
  // The name is sought in the layer's node, not among the states read so far, so a state may lead
  // to one written after it.
  if (!layer.Find(name.Text())) name.Fail("this layer has no state '" + name.Text() + "'");
  return name.Text();
}

AnimatorState ReadState(const DataNode& node, const DataNode& layer) {
  AnimatorState state{.clip = Clip::Read(node, {"loop", "when", "then"})};
  // Clip::Read accepts events in any clip, so they have to be refused here.
  if (const DataNode* events = node.Find("events")) events->Fail("a state has no events; chain states with 'then'");
  if (const DataNode* loop = node.Find("loop")) ReadValue(*loop, state.loop);
  if (const DataNode* then = node.Find("then")) state.then = ReadStateName(*then, layer);
  if (const DataNode* when = node.Find("when")) {
    for (const DataNode& entry : when->Entries()) state.when[entry.key] = ReadStateName(entry, layer);
  }
  return state;
}

}  // namespace

const AnimatorState* AnimatorLayer::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(states, [name](const AnimatorState& state) { return state.clip.name == name; });
  return found == states.end() ? nullptr : &*found;
}

void ReadValue(const DataNode& node, AnimatorLayer& layer) {
  if (node.Entries().empty()) node.Fail("a layer needs at least one state");
  layer.states.clear();
  for (const DataNode& state : node.Entries()) layer.states.push_back(ReadState(state, node));
}

}  // namespace Engine
