#include "DialogIds.h"
#include "ScreenPixels.h"
#include "TemplateJourney.h"
#include "WindowSearch.h"

#include <cstdlib>

namespace {

const ExportChoice Exports[] = {
    {L"logo.jpg", IDC_EXPORT_JPEG, 0},
    {L"logo-16.bmp", IDC_EXPORT_BMP, IDC_EXPORT_DEPTH_16},
    {L"logo-24.bmp", IDC_EXPORT_BMP, IDC_EXPORT_DEPTH_24},
    {L"logo-32.bmp", IDC_EXPORT_BMP, IDC_EXPORT_DEPTH_32},
    {L"logo.png", IDC_EXPORT_PNG, 0},
    {L"logo.tif", IDC_EXPORT_TIFF, 0},
    {L"logo.gif", IDC_EXPORT_GIF, 0},
    {L"logo.pdf", IDC_EXPORT_PDF, 0},
};

// Where the exports go: the folder the test run reads them back from, when
// it names one, else the journey's own; emptied first.
std::string ExportFolder(const TempFolder& work)
{
    const char* named = std::getenv("VANTOREL_JOURNEY_EXPORTS");
    const std::string folder = named && *named ? named : work.PathOf("exports");
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const std::string& name : FileNamesIn(folder))
        DeleteFileA((folder + "\\" + name).c_str());
    return folder;
}

TEST_F(TemplateJourney, ATemplateOpenedFromThePanelIsExportedInEveryFormat)
{
    ASSERT_TRUE(editor.Start());
    ASSERT_NO_FATAL_FAILURE(OpenFirstTemplate());
    EXPECT_EQ(L"Vantorel : Untitled", editor.Title());

    const std::string folder = ExportFolder(work);
    for (const ExportChoice& choice : Exports) {
        ASSERT_NO_FATAL_FAILURE(Export(choice, folder));
        const std::string path = folder + "\\" + std::string(choice.file, choice.file + wcslen(choice.file));
        EXPECT_TRUE(WaitUntil([&] { return !ReadFileBytes(path).empty(); }, 5000)) << path;
    }

    ExpectClosedCleanly();
}

} // namespace
