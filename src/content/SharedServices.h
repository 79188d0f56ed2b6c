#pragma once

namespace skyhop {

class Engine;

// The services object and the view manager that every scene carries; the first ones created
// live on across scene loads and later copies remove themselves.
void AddSharedServices(Engine& engine);

// The view manager's object: its canvas, and the six screens' templates in its one child.
void AddViewManager(Engine& engine);

// For a game started straight at a scene other than the intro: makes the long-lived objects and
// stores the first level when none is stored, as the way through the menus would have, so the
// scene behaves exactly as it does when reached from home.
void PrepareDirectStart(Engine& engine);

}  // namespace skyhop
