#pragma once

#include <cstddef>
#include <vector>

#include "run/DailyRewardConfiguration.h"

namespace skyhop {

class Engine;
class GameObject;

// The screens' layouts, each built as an inactive template below `holder`, designed at the
// 1080 x 1920 reference: a column anchored at the centre that also fits a landscape window's
// 1080 units of height, with the corner controls anchored to the corners.
namespace view_layouts {

GameObject& BuildIngameView(Engine& engine, GameObject& holder);
GameObject& BuildReviveView(Engine& engine, GameObject& holder);
GameObject& BuildEndGameView(Engine& engine, GameObject& holder);
// The screens whose layouts come later: an empty root with the view on it.
// The menu, with the daily reward's panel paying `rewards` and a records row for each of
// `recordRowCount` characters.
GameObject& BuildHomeView(Engine& engine, GameObject& holder,
                          const std::vector<DailyRewardConfiguration>& rewards,
                          std::size_t recordRowCount);
GameObject& BuildLoadingView(Engine& engine, GameObject& holder);
GameObject& BuildCharacterView(Engine& engine, GameObject& holder);

}  // namespace view_layouts
}  // namespace skyhop
