#pragma once

// Puts every process-wide service of the scene runtime back to its start state: the node
// factory holds the runtime's own kinds only. Tests call it between cases, after the engine's.
void resetRuntimeServices();
