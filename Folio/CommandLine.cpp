/*
 * Cuts the picture path out of the raw command line, working on views of the caller's text and
 * copying only a path that is accepted.
 */
#include "CommandLine.h"

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

std::wstring_view TrimBlanks(std::wstring_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::wstring_view ArgumentsOf(std::wstring_view commandLine)
{
    std::size_t end = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        // A quoted program name may hold blanks, so it ends at the next quote; without one the
        // whole line counts as the name and no arguments remain.
        const std::size_t closing = commandLine.find(L'"', 1);
        end = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
    } else {
        while (end < commandLine.size() && !IsBlank(commandLine[end]))
            ++end;
    }
    std::wstring_view rest = commandLine.substr(end);
    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    return rest;
}

PicturePath PicturePathFrom(std::wstring_view arguments)
{
    std::wstring_view path = TrimBlanks(arguments);
    // The size test keeps a lone quote from serving as both ends of a pair. Blanks inside the
    // quotes are trimmed too, so quotes around nothing but blanks give Empty.
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"')
        path = TrimBlanks(path.substr(1, path.size() - 2));
    if (path.empty())
        return {PicturePathStatus::Empty, {}};
    if (path.size() > MaxPicturePathLength)
        return {PicturePathStatus::TooLong, {}};
    return {PicturePathStatus::Ok, std::wstring(path)};
}
