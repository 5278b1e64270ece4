#pragma once
// Makes the pictures of the mat canvas (":/images/Make_icon/...") available;
// every widget of this library calls it before it loads a picture.
void ensureCanvasViewResources();
