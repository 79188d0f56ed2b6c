#pragma once

#include <unordered_map>
#include <unordered_set>

namespace skyhop {

class Object;
class RefBase;

// While alive, collects every reference copied during a clone and the original-to-copy map of
// objects, and on Apply() re-points the references that lead inside the cloned tree.
// Only one clone runs at a time (everything is on the main thread).
class CloneRemap {
 public:
  CloneRemap();
  ~CloneRemap();
  CloneRemap(const CloneRemap&) = delete;
  CloneRemap& operator=(const CloneRemap&) = delete;

  // The remap in progress, or null outside a clone.
  static CloneRemap* Active();

  void MapCopy(const Object& original, Object& copy);
  void Track(RefBase& ref);
  void Untrack(RefBase& ref);
  // Re-points the tracked references and ends the remap.
  void Apply();

 private:
  std::unordered_map<const Object*, Object*> copies_;
  std::unordered_set<RefBase*> refs_;
  CloneRemap* previous_ = nullptr;
  bool applied_ = false;
};

}  // namespace skyhop
