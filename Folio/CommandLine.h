#pragma once
#include <string>
#include <string_view>

// The print program's command line is one picture path, given unquoted by the
// editor (it may hold blanks) or quoted by a user or the shell.

// The longest picture path taken, in characters, without its terminator.
constexpr std::size_t MaxPicturePathLength = 259;

enum class PicturePathStatus
{
    Ok,
    Empty,
    TooLong,
};

struct PicturePath
{
    PicturePathStatus status = PicturePathStatus::Empty;
    std::wstring path;
};

// What follows the program's own name on a full command line, without the
// blanks between them.
std::wstring_view ArgumentsOf(std::wstring_view commandLine);

// The picture path in the arguments: outer blanks and one surrounding pair of
// quotes removed, its length checked.
PicturePath PicturePathFrom(std::wstring_view arguments);
