#include "DataFolders.h"

#include <cstring>

#include "SystemUtilities.h"

namespace {

const char* FolderOf(DataFolder id)
{
    switch (id) {
    case DataFolder::Templates: return "Data\\Graphics\\Templates\\";
    case DataFolder::Html: return "Data\\HTML\\English\\";
    case DataFolder::Objects: return "Data\\Graphics\\Objects\\";
    case DataFolder::TextStyles: return "Data\\Graphics\\Text\\";
    case DataFolder::Shapes: return "Data\\Graphics\\Shapes\\";
    case DataFolder::MyImages: return "Works\\My Images\\";
    case DataFolder::Fonts: return "Data\\Graphics\\Fonts\\";
    case DataFolder::Language: return "UI\\Language\\";
    case DataFolder::Plugins: return "UI\\Plugins\\";
    case DataFolder::Temp: return "UI\\Temp\\";
    }
    return nullptr;
}

char* Fail(char* out)
{
    out[0] = '\0';
    return nullptr;
}

} // namespace

bool IsPlainPathComponent(const char* name)
{
    if (!name || name[0] == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strpbrk(name, "\\/:") == nullptr;
}

char* GetLibraryFilePath(const char* subFolder, const char* fileName, char* out, DataFolder id)
{
    const char* folder = FolderOf(id);
    const bool withSubFolder = id != DataFolder::Shapes;
    if (!folder || !IsPlainPathComponent(fileName) || (withSubFolder && !IsPlainPathComponent(subFolder)))
        return Fail(out);
    char program[MAX_PATH];
    if (!GetProgramFolder(program))
        return Fail(out);
    const bool composed = withSubFolder
                              ? FormatBounded(out, MAX_PATH, "%s%s%s\\%s", program, folder, subFolder, fileName)
                              : FormatBounded(out, MAX_PATH, "%s%s%s", program, folder, fileName);
    return composed ? out : nullptr;
}
