#pragma once
#include "Person.h"
#include "ProgramFolderCopy.h"
#include "StartedProgram.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// The editor started from a fresh copy of its program folder, as a person
// starts it, with the person who uses it. The copy goes with the object; a
// program still running then is ended.
class RunningEditor
{
public:
    RunningEditor() = default;
    RunningEditor(const RunningEditor&) = delete;
    RunningEditor& operator=(const RunningEditor&) = delete;

    // Starts the program with the command line's arguments and waits for its
    // main window; false when the folder could not be copied or no window came.
    bool Start(const std::wstring& arguments = std::wstring());

    HWND Frame() const { return frame_; }
    DWORD ProcessId() const { return program_ ? program_->ProcessId() : 0; }
    const ProgramFolderCopy& Folder() const { return folder_; }
    const Person& User() const { return person_; }
    std::wstring Title() const;
    // The program has handled everything the person did so far.
    void WaitUntilIdle() const;

    // A dialog or message box of the editor with the caption; null when none comes.
    HWND WaitForDialog(const wchar_t* caption) const;
    // The texts a message box with the caption shows; empty when none comes.
    std::vector<std::wstring> MessageShown(const wchar_t* caption) const;
    // A command picked from a menu of the menu bar with the keyboard: Alt and
    // the menu's mnemonic, then the item's.
    void PickFromMenu(wchar_t menu, wchar_t item) const;
    // File > Exit, then the end of the program: true with its exit code when
    // it ended in time. A changed logo's save prompt is answered with the
    // button given (IDYES, IDNO), or must not come for 0.
    bool ExitThroughMenu(DWORD* exitCode, int saveAnswer = 0);
    // Every file below the program's temporary folder, by its path there.
    std::vector<std::string> TemporaryFiles() const;

private:
    ProgramFolderCopy folder_;
    std::unique_ptr<StartedProgram> program_;
    Person person_;
    HWND frame_ = nullptr;
};
