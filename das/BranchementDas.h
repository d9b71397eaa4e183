#pragma once

// Registers the menu openers of this subsystem's windows.
void brancherDas();
