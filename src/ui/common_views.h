// Registers the common dialogs, and the components that the theme's parts are made of.
#pragma once

namespace Tavix {

// Before the first view of a run is opened.
void RegisterCommonViews();

}  // namespace Tavix
