/*
 * Shows or hides an object, and optionally a number, by the value of one tree path, with a
 * listener that is moved whenever the path changes.
 */
#include "game/progression/red_dots/red_point_helper.h"

#include "game/progression/red_dots/red_dot_mananger.h"

namespace Game {

void RedPointHelper::HandAddRegister(std::string path) {
  // Must come before the new path is stored, since the old listener is found by the old path.
  StopListening();
  Path = std::move(path);
  if (IsActiveAndEnabled()) Listen();
}

void RedPointHelper::Listen() {
  const Handle<RedDotMananger> tree = Path.empty() ? nullptr : RedDotMananger::Instance();
  // AddListener does not call back at once, so the present value is passed by hand. Without a path
  // or a tree the dot is switched off with 0.
  RedPointCallBack(tree ? tree->AddListener(Path, {this, &RedPointHelper::RedPointCallBack})->Value() : 0);
}

void RedPointHelper::StopListening() {
  const Handle<RedDotMananger> tree = RedDotMananger::ExistingInstance();
  if (tree && !Path.empty()) tree->RemoveListener(Path, {this, &RedPointHelper::RedPointCallBack});
}

void RedPointHelper::RedPointCallBack(int value) const {
  RedPointObj->SetActive(value > 0);
  if (!IsHasValue || !RedPointValue) return;
  RedPointValue->SetActive(true);
  RedPointValue->SetText("{}", value);
}

}  // namespace Game
