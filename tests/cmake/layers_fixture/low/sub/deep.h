#pragma once
#include "../LowThing.h"
#include "../../high/nested/Nested.h"
