#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
