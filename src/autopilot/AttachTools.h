#pragma once

#include "autopilot/ToolOptions.h"

namespace skyhop {

class Engine;

// The one way the tools join a game: what lasts the session (the flow pilot or its account, the
// press script) is made now, on objects kept across every scene, and what drives or reports a
// run joins each level-run scene as it is built.
void AttachTools(Engine& engine, ToolOptions tools);

}  // namespace skyhop
