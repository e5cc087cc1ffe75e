#pragma once
#include <windows.h>

#include <ostream>

// Rectangles compare by their edges and print as {left, top, right, bottom}
// in the tests' messages. Global, so that the test macros find them.
inline bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != 0;
}

inline std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
