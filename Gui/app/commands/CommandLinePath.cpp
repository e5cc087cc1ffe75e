/*
 * Narrows a begin and end pointer over the text, then copies what is left between them; the input
 * is not changed.
 */
#include "CommandLinePath.h"

#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool TakeCommandLinePath(const char* commandLine, char* out, std::size_t size)
{
    if (size == 0)
        return false;
    out[0] = '\0';
    if (!commandLine)
        return false;
    const char* begin = commandLine;
    while (IsBlank(*begin))
        ++begin;
    const char* end = begin + std::strlen(begin);
    if (*begin == '"') {
        ++begin;
        // Up to the closing quote; a missing one ends the path at the text's end.
        const char* quote = std::strchr(begin, '"');
        if (quote)
            end = quote;
    }
    // Runs after the quote is cut, so blanks just inside the quotes go too.
    while (end > begin && IsBlank(end[-1]))
        --end;
    const std::size_t length = static_cast<std::size_t>(end - begin);
    // The terminator needs a byte: size 260 takes at most 259 characters.
    if (length == 0 || length >= size)
        return false;
    std::memcpy(out, begin, length);
    out[length] = '\0';
    return true;
}
