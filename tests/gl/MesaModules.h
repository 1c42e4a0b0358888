#pragma once

// Keeps Mesa's driver modules loaded for the life of the process. Mesa unloads them when the
// last context goes, and LeakSanitizer then reports what they allocated as lost.
void pinMesaModules();
