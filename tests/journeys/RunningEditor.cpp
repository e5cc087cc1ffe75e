/*
 * Runs the editor from one folder copy and drives it by keyboard and mouse. Start must succeed
 * first: it sets the process and the frame window that later calls search by or read. Waits are
 * bounded by the times below, and a failure comes back as false, null or an empty list. A second
 * Start uses the same folder copy, so files left there by the earlier run are still present.
 */
#include "RunningEditor.h"

#include "TempFolder.h"
#include "WindowSearch.h"

namespace {

constexpr const wchar_t* FrameClass = L"UIVantorelApp";
constexpr const char* TemporaryFolder = "UI\\Temp";
// The splash stays four seconds before the main window shows.
constexpr DWORD StartTime = 30000;
constexpr DWORD ExitTime = 20000;
constexpr DWORD IdleTime = 20000;

// Recurses with a growing prefix, so a file b in subfolder a is listed as a\b; folders themselves
// are not listed.
void ListFiles(const std::string& folder, const std::string& prefix, std::vector<std::string>& files)
{
    for (const std::string& name : FileNamesIn(folder)) {
        const std::string path = folder + "\\" + name;
        if (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY)
            ListFiles(path, prefix + name + "\\", files);
        else
            files.push_back(prefix + name);
    }
}

} // namespace

bool RunningEditor::Start(const std::wstring& arguments)
{
    if (!folder_.IsReady())
        return false;
    // The new program is started before the assignment destroys the previous StartedProgram.
    program_ = std::make_unique<StartedProgram>(Widen(folder_.PathOf("Vantorel.exe")), arguments);
    if (!program_->IsStarted())
        return false;
    frame_ = WaitForTopWindow(ProcessId(), FrameClass, nullptr, StartTime);
    return frame_ && WaitUntilActive(frame_);
}

std::wstring RunningEditor::Title() const
{
    return TextOf(frame_);
}

void RunningEditor::WaitUntilIdle() const
{
    if (program_)
        program_->WaitUntilIdle(IdleTime);
}

HWND RunningEditor::WaitForDialog(const wchar_t* caption) const
{
    return ::WaitForDialog(ProcessId(), caption);
}

std::vector<std::wstring> RunningEditor::MessageShown(const wchar_t* caption) const
{
    const HWND box = WaitForDialog(caption);
    return box ? StaticTextsOf(box) : std::vector<std::wstring>{};
}

void RunningEditor::PickFromMenu(wchar_t menu, wchar_t item) const
{
    // Letter keys have their capital's code as virtual key, so menu and item must be capitals.
    person_.PressWith(VK_MENU, static_cast<WORD>(menu));
    // The popup takes keys once its own loop runs.
    WaitForTopWindow(ProcessId(), L"#32768", nullptr, 5000);
    person_.Press(static_cast<WORD>(item));
}

bool RunningEditor::ExitThroughMenu(DWORD* exitCode, int saveAnswer)
{
    *exitCode = 1;
    if (!program_)
        return false;
    PickFromMenu(L'F', L'E');
    // With 0 no prompt is looked for; one that does appear goes unanswered, and the wait below can
    // run out.
    if (saveAnswer) {
        const HWND prompt = WaitForDialog(L"Vantorel");
        if (!prompt)
            return false;
        person_.Click(GetDlgItem(prompt, saveAnswer));
    }
    return program_->WaitForExit(ExitTime, exitCode);
}

std::vector<std::string> RunningEditor::TemporaryFiles() const
{
    std::vector<std::string> files;
    ListFiles(folder_.PathOf(TemporaryFolder), "", files);
    return files;
}
