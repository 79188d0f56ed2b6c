#pragma once

#include <functional>
#include <vector>

#include "run/DailyRewardConfiguration.h"

namespace skyhop {

class DailyRewardPanel;
class Engine;
class GameObject;

namespace view_layouts {

// The daily reward panel, closed, over the whole of `parent`: a dimmed backdrop, a card with the
// nine days of `rewards`, today's coins, the claim and a close that calls `onClose`, and the coin
// bank where the menu shows it.
DailyRewardPanel& BuildDailyRewardPanel(Engine& engine, GameObject& parent,
                                        const std::vector<DailyRewardConfiguration>& rewards,
                                        std::function<void()> onClose);

}  // namespace view_layouts
}  // namespace skyhop
