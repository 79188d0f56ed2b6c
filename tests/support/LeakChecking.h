#pragma once

namespace skyhop::testing_support {

// Keeps Mesa's software driver loaded until the process ends. The leak checker of the
// sanitizer build cannot see pointers held in a library that was unloaded, so once GL shut the
// driver down every allocation it still owned would be reported as our leak.
void PinSoftwareGlDriver();

}  // namespace skyhop::testing_support
