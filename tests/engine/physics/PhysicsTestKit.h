#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/gfx/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"

namespace skyhop::physics_test {

// Names each case of a table after its `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& tested) const {
    return tested.param.name;
  }
};

// Prints a case of a table as its name.
template <class Case>
requires requires(const Case& tested) {
  tested.name;
}
void PrintTo(const Case& tested, std::ostream* out) {
  *out << tested.name;
}

// A flat square of two triangles in the xy plane, facing -z, `half` from the centre each way.
inline std::shared_ptr<const Mesh> MakeSquare(float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

// A closed cube of twelve triangles, `half` from the centre each way.
inline std::shared_ptr<const Mesh> MakeCube(float half) {
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < 8; ++i) {
    mesh->positions.emplace_back((i & 1) != 0 ? half : -half, (i & 2) != 0 ? half : -half,
                                 (i & 4) != 0 ? half : -half);
  }
  mesh->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return mesh;
}

// An object at `position` on `layer` with a box collider of `size`.
inline GameObject& AddBox(Engine& engine, const std::string& name, const glm::vec3& position,
                          const glm::vec3& size, int layer, GameObject* parent = nullptr) {
  GameObject& object = engine.CreateObject(name, parent);
  object.SetLayer(layer);
  object.GetTransform().SetLocalPosition(position);
  object.AddComponent<BoxCollider>(glm::vec3(0.0F), size);
  return object;
}

}  // namespace skyhop::physics_test
