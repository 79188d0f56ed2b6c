#pragma once

namespace skyhop {

class Engine;

// The services object and the view manager that every scene carries; the first ones created
// live on across scene loads and later copies remove themselves.
void AddSharedServices(Engine& engine);

// The view manager's object: its canvas, and the six screens' templates in its one child.
void AddViewManager(Engine& engine);

}  // namespace skyhop
