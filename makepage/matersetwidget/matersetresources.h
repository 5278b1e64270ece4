#pragma once
// Makes the mat card's pictures (":/images/Make_icon/...") and those of the
// mat canvas it draws with available; every widget of this library calls it
// before it loads a picture.
void ensureMaterSetResources();
