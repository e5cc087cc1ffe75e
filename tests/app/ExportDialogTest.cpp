/*
 * Opens the export dialog by its menu command and checks what its controls show, the files it
 * writes and the messages it gives. A test hands Export a script, which runs inside the modal
 * dialog and has to end it with OK or Cancel before the command returns. After that the test reads
 * the written file from its own folder and the messages from questions; answer is the reply they
 * get. ExportAs builds the usual script from a format, a name and an optional further step.
 */
#include "MainFrameSuite.h"

#include "DialogDriving.h"
#include "DialogIds.h"
#include "ExportDialog.h"
#include "FileFunctions.h"
#include "MainFrameIds.h"
#include "ModalDialogScript.h"
#include "SystemUtilities.h"

#include <commctrl.h>

#include <cstdlib>
#include <functional>

namespace {

const char* const ExportCaption = "Export";

// Each test starts with a new document of 120 by 80, a size that halves to whole pixels.
class ExportDialogTest : public MainFrameSuite
{
protected:
    void SetUp() override
    {
        Create();
        // The PDF export loads the library beside the program.
        const char* programFolder = std::getenv("VANTOREL_PROGRAM_DIR");
        // A std::string must not be built from a null pointer, so a variable that is not set ends
        // the test here.
        ASSERT_NE(nullptr, programFolder);
        ASSERT_TRUE(CopyFileA((std::string(programFolder) + "\\PdfDll.dll").c_str(), folder.PathOf("PdfDll.dll").c_str(),
                              FALSE));
        // Set before the command, because the new document takes its size from these settings.
        canvasSettings.width = 120;
        canvasSettings.height = 80;
        ASSERT_EQ(1, SendCanvasCommand(CanvasCommand::NewDocument, 0));
    }

    // File > Export with the script in the dialog.
    void Export(const ModalDialogScript::Script& script)
    {
        // The player has to be there before the command is sent, since Send does not return while
        // the dialog is open. Without the check of Ran, a dialog that never came would skip the
        // script's expectations and the test would still pass.
        ModalDialogScript player(ExportCaption, script);
        Send(ID_FILE_EXPORT);
        EXPECT_TRUE(player.Ran());
    }

    // Chooses the format and the folder, then OK.
    ModalDialogScript::Script ExportAs(int formatRadio, const std::string& name,
                                       const std::function<void(HWND)>& more = nullptr)
    {
        const std::string location = Location();
        // Copies what it uses, because the script runs after this call has returned. The format is
        // clicked before the name is typed: a click on a format changes the name's extension, so
        // typing last leaves a bare "logo" for OK to complete. The extra step comes after the
        // format too, when that format's own controls are showing.
        return [=](HWND dialog) {
            ClickDialogButton(dialog, formatRadio);
            TypeInto(dialog, IDC_EXPORT_FILE_NAME, name.c_str());
            TypeInto(dialog, IDC_EXPORT_LOCATION, location.c_str());
            if (more)
                more(dialog);
            PressOkOrGiveUp(dialog);
        };
    }

