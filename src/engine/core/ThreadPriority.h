#pragma once

namespace skyhop {

// Lets the calling thread run only where the frame's threads (the game's and the rasteriser's)
// leave the processor free: for work that may take seconds but is waited on by no frame, such
// as synthesising the sounds or folding the save's log. Does nothing where the system has no
// per-thread priority.
void LowerThisThreadsPriority();

}  // namespace skyhop
