#pragma once
// Room the writer keeps on the thread from one write to the next (the
// auto-save writes again and again): the nodes of the read-back and the
// text the elements write before it is read back, so that a write of a
// large design takes no fresh memory for them (a text of megabytes is
// otherwise touched page by page anew). At most kRoomKept bytes in all:
// the room of a huge design is not kept for the life of the thread.

#include <cstddef>
#include <string>

namespace writeroom {

constexpr size_t kRoomKept = size_t(32) << 20;  // bytes

// An empty text in the room kept for one (none where none is kept).
std::wstring takeText();
// Keeps the room of `text` for the next takeText where it fits beside the
// room kept for the nodes; what `text` held is dropped.
void keepText(std::wstring&& text);

}  // namespace writeroom
