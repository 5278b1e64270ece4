#pragma once
// The length limit of material fed without a mat, shared by the mat cards,
// the move dialog and the page's mat layout.

namespace MatLayout {

// Length limit of a mat-less ("None") mat in centimetres: 370 on the K7 and
// K8 families, 125 on the others.
inline double noMatLengthLimit(bool k7OrK8Family)
{
    return k7OrK8Family ? 370.0 : 125.0;
}

}  // namespace MatLayout
