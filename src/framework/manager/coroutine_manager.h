// The shared host of routines, for code that is no component: CoroutineManager::Instance()->StartCoroutine(Check()).
// StopAllCoroutines stops everybody's.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/singleton/component_singleton.h"

namespace Tavix {

class CoroutineManager : public ComponentSingleton<CoroutineManager> {
 public:
  void StopCoroutine(const Task<>& routine) { routine.Cancel(); }

  // The routine takes its first step before the one that held the id is stopped.
  Task<> StartCoroutineById(Routine routine, const std::string& id);
  void StopCoroutineById(const std::string& id);

 private:
  std::unordered_map<std::string, Task<>> routinesById_;
};

}  // namespace Tavix
