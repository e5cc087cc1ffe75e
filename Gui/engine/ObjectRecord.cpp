#include "ObjectRecord.h"

#include <cstring>

void ObjectRecord::TerminateStrings()
{
    name[NameLength - 1] = 0;
    brush.TerminateStrings();
}

void ObjectRecord::SetName(const char* text)
{
    size_t n = 0;
    if (text) {
        while (n < NameLength - 1 && text[n] != 0)
            ++n;
        std::memcpy(name, text, n);
    }
    // The whole field is saved: nothing of an earlier name may stay behind.
    std::memset(name + n, 0, NameLength - n);
}
