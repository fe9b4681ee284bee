// A handler that falls silent when a span of life ends. It turns into whichever Action its event takes.
#pragma once

#include <utility>

#include "engine/core/delegate.h"
#include "framework/namespace.h"

namespace Tavix {

template <class Function>
struct ScopedHandler {
  template <class... Args>
  operator Action<Args...>() const {
    return {life, function};
  }

  LifeWatch life;
  Function function;
};

}  // namespace Tavix
