// Lets templates name the framework's components.
#pragma once

#include "framework/namespace.h"

namespace Tavix {

void RegisterFrameworkComponents();

}  // namespace Tavix
