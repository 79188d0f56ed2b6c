#pragma once

namespace skyhop {

// One row of a platform group's weighted table of obstacle counts per platform.
class ObstacleAmountConfiguration {
 public:
  ObstacleAmountConfiguration() = default;
  ObstacleAmountConfiguration(int amount, float weight)
      : obstacleAmount(amount), frequency(weight) {}

  // Obstacles put on a platform when this row is drawn.
  int ObstacleAmount() const { return obstacleAmount; }
  // Weight of the row; the rows of a table need not add up to 1.
  float Frequency() const { return frequency; }

 private:
  int obstacleAmount = 0;
  float frequency = 0.1F;
};

}  // namespace skyhop
