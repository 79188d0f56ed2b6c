#pragma once

namespace skyhop {

// Notes that a step of the start-up is done, so the time to the first frame can be split into
// its steps where the platform keeps a timeline: in a page, a performance mark named "skyhop:
// " + step (the browser's figures read them). Elsewhere it does nothing.
void MarkStartStep(const char* step);

}  // namespace skyhop
