#pragma once
// Whether two painter paths use one and the same data, as a copy does until
// one of them changes: what a worker thread must not be handed while this
// thread draws or measures the other (see platform/appbase/ThreadCopy.h).

#include <QPainterPath>

#include <cstring>

inline bool sharesData(const QPainterPath& a, const QPainterPath& b)
{
    // A path is nothing but the pointer to its (shared) data; Qt tells no
    // other way whether two paths share it.
    static_assert(sizeof(QPainterPath) == sizeof(void*), "a painter path holds one data pointer");
    const void* dataOfA = nullptr;
    const void* dataOfB = nullptr;
    std::memcpy(&dataOfA, static_cast<const void*>(&a), sizeof dataOfA);
    std::memcpy(&dataOfB, static_cast<const void*>(&b), sizeof dataOfB);
    return dataOfA != nullptr && dataOfA == dataOfB;
}
