#pragma once
#include "LowThing.h"
#include "sub/deep.h"
#include <QObject>
#include <QPrinter>
