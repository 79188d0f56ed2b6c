#pragma once

#include "run/IngameManager.h"
