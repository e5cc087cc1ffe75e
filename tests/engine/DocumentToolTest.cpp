/*
 * Starts the vtldoc.exe program as a child process on small documents written into a test folder,
 * then compares its exit code, its printed text and the files it leaves. The fixture builds one
 * sample document through the engine's own page, object and save calls, so a case first saves,
 * then runs the tool, then looks at the result. Some cases also load the same file in process and
 * render it, to look at pixels at full size. The last case calls the tool's entry function
 * directly and needs no process or folder.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CanvasPage.h"
#include "DeclaredPictures.h"
#include "DocumentFile.h"
#include "DocumentFolder.h"
#include "DocumentRender.h"
#include "DocumentTool.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "ObjectList.h"

namespace {

// The exit code starts as all ones and the output empty, so a run that could not be started cannot
// pass for exit code 0, 1 or 2.
struct ToolRun {
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;
};

// The document tool lies in the build folder, beside the program folder.
std::string ToolPath()
{
    // With the variable unset the path becomes "\..\vtldoc.exe", which is taken from the root of
    // the current drive; RunTool then reports the command line it could not start.
    const char* program = std::getenv("VANTOREL_PROGRAM_DIR");
    return std::string(program ? program : "") + "\\..\\vtldoc.exe";
}

class DocumentTool : public DocumentFolder {
protected:
    // Runs vtldoc.exe with the arguments, its output into a file of the
    // folder; a run that does not end within a minute fails.
    ToolRun RunTool(const std::string& arguments)
    {
        // The checks below are EXPECT_ with an explicit return, because the ASSERT_ macros return
        // without a value and do not compile in a function that returns a ToolRun.
        ToolRun run;
        // A file per run: Wine may close a finished child's handles late.
        const std::string outputPath = folder.PathOf("tool-output-" + std::to_string(++runs) + ".txt");
        // The TRUE marks the file handle as inheritable. Together with the TRUE passed to
        // CreateProcessA it lets the child write to this handle; with either one missing the
        // output file would stay empty.
        SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
        const HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, output);
        if (output == INVALID_HANDLE_VALUE)
            return run;
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
        startup.hStdError = output;
        startup.hStdInput = nullptr;
        // No application name is passed, so Windows takes the program from the first token of this
        // string. The quotes keep a path with spaces in one piece, and the string is not const
        // because CreateProcessA asks for a writable buffer.
        std::string commandLine = "\"" + ToolPath() + "\" " + arguments;
        PROCESS_INFORMATION process = {};
        const BOOL started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                            nullptr, nullptr, &startup, &process);
        // The child has its own inherited handle by now, so the parent's copy is closed at once,
        // on the failure path as well.
        CloseHandle(output);
        EXPECT_TRUE(started) << commandLine;
        if (!started)
            return run;
        // The wait has to come before the exit code and the output are read: a process still
        // running reports STILL_ACTIVE, and its file may be incomplete.
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 60000)) << commandLine;
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        run.output = ReadFileBytes(outputPath);
        return run;
    }

    // Counts up before each run and names the output file, so a second run in one test does not
    // open the file of the first.
    int runs = 0;

    std::string Quoted(const std::string& name) const { return "\"" + folder.PathOf(name) + "\""; }

    // A 20 x 10 transparent page with a red picture at its left and a hidden
    // group holding a locked picture.
    void SaveSample(const std::string& name)
    {
        // The ASSERT_ macros in this helper leave the helper but not the test that called it; a
        // failed save therefore shows up again as a failed tool run.
        CanvasPage page;
        page.Record().width = 20;
        page.Record().height = 10;
        page.Record().backgroundColor = 0x00FFFFFF;
        ObjectList objects;
        auto* image = static_cast<ImageObject*>(objects.CreateImage());
        ASSERT_NE(nullptr, image);
        ASSERT_TRUE(image->LoadImage(WritePicture("red.bmp", MakeSolidBmpFile(4, 4, RGB(255, 0, 0))).c_str()));
        // The picture is 4 x 4 and is placed by its centre, so on the 20 x 10 page it covers
        // roughly columns 2 to 5 and rows 3 to 6. The render test picks its two pixels from this.
        image->Record().centerX = 4;
        image->Record().centerY = 5;
        ASSERT_NE(nullptr, image->Effects().CreateEffect(EffectId::GrayScale));
        auto* group = static_cast<GroupObject*>(objects.CreateGroup());
        ASSERT_NE(nullptr, group);
        group->Record().hidden = 1;
        auto* child = static_cast<ImageObject*>(group->Children().CreateImage());
        ASSERT_NE(nullptr, child);
        ASSERT_TRUE(child->LoadImage(WritePicture("blue.bmp", MakeSolidBmpFile(2, 2, RGB(0, 0, 255))).c_str()));
        child->Record().locked = 1;
        std::string reason;
        ASSERT_TRUE(SaveDocument(Widen(folder.PathOf(name)).c_str(), page, objects, true, reason)) << reason;
    }
};

TEST_F(DocumentTool, InfoPrintsThePageAndOneLinePerObject)
{
    SaveSample("sample.vtl");
    const ToolRun run = RunTool("info " + Quoted("sample.vtl"));
    EXPECT_EQ(0u, run.exitCode);
    // "objects 2" counts the top level, while the lines below it also descend into the group with
    // depth=1. The hidden group and its child are listed all the same, and the child is "Image 1"
    // again because names are numbered within each list.
    EXPECT_EQ("page 20x10 color=00FFFFFF transparent=1 picture=0 stretch=1 tile=0 center=0 grid=0 spacing=40 "
              "snap=0 resolution=0 unit=0 background=0\n"
              "objects 2\n"
              "object depth=0 type=image textKind=- name=\"Image 1\" locked=0 hidden=0 effects=16\n"
              "object depth=0 type=group textKind=- name=\"Group 1\" locked=0 hidden=1 effects=-\n"
              "object depth=1 type=image textKind=- name=\"Image 1\" locked=1 hidden=0 effects=-\n",
              run.output);
}

TEST_F(DocumentTool, RenderKeepsTheTransparentPageAndScales)
{
    SaveSample("sample.vtl");
    const ToolRun run = RunTool("render " + Quoted("sample.vtl") + " " + Quoted("out.png") + " 50");
    ASSERT_EQ(0u, run.exitCode) << run.output;
    // 50 is a percentage: the 20 x 10 page becomes 10 x 5.
    Gdiplus::Bitmap half(Widen(folder.PathOf("out.png")).c_str());
    ASSERT_EQ(Gdiplus::Ok, half.GetLastStatus());
    EXPECT_EQ(10u, half.GetWidth());
    EXPECT_EQ(5u, half.GetHeight());

    // At full size: the grey of the red picture on the left, clear page elsewhere.
    CanvasPage page;
    ObjectList objects;
    std::string reason;
    ASSERT_TRUE(LoadDocument(Widen(folder.PathOf("sample.vtl")).c_str(), page, objects, reason)) << reason;
    const std::unique_ptr<Gdiplus::Bitmap> full = RenderDocument(page, objects, false, 100);
    ASSERT_NE(nullptr, full);
    Gdiplus::Color inside;
    Gdiplus::Color outside;
    ASSERT_EQ(Gdiplus::Ok, full->GetPixel(4, 5, &inside));
    ASSERT_EQ(Gdiplus::Ok, full->GetPixel(15, 5, &outside));
    EXPECT_EQ(255, inside.GetA());
    // Equal channels show that the gray effect ran on the red picture, with 2 levels of tolerance
    // for rounding; the check against 40 rules out plain black.
    EXPECT_NEAR(inside.GetR(), inside.GetG(), 2);
    EXPECT_NEAR(inside.GetG(), inside.GetB(), 2);
    EXPECT_GT(inside.GetR(), 40);
    EXPECT_EQ(0, outside.GetA());
    // With the third argument true the same empty spot comes out opaque white instead of clear.
    const std::unique_ptr<Gdiplus::Bitmap> white = RenderDocument(page, objects, true, 100);
    ASSERT_NE(nullptr, white);
    ASSERT_EQ(Gdiplus::Ok, white->GetPixel(15, 5, &outside));
    EXPECT_EQ(Gdiplus::Color(255, 255, 255, 255).GetValue(), outside.GetValue());
    // Half a percent is refused with a null result, while 1 percent is accepted: a tenth of a row
    // is then raised to one row.
    EXPECT_EQ(nullptr, RenderDocument(page, objects, false, 0.5f));
    const std::unique_ptr<Gdiplus::Bitmap> tiny = RenderDocument(page, objects, false, 1);
    ASSERT_NE(nullptr, tiny);
    EXPECT_EQ(1u, tiny->GetHeight());
}

TEST_F(DocumentTool, ResaveWritesTheSameLogoOrATemplate)
{
    SaveSample("sample.vtl");
    EXPECT_EQ(0u, RunTool("resave " + Quoted("sample.vtl") + " " + Quoted("again.vtl")).exitCode);
    // Equal bytes mean that loading and saving lose nothing and add nothing, such as a new name or
    // a reordered object.
    EXPECT_EQ(ReadFileBytes(folder.PathOf("sample.vtl")), ReadFileBytes(folder.PathOf("again.vtl")));
    EXPECT_EQ(0u, RunTool("resave " + Quoted("sample.vtl") + " " + Quoted("again.vtt") + " --template").exitCode);
    // The template names the pictures the opened logo wrote out, instead of
    // holding them.
    EXPECT_LT(ReadFileBytes(folder.PathOf("again.vtt")).size(), ReadFileBytes(folder.PathOf("sample.vtl")).size());
}

TEST_F(DocumentTool, DocumentsThatCannotBeOpenedGiveOneErrorLine)
{
    ASSERT_TRUE(folder.WriteBytes("garbage.vtl", std::string(900, '\x7F')));
    // Four bytes of 0x7F read as one 32-bit integer give 0x7F7F7F7F, which is 2139062143, for the
    // width and the height alike.
    const std::string garbagePage =
        "error: the page is 2139062143 x 2139062143 pixels, more than 20000 a side or 33554432 in all\n";
    const struct {
        std::string arguments;
        DWORD exitCode;
        std::string output;
    } cases[] = {
        {"info " + Quoted("garbage.vtl"), 1, garbagePage},
        {"render " + Quoted("missing.vtl") + " " + Quoted("x.png"), 1, "error: the file cannot be read\n"},
        {"resave " + Quoted("garbage.vtl") + " " + Quoted("y.vtl"), 1, garbagePage},
        {"frobnicate " + Quoted("garbage.vtl"), 2, ""},
        {"render " + Quoted("garbage.vtl") + " " + Quoted("x.png") + " lots", 2, ""},
    };
    // Exit code 1 means a document failed and the error line must match in full. Exit code 2 means
    // the command line was not understood; the last two cases name the garbage file too, so the
    // arguments are judged before the file's contents.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(c.exitCode, run.exitCode);
        if (c.exitCode == 1)
            EXPECT_EQ(c.output, run.output);
        else
            EXPECT_EQ(0u, run.output.rfind("usage: vtldoc", 0)) << run.output;
    }
    // The failed resave must not leave an output file behind.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.PathOf("y.vtl").c_str()));
}

TEST_F(DocumentTool, APictureDeclaringTooManyPixelsIsRefusedWithItsSize)
{
    CanvasPage page;
    ObjectList objects;
    auto* image = static_cast<ImageObject*>(objects.CreateImage());
    ASSERT_NE(nullptr, image);
    // The path goes straight into the record instead of through LoadImage, so the picture is not
    // decoded here and the save can succeed.
    image->GetImageRecord().SetPath(
        WritePicture("huge.png", MakeDeclaredPicture(PictureKind::Png, 60000, 60000)).c_str());
    std::string reason;
    ASSERT_TRUE(SaveDocument(Widen(folder.PathOf("huge.vtl")).c_str(), page, objects, true, reason)) << reason;
    const std::string refusal =
        "error: a picture of the document is 60000 x 60000 pixels, more than 20000 a side or 100 million in all\n";
    // Both commands must give the same refusal, since each has to open the document first. 60000
    // exceeds the side limit, and 60000 x 60000 is 3.6 billion pixels.
    for (const std::string& arguments :
         {"info " + Quoted("huge.vtl"), "render " + Quoted("huge.vtl") + " " + Quoted("huge.png.out")}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(1u, run.exitCode) << arguments;
        EXPECT_EQ(refusal, run.output) << arguments;
    }
}

TEST(DocumentToolCommands, AnUnknownCommandLineShowsTheUsage)
{
    const wchar_t* const arguments[] = {L"vtldoc", L"info"};
    std::string output;
    EXPECT_EQ(2, RunDocumentTool(2, arguments, output));
    // rfind with position 0 can match at the very start and nowhere else, so this is a test for a
    // prefix.
    EXPECT_EQ(0u, output.rfind("usage: vtldoc info FILE", 0));
}

} // namespace
