#pragma once
#include "LocalHttpServer.h"
#include "ProgramFolderOverride.h"
#include "ScopedPlatformHooks.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A message box the checker showed, with what the window showed meanwhile.
struct ShownBox
{
    std::string text;
    UINT type;
    std::string log;
    std::string button;
};

// A program folder of the checker's own under %TEMP%, an installed version
// file naming the local server, and stand-ins for the message boxes and the
// shell that record what they were asked and answer as a person would.
class CheckerFixture : public testing::Test
{
protected:
    static constexpr const char* ServerFolder = "/update/vantorel/demo/version1";

    void SetUp() override;
    void TearDown() override;

    // Writes the installed version file; the server address is the local server's.
    void Install(const std::string& versionLines);
    void Install(int firstVersion, int version);
    // What the server answers for the version file.
    void ServeVersionFile(const std::string& text, int status = 200);
    std::string ServerVersionFile(int version, const std::string& purchaseLines = "");

    // Answers the box with exactly this text; other questions get No, other boxes OK.
    void Answer(const std::string& text, int button);

    // Runs the checker in this thread until it closes; its exit code.
    int RunChecker();

    std::vector<ShownBox> Boxes();
    std::vector<std::string> OpenedPages();
    std::vector<std::string> BoxTexts();

    std::string ProgramFile(const std::string& name) const { return folder->PathOf(name); }
    std::vector<std::string> ProgramFiles() const { return FileNamesIn(folder->Path()); }

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<TempFolder> folder;

private:
    static int RecordBox(HWND owner, const char* text, const char* caption, UINT type);
    static INT_PTR RecordShell(HWND owner, const char* verb, const char* file, const char* parameters,
                               const char* folder, int showCommand);

    ScopedPlatformHooks hooks;
    std::unique_ptr<ProgramFolderOverride> programFolder;
};
