#pragma once

// Registers the opener of every window with its menu entry.
void brancherFenetres();
