#pragma once

namespace skyhop {

// The run's drawn player values, handed to the player when the level starts. Both are whole
// numbers kept as floats; a new record has both at 0.
class PlayerParamsConfiguration {
 public:
  // Forward speed, world units per second.
  float PlayerMovementSpeed() const { return playerMovementSpeed; }
  // Points on each lane-switch arc.
  float PlayerJumpingPoints() const { return playerJumpingPoints; }

  // Stores the forward speed.
  void SetPlayerMovementSpeed(float value) { playerMovementSpeed = value; }
  // Stores the number of arc points.
  void SetPlayerJumpingPoints(float value) { playerJumpingPoints = value; }

 private:
  float playerMovementSpeed = 0.0F;
  float playerJumpingPoints = 0.0F;
};

}  // namespace skyhop
