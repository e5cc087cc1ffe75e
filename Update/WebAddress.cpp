/*
 * Accepts a text as a web address by its prefix and its bytes alone, without parsing the host or
 * path.
 */
#include "WebAddress.h"

#include <cstring>
#include <initializer_list>

namespace {

// The length of the web scheme the text starts with, or 0.
std::size_t WebSchemeLength(const char* text)
{
    for (const char* scheme : {"http://", "https://"}) {
        const std::size_t length = std::strlen(scheme);
        if (_strnicmp(text, scheme, length) == 0)
            return length;
    }
    return 0;
}

} // namespace

bool IsWebAddress(const char* text)
{
    if (!text)
        return false;
    const std::size_t scheme = WebSchemeLength(text);
    if (scheme == 0 || text[scheme] == '\0')
        return false;
    // Read as unsigned, bytes from 0x80 up stay above 0x20; as negative chars they would be
    // refused as control characters.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
        if (*c < 0x20 || *c == 0x7F)
            return false;
    return true;
}
