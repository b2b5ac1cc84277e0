#pragma once

// The widgets that most behaviours use.

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
