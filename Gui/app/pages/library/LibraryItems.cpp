/*
 * Turns a dropped library item into the insert command or the file path to send to the canvas,
 * with the paths bounded to MAX_PATH buffers.
 */
#include "LibraryItems.h"

#include <cstring>
#include <string>

namespace {

bool CopyFitting(const std::string& path, char* out)
{
    out[0] = '\0';
    // The terminator needs a byte too: 259 characters fit, 260 are refused.
    if (path.size() >= MAX_PATH)
        return false;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

bool TextRowCommand(int row, CanvasCommand* command)
{
    static constexpr CanvasCommand ByRow[] = {
        CanvasCommand::InsertSimpleText, CanvasCommand::InsertCircularText, CanvasCommand::InsertConcaveText,
        CanvasCommand::InsertProjectiveText, CanvasCommand::InsertWaveText,
    };
    if (row < 0 || row >= static_cast<int>(sizeof ByRow / sizeof ByRow[0]))
        return false;
    *command = ByRow[row];
    return true;
}

bool ObjectPicturePath(const char* objectsFolder, const char* category, const char* previewName, char* out)
{
    std::string name = previewName;
    const size_t dot = name.find_last_of('.');
    name = (dot == std::string::npos ? name : name.substr(0, dot)) + ".png";
    // No separator is added after objectsFolder, so it must already end in a backslash. A preview
    // "a.b.bmp" gives "a.b.png".
    return CopyFitting(std::string(objectsFolder) + category + "\\" + name, out);
}

bool JoinFolderPath(const char* folder, const char* name, char* out)
{
    std::string path = folder;
    // An empty name still gets the folder its trailing backslash.
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return CopyFitting(path + name, out);
}
