// The root of all toasts, or of those of one view. A toast that has played waits in the pool of its template.
#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "ui/core/toast.h"

namespace Tavix {

class ToastPlayer : public Component {
 public:
  Task<> Show(UIToastParam param);

  // The manager's player draws its toasts over every view, on the layer that each asks for. A player inside a view
  // draws them in the view, under whatever opens over it.
  bool isOverViews = true;

 private:
  void Dress(SceneObject& toast, const UIToastParam& param);
  Task<> Play(Handle<SceneObject> toast, UIToastParam param);

  std::map<std::string, std::deque<Handle<SceneObject>>> idle_;
  int order_ = 0;
};

}  // namespace Tavix
