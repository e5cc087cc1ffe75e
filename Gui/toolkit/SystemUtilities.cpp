/*
 * Gathers the helpers that windows and start-up code use around Windows: program folders, text
 * conversion, message boxes, the wait cursor, common dialogs, path parts, shell verbs and registry
 * entries. Folder helpers build on GetProgramFolder and path helpers on SplitPath, writing into
 * buffers of MAX_PATH characters supplied by the caller. Boxes, dialogs and shell verbs go out
 * through PlatformHooks. The conversion buffers, the wait cursor's depth, the custom colours and
 * the browse folder are shared by the whole file without a lock, so a converted text must be used
 * or copied before the next conversion of the same direction.
 */
#include "SystemUtilities.h"

#include "GdiUtilities.h"
#include "PlatformHooks.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

// Stays at NT until RecordOsPlatform has run, and also when the version query fails.
int osPlatformId = VER_PLATFORM_WIN32_NT;

namespace {

constexpr int ConversionLimit = 5000;
// The room beyond ConversionLimit keeps at least one zero after the longest converted text.
constexpr int ConversionBufferSize = 5024;
wchar_t wideBuffer[ConversionBufferSize];
char narrowBuffer[ConversionBufferSize];

// Meaningful only while waitCursorDepth is above 0: the cursor to put back when the outermost wait
// ends.
HCURSOR savedCursor = nullptr;
int waitCursorDepth = 0;

COLORREF customColors[16];
char browseStartFolder[MAX_PATH];

HWND OwnerHandle(UIWnd* owner)
{
    return owner ? owner->hwnd : nullptr;
}

// When the program folder is unknown this returns null without touching out, so callers must go by
// the result and not by the text.
char* ProgramFolderPlus(char* out, const char* rest)
{
    char folder[MAX_PATH];
    if (!GetProgramFolder(folder))
        return nullptr;
    return FormatBounded(out, MAX_PATH, "%s%s", folder, rest) ? out : nullptr;
}

char* CopyPart(const std::string& part, char* out)
{
    return FormatBounded(out, MAX_PATH, "%s", part.c_str()) ? out : nullptr;
}

int ShowBox(HWND owner, const char* text, UINT type)
{
    return PlatformHooks::messageBox(owner, text, GetAppName(), type);
}

int ShowBoxId(HWND owner, UINT id, UINT type)
{
    char text[256];
    LoadResString(id, text, sizeof(text));
    return ShowBox(owner, text, type);
}

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM startFolder)
{
    const char* folder = reinterpret_cast<const char*>(startFolder);
    // The start folder can be selected only once the dialog reports that it is initialized. TRUE
    // tells it that the last argument is a path string, not an item list.
    if (message == BFFM_INITIALIZED && folder && folder[0]) {
        CenterOnDesktop(window);
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, startFolder);
    }
    return 0;
}

void FreeShellItem(PIDLIST_ABSOLUTE item)
{
    // The item came from the shell's allocator and must go back to that one, not to free or
    // delete. Release drops the reference that SHGetMalloc handed out.
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator)) && allocator) {
        allocator->Free(item);
        allocator->Release();
    }
}

// Unlike OwnerHandle, this falls back to the application's window instead of to no parent.
HWND ShellParent(UIWnd* owner)
{
    return owner ? owner->hwnd : GetAppWindowHandle();
}

} // namespace

void RecordOsPlatform()
{
    OSVERSIONINFOA version{};
    // GetVersionExA tells from this size which structure it was given, and fails if it is not set.
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (GetVersionExA(&version))
        osPlatformId = static_cast<int>(version.dwPlatformId);
#pragma GCC diagnostic pop
}

