// What a start found in the save folder.
#pragma once

namespace Tavix {

enum class ArchiveStatus {
  New,        // Nothing was ever saved here.
  Loaded,     // The newest state.
  Recovered,  // The main file is damaged or gone; the newest good copy stands in for it.
  Lost,       // There are files, and none of them can be used.
};

}  // namespace Tavix
