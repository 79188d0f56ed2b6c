#pragma once

#include "content/EnumNames.h"
