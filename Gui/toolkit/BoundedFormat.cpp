/*
 * Wraps vsnprintf, whose returned length excludes the terminator: with size 4, "abc" gives 3 and
 * fits, "abcd" gives 4 and fails.
 */
#include "BoundedFormat.h"

#include <cstdarg>
#include <cstdio>

bool FormatBounded(char* out, std::size_t size, const char* format, ...)
{
    if (!out || size == 0)
        return false;
    va_list arguments;
    va_start(arguments, format);
    const int length = vsnprintf(out, size, format, arguments);
    va_end(arguments);
    if (length < 0 || static_cast<std::size_t>(length) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}
