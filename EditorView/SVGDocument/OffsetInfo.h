#pragma once
// The settings of one path-offset request, as the offset panel keeps them.

struct OFFSET_INFO {
    bool weld = false;      // offset the union of all selected outlines as one
    bool isPreview = true;  // preview outlines; false when the user applies them
    float distance = 0.0f;  // document units (points); negative shrinks
    bool rounded = false;   // rounded corners, else mitred ones
};
