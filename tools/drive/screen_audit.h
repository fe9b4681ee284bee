// Opens a view by its sample, photographs and inspects it, closes it, and opens it again at once.
#pragma once

#include <filesystem>
#include <functional>

#include "drive/screen_checks.h"
#include "engine/harness/harness.h"

namespace Drive {

// For a registered view of the running game. The picture is `folder`/<name>.png.
Faults AuditView(Engine::Harness& harness, const std::string& name, const std::filesystem::path& folder);

// Audits the views named in `only`, or all, prints a line for each, and answers whether all passed. `startAfresh` is
// called before each, so that no sample sees what another left behind.
bool AuditScreens(Engine::Harness& harness, const std::filesystem::path& folder, std::vector<std::string> only,
                  const std::function<void()>& startAfresh);

}  // namespace Drive
