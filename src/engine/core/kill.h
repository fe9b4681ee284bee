// A kill of the process, played in one process: once it is told, nothing that the run still does reaches the disk, not
// even as the run is torn down. A real kill leaves no chance for either.
#pragma once

namespace Engine::Application {

// For a harness that ends a run as a kill would.
void NotifyKilled();
bool IsKilled();

}  // namespace Engine::Application