    std::string Location() const { return folder.Path() + "\\"; }
};

TEST_F(ExportDialogTest, ProposesTheDocumentsNameAndShowsTheControlsOfTheFormat)
{
    char projects[MAX_PATH];
    ASSERT_NE(nullptr, GetProjectsFolder(projects));
    const struct
    {
        const char* document;
        const char* proposed;
    } proposals[] = {{"", "Untitled.jpg"}, {"C:\\logos\\shop.vtl", "shop.jpg"}};
    for (const auto& proposal : proposals) {
        // Only the path is set and no such file is needed: the proposal is made from the text, and
        // an empty path means an untitled document.
        lstrcpynA(documentPath, proposal.document, MAX_PATH);
        Export([&](HWND dialog) {
            EXPECT_EQ(proposal.proposed, ItemText(dialog, IDC_EXPORT_FILE_NAME));
            EXPECT_EQ(projects, ItemText(dialog, IDC_EXPORT_LOCATION));
            ClickDialogButton(dialog, IDCANCEL);
        });
    }

    // The path is still the shop logo of the last round, which is why the names below begin with
    // shop.
    Export([](HWND dialog) {
        EXPECT_TRUE(Checked(dialog, IDC_EXPORT_JPEG));
        EXPECT_FALSE(Shown(dialog, IDC_EXPORT_WMF));
        EXPECT_FALSE(Shown(dialog, IDC_EXPORT_EMF));
        EXPECT_EQ(100, SendDlgItemMessageA(dialog, IDC_EXPORT_QUALITY, TBM_GETPOS, 0, 0));
        // Every whole percent from 10 to 300 has a row, 300 - 10 + 1 = 291, so a row's number is
        // its percentage less 10.
        EXPECT_EQ(291, SendDlgItemMessageA(dialog, IDC_EXPORT_SIZE, CB_GETCOUNT, 0, 0));
        EXPECT_EQ("10%", RowText(dialog, IDC_EXPORT_SIZE, 0));
        EXPECT_EQ("300%", RowText(dialog, IDC_EXPORT_SIZE, 290));
        EXPECT_EQ("100%", RowText(dialog, IDC_EXPORT_SIZE, SelectedRow(dialog, IDC_EXPORT_SIZE)));
        const struct
        {
            int radio;
            const char* name;
            bool quality;
            bool depth;
        } formats[] = {
            {IDC_EXPORT_JPEG, "shop.jpg", true, false}, {IDC_EXPORT_PNG, "shop.png", false, false},
            {IDC_EXPORT_BMP, "shop.bmp", false, true},  {IDC_EXPORT_TIFF, "shop.tif", false, false},
            {IDC_EXPORT_GIF, "shop.gif", false, false}, {IDC_EXPORT_PDF, "shop.pdf", false, false},
        };
        // The formats are clicked one after another in the same dialog, so each click also has to
        // hide what the one before showed: TIFF after BMP takes the depth radios away.
        for (const auto& format : formats) {
            ClickDialogButton(dialog, format.radio);
            EXPECT_EQ(format.name, ItemText(dialog, IDC_EXPORT_FILE_NAME));
            for (int item : {IDC_EXPORT_QUALITY_LABEL, IDC_EXPORT_QUALITY, IDC_EXPORT_BEST_COMPRESSION,
                             IDC_EXPORT_BEST_QUALITY})
                EXPECT_EQ(format.quality, Shown(dialog, item)) << format.name << " " << item;
            for (int item : {IDC_EXPORT_DEPTH_16, IDC_EXPORT_DEPTH_24, IDC_EXPORT_DEPTH_32})
                EXPECT_EQ(format.depth, Shown(dialog, item)) << format.name << " " << item;
        }
        // A name typed without an extension gets the format's.
        TypeInto(dialog, IDC_EXPORT_FILE_NAME, "logo");
        ClickDialogButton(dialog, IDC_EXPORT_PNG);
        EXPECT_EQ("logo.png", ItemText(dialog, IDC_EXPORT_FILE_NAME));
        // The depth radios are one group of their own.
        ClickDialogButton(dialog, IDC_EXPORT_BMP);
        ClickDialogButton(dialog, IDC_EXPORT_DEPTH_16);
        EXPECT_TRUE(Checked(dialog, IDC_EXPORT_DEPTH_16));
        EXPECT_FALSE(Checked(dialog, IDC_EXPORT_DEPTH_24));
        EXPECT_TRUE(Checked(dialog, IDC_EXPORT_BMP));
        ClickDialogButton(dialog, IDCANCEL);
    });
    EXPECT_TRUE(questions.empty());
}

TEST_F(ExportDialogTest, ExportsEveryFormatItOffers)
{
    const struct
    {
        int radio;
        const char* file;
        std::string magic;
    } formats[] = {
        {IDC_EXPORT_JPEG, "logo.jpg", "\xFF\xD8\xFF"}, {IDC_EXPORT_BMP, "logo.bmp", "BM"},
        {IDC_EXPORT_PNG, "logo.png", "\x89PNG"},       {IDC_EXPORT_TIFF, "logo.tif", "II*"},
        {IDC_EXPORT_GIF, "logo.gif", "GIF8"},          {IDC_EXPORT_PDF, "logo.pdf", "%PDF"},
    };
    for (const auto& format : formats) {
        Export(ExportAs(format.radio, "logo"));
        const std::string bytes = ReadFileBytes(folder.PathOf(format.file));
        // As many bytes are compared as the signature has. An empty or shorter file gives a
        // shorter substring and fails the comparison without throwing.
        EXPECT_EQ(format.magic, bytes.substr(0, format.magic.size())) << format.file;
    }
    // The text after << is evaluated only when the check fails, so front is not called on an empty
    // vector.
    EXPECT_TRUE(questions.empty()) << questions.front();
}

TEST_F(ExportDialogTest, TheChosenSizeAndDepthReachTheFile)
{
    Export(ExportAs(IDC_EXPORT_BMP, "half", [](HWND dialog) {
        ClickDialogButton(dialog, IDC_EXPORT_DEPTH_16);
        // Row 40 is 50%, as the rows begin at 10%.
        PickRow(dialog, IDC_EXPORT_SIZE, 40);
    }));
    const std::string bytes = ReadFileBytes(folder.PathOf("half.bmp"));
    ASSERT_GE(bytes.size(), 30u);
    BITMAPINFOHEADER header;
    memcpy(&header, bytes.data() + sizeof(BITMAPFILEHEADER), sizeof(header));
    EXPECT_EQ(60, header.biWidth) << "50% of 120";
    // The sign of the height only tells whether the rows run bottom-up or top-down, so either is
    // accepted.
    EXPECT_EQ(40, std::abs(header.biHeight)) << "50% of 80";
    EXPECT_EQ(16, header.biBitCount);
}

TEST_F(ExportDialogTest, ReplacingAFileAsksFirst)
{
    // The content serves as a marker: after No it must still be there, and after Yes a PNG must
    // have taken its place.
    ASSERT_TRUE(folder.WriteBytes("logo.png", "old"));
    const std::string path = folder.PathOf("logo.png");
    const std::string question = "File " + path + " already exists.\r\nDo you want to replace it ?";

    answer = IDNO;
    Export(ExportAs(IDC_EXPORT_PNG, "logo"));
    // Comparing the whole vector checks the number of questions as well as the text.
    EXPECT_EQ(std::vector<std::string>{question}, questions);
    EXPECT_EQ("old", ReadFileBytes(path));

    // Questions pile up over the test, so the first one is removed before the second export is
    // counted.
    questions.clear();
    answer = IDYES;
    Export(ExportAs(IDC_EXPORT_PNG, "logo"));
    EXPECT_EQ(std::vector<std::string>{question}, questions) << "asked once";
    EXPECT_EQ("\x89PNG", ReadFileBytes(path).substr(0, 4));
}

TEST_F(ExportDialogTest, ReportsWhatKeepsTheExportFromBeingWritten)
{
    const std::string missing = folder.PathOf("missing") + "\\";
    // 200 letters, a backslash and the 60 letters of the name make 261 characters, over MAX_PATH
    // of 260 even before the test folder is added.
    const std::string tooLong = Location() + std::string(200, 'l') + "\\";
    const struct
    {
        const char* name;
        std::string file;
        std::string location;
        std::string message;
    } cases[] = {
        {"no name", "", Location(), "Please enter file name."},
        {"no location", "logo", "", "Please enter location."},
        {"a path that would not fit", std::string(60, 'n'), tooLong,
         "The location and the file name together are too long for a file path."},
        {"a folder that is not there", "logo", missing, "Can't save file:\r\n" + missing + "logo.png"},
    };
    for (const auto& c : cases) {
        questions.clear();
        // Each refusal must give exactly one message. The dialog may then stay open, and
        // PressOkOrGiveUp cancels it so that the next case can begin. PNG is chosen first, which
        // is why the last message names logo.png.
        Export([&](HWND dialog) {
            ClickDialogButton(dialog, IDC_EXPORT_PNG);
            TypeInto(dialog, IDC_EXPORT_FILE_NAME, c.file.c_str());
            TypeInto(dialog, IDC_EXPORT_LOCATION, c.location.c_str());
            PressOkOrGiveUp(dialog);
        });
        EXPECT_EQ(std::vector<std::string>{c.message}, questions) << c.name;
    }
}

} // namespace
