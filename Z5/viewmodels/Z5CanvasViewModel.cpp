#include "Z5CanvasViewModel.h"

Z5CanvasViewModel::Z5CanvasViewModel(QObject* parent) : QObject(parent) {}
