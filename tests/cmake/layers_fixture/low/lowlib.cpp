#include "LowThing.h"
#include "HighThing.h"
#include <QString>
#include "NotInTheTree.h"
