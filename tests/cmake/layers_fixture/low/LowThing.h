#pragma once
// Named in both layers: an include of it resolves in the own layer.
#include "Shared.h"