bool IsWin9xFamily()
{
    return osPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

bool IsEditFocused()
{
    char className[2000];
    const HWND focus = GetFocus();
    if (!focus || !GetClassNameA(focus, className, sizeof(className)))
        return false;
    // Compares the whole class name without regard to case, so "Edit" matches but a rich edit
    // class such as "RichEdit20A" does not.
    return lstrcmpiA(className, "edit") == 0;
}

int MinInt(int a, int b)
{
    return a < b ? a : b;
}

int MaxInt(int a, int b)
{
    return a > b ? a : b;
}

// Folders.

char* GetThemeFilePath(const char* file, char* out)
{
    char folder[MAX_PATH];
    if (!GetProgramFolder(folder)) {
        out[0] = '\0';
        return nullptr;
    }
    // With the folder "C:\App\", theme 3 and "a.bmp" this gives "C:\App\UI\Theme\T3\a.bmp". A null
    // file gives the theme's folder with its closing backslash.
    return FormatBounded(out, MAX_PATH, "%sUI\\Theme\\T%d\\%s", folder, theme.themeNumber, file ? file : "") ? out
                                                                                                              : nullptr;
}

char* GetPluginsFolder(char* out)
{
    return ProgramFolderPlus(out, "UI\\Plugins\\");
}

char* GetPluginFilePath(const char* file, char* out)
{
    char folder[MAX_PATH];
    if (!GetPluginsFolder(folder)) {
        out[0] = '\0';
        return nullptr;
    }
    return FormatBounded(out, MAX_PATH, "%s%s", folder, file ? file : "") ? out : nullptr;
}

char* GetHelpFilePath(const char* file, char* out)
{
    char folder[MAX_PATH];
    if (!GetProgramFolder(folder)) {
        out[0] = '\0';
        return nullptr;
    }
    return FormatBounded(out, MAX_PATH, "%sUI\\Help\\%s\\%s", folder, "English", file ? file : "") ? out : nullptr;
}

char* GetPaletteFolder(char* out)
{
    return ProgramFolderPlus(out, "UI\\Palette\\");
}

char* GetProjectsFolder(char* out)
{
    return ProgramFolderPlus(out, "Works\\My Projects\\");
}

// Text conversion.

const wchar_t* ToWide(const char* text)
{
    // What the last call left ends at the first zero, since the source is read only up to its own.
    // Clearing that much empties the whole buffer, and the new text relies on it: a conversion
    // with a given count writes no terminator.
    for (int i = 0; i < ConversionBufferSize && wideBuffer[i]; ++i)
        wideBuffer[i] = 0;
    if (!text)
        return wideBuffer;
    const int count = static_cast<int>(strnlen(text, ConversionLimit));
    // Every byte gives at most one unit, so the limit of units never cuts.
    if (count > 0)
        MultiByteToWideChar(CP_ACP, 0, text, count, wideBuffer, count);
    return wideBuffer;
}

// Converts as many whole characters as fit in outSize - 1 bytes and returns the bytes written
// without the closing zero. If out has any room it ends up terminated, also when 0 is returned.
int ConvertToNarrow(UINT codePage, const wchar_t* text, int count, char* out, int outSize)
{
    if (!out || outSize <= 0)
        return 0;
    out[0] = '\0';
    if (!text || count <= 0)
        return 0;
    const int capacity = outSize - 1;
    // With no output buffer the call converts nothing and returns the number of bytes it would
    // need.
    const auto needed = [&](int units) {
        return WideCharToMultiByte(codePage, 0, text, units, nullptr, 0, nullptr, nullptr);
    };
    // A double-byte code page may need two bytes per unit: take the longest
    // run of whole characters that fits.
    int units = count;
    if (needed(units) > capacity) {
        int fits = 0;
        int tooMany = units;
        // Halves the range between a count known to fit and one known not to. With 10 units of two
        // bytes and a capacity of 7 it tries 5 (too many), 2 and 3 (both fit) and 4 (too many),
        // and ends with 3.
        while (tooMany - fits > 1) {
            const int middle = fits + (tooMany - fits) / 2;
            if (needed(middle) <= capacity)
                fits = middle;
            else
                tooMany = middle;
        }
        units = fits;
    }
    // A cut may fall inside a surrogate pair; the first half alone is no character, so it is
    // dropped as well.
    if (units > 0 && IS_HIGH_SURROGATE(text[units - 1]))
        --units;
    if (units <= 0)
        return 0;
    const int written = WideCharToMultiByte(codePage, 0, text, units, out, capacity, nullptr, nullptr);
    out[written > 0 ? written : 0] = '\0';
    return written > 0 ? written : 0;
}

const char* ToNarrow(const wchar_t* text)
{
    memset(narrowBuffer, 0, sizeof(narrowBuffer));
    if (!text)
        return narrowBuffer;
    // In a double-byte code page 5000 units can need up to 10000 bytes; ConvertToNarrow then cuts
    // the text to the 5023 that fit.
    const int count = static_cast<int>(wcsnlen(text, ConversionLimit));
    ConvertToNarrow(CP_ACP, text, count, narrowBuffer, ConversionBufferSize);
    return narrowBuffer;
}

// Message boxes.

void ShowInfo(HWND owner, const char* text)
{
    ShowBox(owner, text, MB_ICONINFORMATION | MB_OK);
}

void ShowInfo(UIWnd* owner, const char* text)
{
    ShowInfo(OwnerHandle(owner), text);
}

void ShowInfoId(HWND owner, UINT id)
{
    ShowBoxId(owner, id, MB_ICONINFORMATION | MB_OK);
}

void ShowInfoId(UIWnd* owner, UINT id)
{
    ShowInfoId(OwnerHandle(owner), id);
}

// The answer is the button's identifier, IDYES or IDNO. Both are non-zero, so it must be compared
// and not used as a truth value.
int AskYesNo(HWND owner, const char* text)
{
    return ShowBox(owner, text, MB_ICONQUESTION | MB_YESNO);
}

int AskYesNo(UIWnd* owner, const char* text)
{
    return AskYesNo(OwnerHandle(owner), text);
}

int AskYesNoId(HWND owner, UINT id)
{
    return ShowBoxId(owner, id, MB_ICONQUESTION | MB_YESNO);
}

int AskYesNoId(UIWnd* owner, UINT id)
{
    return AskYesNoId(OwnerHandle(owner), id);
}

int AskYesNoCancelId(UIWnd* owner, UINT id)
{
    return ShowBoxId(OwnerHandle(owner), id, MB_ICONQUESTION | MB_YESNOCANCEL);
}

// Wait cursor.

void BeginWaitCursor()
{
    const HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Only the outermost call keeps the previous cursor; a nested one would save the wait cursor
    // itself and leave it showing at the end.
    if (waitCursorDepth++ == 0)
        savedCursor = previous;
}

void EndWaitCursor()
{
    // An end without a beginning is ignored, so the depth cannot go negative and upset the next
    // pair.
    if (waitCursorDepth == 0)
        return;
    if (--waitCursorDepth == 0)
        SetCursor(savedCursor);
}

// Common dialogs.

COLORREF ChooseColorDialog(UIWnd* owner, COLORREF initial)
{
    // Reset on each call, so colours mixed in one dialog do not turn up in the next.
    for (COLORREF& color : customColors)
        color = RGB(255, 255, 255);
    CHOOSECOLORA request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = OwnerHandle(owner);
    request.rgbResult = initial;
    request.lpCustColors = customColors;
    // CC_RGBINIT is what makes the dialog start from the colour in rgbResult.
    request.Flags = CC_ANYCOLOR | CC_FULLOPEN | CC_RGBINIT;
    // Cancelling gives 0xFFFFFFFF, which no RGB value equals because its top byte is 0. Callers
    // must test for it before using the colour.
    if (!PlatformHooks::chooseColor(&request))
        return static_cast<COLORREF>(-1);
    return request.rgbResult;
}

// Turns a filter such as "Text|*.txt|" into the zero-separated list that the file dialogs expect.
// Returns false when the list and its closing zeros do not fit.
bool PrepareDialogFilter(const char* filter, char* out, std::size_t size)
{
    if (!out || size < 2)
        return false;
    memset(out, 0, size);
    const std::size_t length = filter ? strlen(filter) : 0;
    // The list ends with an empty piece: two zero bytes after the last text.
    if (length + 2 > size)
        return false;
    if (length == 0)
        return true;
    memcpy(out, filter, length);
    // The filter's last character names the separator, so a filter must end with one: "Text|*.txt"
    // would take the t for it and cut at every t.
    const char separator = filter[length - 1];
    for (std::size_t i = 0; i < length; ++i) {
        if (out[i] == separator)
            out[i] = '\0';
    }
    return true;
}

// Returns 1 with the chosen path in outPath, which must hold MAX_PATH characters. Returns 0 and
// leaves outPath alone when the dialog is cancelled or an input is too long. Any mode other than
// FileDialogOpen saves.
int FileDialog(UIWnd* owner, int mode, const char* filter, const char* defaultExtension, char* outPath,
               const char* initialFolder, DWORD flags)
{
    char folder[MAX_PATH] = {};
    char filterPieces[1024];
    char extension[MAX_PATH] = {};
    if (!FormatBounded(folder, sizeof(folder), "%s", initialFolder ? initialFolder : "") ||
        !PrepareDialogFilter(filter, filterPieces, sizeof(filterPieces)) ||
        !FormatBounded(extension, sizeof(extension), "%s", defaultExtension ? defaultExtension : ""))
        return 0;

    char fileName[MAX_PATH] = {};
    char fileTitle[MAX_PATH] = {};
    OPENFILENAMEA request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = OwnerHandle(owner);
    request.lpstrFilter = filterPieces;
    request.nFilterIndex = 1;
    request.lpstrFile = fileName;
    request.nMaxFile = sizeof(fileName);
    request.lpstrFileTitle = fileTitle;
    request.nMaxFileTitle = sizeof(fileTitle);
    request.lpstrInitialDir = folder;
    request.lpstrDefExt = extension;
    const bool opening = mode == FileDialogOpen;
    // Zero asks for the mode's usual flags. Other flags replace them completely, so a caller who
    // passes some must include OFN_EXPLORER and the prompts it wants.
    if (flags == 0) {
        flags = opening ? OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY
                        : OFN_EXPLORER | OFN_CREATEPROMPT | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    }
    request.Flags = flags;

    const BOOL chosen = opening ? PlatformHooks::getOpenFileName(&request) : PlatformHooks::getSaveFileName(&request);
    if (!chosen)
        return 0;
    fileName[sizeof(fileName) - 1] = '\0';
    lstrcpynA(outPath, fileName, MAX_PATH);
    return 1;
}

int OpenFileDialog(UIWnd* owner, const char* filter, char* outPath, const char* initialFolder, DWORD flags)
{
    return FileDialog(owner, FileDialogOpen, filter, nullptr, outPath, initialFolder, flags);
}

int SaveFileDialog(UIWnd* owner, const char* filter, const char* defaultExtension, char* outPath,
                   const char* initialFolder, DWORD flags)
{
    return FileDialog(owner, FileDialogSave, filter, defaultExtension, outPath, initialFolder, flags);
}

int BrowseForFolder(UIWnd* owner, char* outPath, const char* title, const char* startFolder)
{
    if (!FormatBounded(browseStartFolder, sizeof(browseStartFolder), "%s", startFolder ? startFolder : ""))
        return 0;
    StripTrailingBackslash(browseStartFolder);

    BROWSEINFOA request{};
    request.hwndOwner = OwnerHandle(owner);
    request.lpszTitle = title;
    request.lpfn = BrowseCallback;
    request.lParam = reinterpret_cast<LPARAM>(browseStartFolder);
    const PIDLIST_ABSOLUTE item = PlatformHooks::browseForFolder(&request);
    if (!item)
        return 0;
    char chosen[MAX_PATH] = {};
    // A virtual folder (the desktop's computer or network items) has no path.
    const BOOL hasPath = SHGetPathFromIDListA(item, chosen);
    // Freed before the result is examined, so that both ways out below have released it.
    FreeShellItem(item);
    if (!hasPath || !chosen[0])
        return 0;
    lstrcpynA(outPath, chosen, MAX_PATH);
    return 1;
}

char* StripTrailingBackslash(char* path)
{
    const std::size_t length = path ? strlen(path) : 0;
    // A length of 3 is left alone because "C:\" is the drive's root while "C:" means its current
    // folder; "C:\Work\" becomes "C:\Work". Null passes through.
    if (length > 3 && path[length - 1] == '\\')
        path[length - 1] = '\0';
    return path;
}

void ForceForeground(HWND window)
{
    const DWORD self = GetCurrentThreadId();
    const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    // Windows restricts which threads may change the foreground window. Sharing the input state of
    // the thread that now has it lets the calls below take effect. With no foreground window the
    // thread id is 0 and nothing is attached.
    const bool attached = foreground && foreground != self && AttachThreadInput(self, foreground, TRUE);
    SetForegroundWindow(window);
    BringWindowToTop(window);
    SetFocus(window);
    // Undoes the sharing; otherwise the two threads would go on using one focus and input state.
    if (attached)
        AttachThreadInput(self, foreground, FALSE);
}

int SetWindowOpacity(HWND window, int percent)
{
    using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    const HMODULE user = GetModuleHandleA("USER32.DLL");
    const FARPROC found = user ? GetProcAddress(user, "SetLayeredWindowAttributes") : nullptr;
    if (!found)
        return 0;
    // Looked up by name: systems before layered windows lack the call.
    const auto setLayered = reinterpret_cast<SetLayeredFn>(reinterpret_cast<void (*)()>(found));
    // The style has to be set first, as the call fails on a window that is not layered.
    SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    // Percent must lie between 0 and 100: 50 gives 12750 / 100 = 127, while 101 gives 257, which
    // the byte turns into 1.
    return setLayered(window, 0, static_cast<BYTE>(percent * 255 / 100), LWA_ALPHA);
}

int ClearWindowOpacity(HWND window)
{
    SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    // The frame and child windows are redrawn too, as the window now paints itself without the
    // layered image.
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    return 1;
}

// Path parts.

PathParts SplitPath(const char* path)
{
    // The four parts joined in order give the path again: "C:\a.b\c.tar.gz" splits into "C:",
    // "\a.b\", "c.tar" and ".gz".
    PathParts parts;
    const std::string text(path ? path : "");
    std::size_t start = 0;
    if (text.size() >= 2 && text[1] == ':') {
        parts.drive = text.substr(0, 2);
        start = 2;
    }
    const std::size_t lastSeparator = text.find_last_of("\\/");
    // A separator in front of the colon is already in the drive part; taking it here would make
    // the length below wrap.
    if (lastSeparator != std::string::npos && lastSeparator >= start) {
        parts.folder = text.substr(start, lastSeparator + 1 - start);
        start = lastSeparator + 1;
    }
    const std::string file = text.substr(start);
    // Searched in the file name alone, so a dot in a folder's name is not taken for an extension.
    // A name such as ".profile" is all extension.
    const std::size_t dot = file.rfind('.');
    parts.name = file.substr(0, dot);
    if (dot != std::string::npos)
        parts.extension = file.substr(dot);
    return parts;
}

bool GetExtension(const char* path, char* out)
{
    const PathParts parts = SplitPath(path);
    if (parts.extension.empty())
        return false;
    // With a null out this only answers whether there is an extension. Otherwise out gets it with
    // its dot, and false also means that it did not fit.
    return !out || CopyPart(parts.extension, out);
}

// Path is changed in place and must have room for MAX_PATH characters. Both "bak" and ".bak" turn
// "a.txt" into "a.bak"; a null or empty extension gives "a.".
int ReplaceExtension(char* path, const char* extension)
{
    if (!path)
        return 0;
    const PathParts parts = SplitPath(path);
    const char* dot = extension && extension[0] == '.' ? "" : ".";
    char rebuilt[MAX_PATH];
    if (!FormatBounded(rebuilt, sizeof(rebuilt), "%s%s%s%s%s", parts.drive.c_str(), parts.folder.c_str(),
                       parts.name.c_str(), dot, extension ? extension : ""))
        return 0;
    // Copied only once the whole new path is known to fit, so on failure the caller's path is
    // unchanged.
    memcpy(path, rebuilt, strlen(rebuilt) + 1);
    return 1;
}

char* GetBaseName(const char* path, char* out)
{
    return CopyPart(SplitPath(path).name, out);
}

char* GetFileName(const char* path, char* out)
{
    const PathParts parts = SplitPath(path);
    return CopyPart(parts.name + parts.extension, out);
}

// Shell.

void ShellOpen(const char* file, int showCommand, UIWnd* owner)
{
    // A null verb asks for the file type's default action.
    PlatformHooks::shellExecute(ShellParent(owner), nullptr, file, nullptr, nullptr, showCommand);
}

INT_PTR ShellPrint(const char* file, int showCommand, UIWnd* owner)
{
    return PlatformHooks::shellExecute(ShellParent(owner), "print", file, nullptr, nullptr, showCommand);
}

INT_PTR ShellMailTo(const char* address, int showCommand, UIWnd* owner)
{
    char link[1024];
    // The 0 returned for a link that is too long reads as a failure like the shell's own results,
    // which are above 32 on success.
    if (!FormatBounded(link, sizeof(link), "mailto:%s", address ? address : ""))
        return 0;
    return PlatformHooks::shellExecute(ShellParent(owner), "open", link, nullptr, nullptr, showCommand);
}

// Registry.

bool SetClassesRootValue(const char* subKey, const char* value, const char* valueName)
{
    HKEY key = nullptr;
    // Opens the key if it exists and otherwise creates it, with any missing parent keys.
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, subKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size includes the closing zero, as REG_SZ data must. A null valueName sets the key's
    // default value; value itself must not be null.
    const LONG result = RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                       static_cast<DWORD>(strlen(value) + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// Takes the extension without its dot: "abc" links the key ".abc" to the type "abcfile", which
// then gets a description, an icon and an open command. The result is 1 whether or not the writes
// succeed.
int RegisterFileAssociation(const char* extension)
{
    char typeName[MAX_PATH];
    char key[MAX_PATH];
    char value[1024 + 16];
    char program[MAX_PATH];
    // A write whose key or value would be cut is left out: start-up goes on.
    if (!FormatBounded(typeName, sizeof(typeName), "%sfile", extension))
        return 1;
    if (FormatBounded(key, sizeof(key), ".%s", extension))
        SetClassesRootValue(key, typeName, nullptr);
    const char* appName = GetAppName();
    if (FormatBounded(value, sizeof(value), "%s File", appName ? appName : ""))
        SetClassesRootValue(typeName, value, nullptr);
    // The icon and the command both name the program file, so without its path only the first two
    // entries are written.
    if (!GetProgramPath(program, sizeof(program)))
        return 1;
    if (FormatBounded(key, sizeof(key), "%s\\DefaultIcon", typeName) &&
        FormatBounded(value, sizeof(value), "%s,0", program))
        SetClassesRootValue(key, value, nullptr);
    // The quotes keep a program path with spaces in one piece; %%1 is stored as %1, which the
    // shell replaces with the file to open.
    if (FormatBounded(key, sizeof(key), "%s\\Shell\\Open\\Command", typeName) &&
        FormatBounded(value, sizeof(value), "\"%s\" %%1", program))
        SetClassesRootValue(key, value, nullptr);
    return 1;
}

void StoreInstallPath()
{
    char folder[MAX_PATH];
    // This goes under HKEY_CLASSES_ROOT like the associations, so code that reads it must look
    // there. The stored folder keeps its closing separator.
    if (GetProgramFolder(folder))
        SetClassesRootValue("SOFTWARE\\Corvell\\Vantorel\\1", folder, "Path");
}
