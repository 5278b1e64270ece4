#pragma once
// What the long image routines ask between their steps and within their
// long loops (a colour count's rows, each round of the colour clustering,
// each layer's tracing): true once their result is no longer wanted (the
// caller's work stopped, its thread asked to end). The routine then ends at
// that look, without further work, and gives an empty result. An empty
// check never stops. Called on the routine's own thread.

#include <functional>

namespace photohandle {

using StopCheck = std::function<bool()>;

inline bool stopped(const StopCheck& check)
{
    return check && check();
}

}  // namespace photohandle
