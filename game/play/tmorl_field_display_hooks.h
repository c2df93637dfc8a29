#pragma once
// The play layer's way to the displays above the play field: the HUD's energy bar and the popup
// manager (the gun selection).
//
// installFieldDisplayHooks() (once at start) fills those members of the play layer's hook table;
// each reaches the HUD or the popup manager only while it exists and does nothing otherwise.
// uninstallFieldDisplayHooks() empties them again (shutdown, tests).

void installFieldDisplayHooks();
void uninstallFieldDisplayHooks();
