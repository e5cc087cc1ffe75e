/*
 * Plays a script inside the modal canvas settings dialog, in both of its forms: canvas settings
 * alone, and the New logo form with a file name and location. The script types, picks and clicks
 * while the dialog's own message loop runs, and once the dialog has closed the test looks at the
 * answer, the settings and the path it left in the fixture. An answer of 1 means the values were
 * accepted, and 0 means they were not. The limits and conversions expected here are the ones
 * tested without a window in the canvas size rules.
 */
#include "MainFrameSuite.h"

#include "CanvasSettingsDialog.h"
#include "DialogDriving.h"
#include "DialogIds.h"
#include "FileFunctions.h"
#include "ModalDialogScript.h"
#include "SystemUtilities.h"

#include <functional>

namespace {

const char* const NewLogoCaption = "New logo";
const char* const CanvasCaption = "Canvas";

COLORREF chosenColor = 0;

// Stands in for the colour chooser and answers as if the user had picked chosenColor and pressed
// OK.
BOOL ChooseColor(CHOOSECOLORA* request)
{
    request->rgbResult = chosenColor;
    return TRUE;
}

class CanvasSettingsDialogTest : public MainFrameSuite
{
protected:
    // Runs the dialog with the script in it; the dialog's answer.
    int Run(int canvasOnly, const ModalDialogScript::Script& script)
    {
        // The two forms have different captions, and the player needs the caption of the one about
        // to open.
        ModalDialogScript player(canvasOnly ? CanvasCaption : NewLogoCaption, script);
        const int answer = RunCanvasDialog(LogoKind(), path, &settings, canvasOnly);
        // Without this check a dialog that never opened would pass unnoticed, since the
        // expectations inside the script would not have run.
        EXPECT_TRUE(player.Ran());
        return answer;
    }
    static int LogoKind() { return 0; }

    // The New logo dialog with its file fields filled, then OK.
    int RunNewLogo(const std::string& name, const std::string& location,
                   const std::function<void(HWND)>& more = nullptr)
    {
        return Run(0, [&](HWND dialog) {
            TypeInto(dialog, IDC_NEW_FILE_NAME, name.c_str());
            TypeInto(dialog, IDC_NEW_LOCATION, location.c_str());
            // The extra step comes after the file fields are filled and before OK, so it can
            // change what OK will check. The default nullptr makes an empty function, which tests
            // as false.
            if (more)
                more(dialog);
            // A refused OK leaves the dialog open, yet the modal call has to return. The refusal
            // cases below therefore expect the answer 0.
            PressOkOrGiveUp(dialog);
        });
    }

    // The backslash is part of the location, because location and name are joined as typed with no
    // separator put between them.
    std::string Location() const { return folder.Path() + "\\"; }

    // Starts empty, so a test can tell that a refused or cancelled dialog wrote no path.
    char path[MAX_PATH] = {};
    CanvasSettings settings = CanvasSettings::Defaults();
};

TEST_F(CanvasSettingsDialogTest, UnitsConvertTheSizeAndEveryFieldKeepsItsLimits)
{
    // One action in the dialog with the width text and the unit button it should leave. Steps run
    // in one dialog, each starting from the values the one before left, so their order matters.
    struct Step
    {
        const char* name;
        std::function<void(HWND)> act;
        const char* width;
        int unitRadio;
    };
    // The first four steps go round the units at 300 dots per inch: 1200 / 300 = 4 inches, 4 *
    // 2.54 = 10.16 cm, 101.60 mm, and back to 1200 pixels. Later, 1 pixel is 0.0033 inches, which
    // would show as 0.00. The 0.01 expected is the lower limit of 0.014 inches printed with two
    // decimals.
    const Step steps[] = {
        {"to inches", [](HWND d) { ClickDialogButton(d, IDC_CANVAS_INCHES); }, "4.00", IDC_CANVAS_INCHES},
        {"to centimetres", [](HWND d) { ClickDialogButton(d, IDC_CANVAS_CM); }, "10.16", IDC_CANVAS_CM},
        {"to millimetres", [](HWND d) { ClickDialogButton(d, IDC_CANVAS_MM); }, "101.60", IDC_CANVAS_MM},
        {"back to pixels", [](HWND d) { ClickDialogButton(d, IDC_CANVAS_PIXELS); }, "1200", IDC_CANVAS_PIXELS},
        {"above the largest",
         [](HWND d) {
             TypeInto(d, IDC_CANVAS_WIDTH, "40000");
             // The typed number is corrected when the field loses the focus, so the step has to
             // leave the field before the text is compared.
             LeaveField(d, IDC_CANVAS_WIDTH);
         },
         "30000", IDC_CANVAS_PIXELS},
        {"zero",
         [](HWND d) {
             TypeInto(d, IDC_CANVAS_WIDTH, "0");
             LeaveField(d, IDC_CANVAS_WIDTH);
         },
         "1", IDC_CANVAS_PIXELS},
        {"inches again", [](HWND d) { ClickDialogButton(d, IDC_CANVAS_INCHES); }, "0.01", IDC_CANVAS_INCHES},
        {"too low a resolution goes back to pixels",
         [](HWND d) {
             TypeInto(d, IDC_CANVAS_WIDTH, "2");
             LeaveField(d, IDC_CANVAS_WIDTH);
             // 50 is below the least resolution and becomes 72. The size is converted with the
             // corrected value, so 2 inches give 2 * 72 = 144 pixels, where 50 would have given
             // 100.
             TypeInto(d, IDC_CANVAS_RESOLUTION, "50");
             LeaveField(d, IDC_CANVAS_RESOLUTION);
         },
         "144", IDC_CANVAS_PIXELS},
    };
    std::vector<std::string> resolutions;
    settings = CanvasSettings::Defaults();
    EXPECT_EQ(1, Run(1, [&](HWND dialog) {
                  EXPECT_EQ("1200", ItemText(dialog, IDC_CANVAS_WIDTH));
                  EXPECT_EQ("300", ItemText(dialog, IDC_CANVAS_RESOLUTION));
                  for (const Step& step : steps) {
                      step.act(dialog);
                      EXPECT_EQ(step.width, ItemText(dialog, IDC_CANVAS_WIDTH)) << step.name;
                      EXPECT_TRUE(Checked(dialog, step.unitRadio)) << step.name;
                  }
                  EXPECT_EQ("72", ItemText(dialog, IDC_CANVAS_RESOLUTION));
                  ClickDialogButton(dialog, IDOK);
              }));
    // The 2 inches become pixels at the corrected resolution.
    EXPECT_EQ(144.0, settings.width);
    EXPECT_EQ(72.0, settings.resolution);
    EXPECT_EQ(static_cast<int32_t>(LengthUnit::Pixels), settings.unit);
}

TEST_F(CanvasSettingsDialogTest, APresetWritesMillimetresUntilTheUserTypesASize)
{
    settings = CanvasSettings::Defaults();
    EXPECT_EQ(1, Run(1, [&](HWND dialog) {
                  // Seven papers in rows 0 to 6 and Custom in row 7.
                  EXPECT_EQ(8, SendDlgItemMessageA(dialog, IDC_CANVAS_PRESET, CB_GETCOUNT, 0, 0));
                  EXPECT_EQ("Custom", RowText(dialog, IDC_CANVAS_PRESET, SelectedRow(dialog, IDC_CANVAS_PRESET)));
                  PickRow(dialog, IDC_CANVAS_PRESET, static_cast<int>(PaperPreset::Letter));
                  EXPECT_EQ("215.90", ItemText(dialog, IDC_CANVAS_WIDTH));
                  EXPECT_EQ("279.40", ItemText(dialog, IDC_CANVAS_HEIGHT));
                  EXPECT_TRUE(Checked(dialog, IDC_CANVAS_MM));
                  // Picking a paper writes the size fields too, and those writes must not count as
                  // typing, or every preset would turn into Custom at once.
                  EXPECT_EQ(3, SelectedRow(dialog, IDC_CANVAS_PRESET)) << "the preset stays";
                  // One character typed by the user is enough to end the preset, whatever number
                  // results.
                  TypeCharAtEnd(dialog, IDC_CANVAS_WIDTH, '1');
                  EXPECT_EQ(7, SelectedRow(dialog, IDC_CANVAS_PRESET)) << "a typed size is Custom";
                  // Going from Custom back to a paper has to replace the size just typed, which
                  // the 210 x 297 read after OK confirms.
                  PickRow(dialog, IDC_CANVAS_PRESET, static_cast<int>(PaperPreset::A4));
                  ClickDialogButton(dialog, IDOK);
              }));
    EXPECT_EQ(static_cast<int32_t>(PaperPreset::A4), settings.preset);
    EXPECT_EQ(210.0, settings.width);
    EXPECT_EQ(297.0, settings.height);
    EXPECT_EQ(static_cast<int32_t>(LengthUnit::Millimeters), settings.unit);
}

TEST_F(CanvasSettingsDialogTest, OkHoldsTypedValuesToTheLimitsEvenInAFieldNotLeft)
{
    settings = CanvasSettings::Defaults();
    EXPECT_EQ(1, Run(1, [](HWND dialog) {
                  // No field is left by the script here, so the limits checked below can't depend
                  // on the correction made on leaving. OK has to apply them itself.
                  TypeInto(dialog, IDC_CANVAS_WIDTH, "0");
                  TypeInto(dialog, IDC_CANVAS_HEIGHT, "99999");
                  TypeInto(dialog, IDC_CANVAS_RESOLUTION, "50");
                  // The grid size field is disabled while the grid is off, so the grid is switched
                  // on before a size is typed.
                  ClickDialogButton(dialog, IDC_CANVAS_SHOW_GRID);
                  TypeInto(dialog, IDC_CANVAS_GRID_SIZE, "0");
                  ClickDialogButton(dialog, IDOK);
              }));
    EXPECT_EQ(1.0, settings.width);
    EXPECT_EQ(30000.0, settings.height);
    EXPECT_EQ(72.0, settings.resolution);
    EXPECT_EQ(1, settings.showGrid);
    EXPECT_EQ(1, settings.gridSize);
}

TEST_F(CanvasSettingsDialogTest, TheBackgroundControlsFollowTheChoiceAndTheSwatchShowsTheColour)
{
    PlatformHooks::chooseColor = ChooseColor;
    chosenColor = RGB(200, 30, 60);
    settings = CanvasSettings::Defaults();
    COLORREF swatch = 0;
    EXPECT_EQ(1, Run(1, [&](HWND dialog) {
                  // The defaults have a white background and no grid, so the controls that belong
                  // to a colour or to the grid begin disabled.
                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_CANVAS_SELECT_COLOR)));
                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_CANVAS_GRID_SIZE)));
                  ClickDialogButton(dialog, IDC_CANVAS_IMAGE);
                  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_CANVAS_BROWSE_IMAGE)));
                  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_CANVAS_TILED)));
                  ClickDialogButton(dialog, IDC_CANVAS_COLOR);
                  // Choosing a colour has to disable the image controls again, not just enable its
                  // own.
                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_CANVAS_BROWSE_IMAGE)));
                  ClickDialogButton(dialog, IDC_CANVAS_SELECT_COLOR);
                  // Painting normally waits for the message queue. This makes the dialog paint
                  // now, before the pixel is read.
                  UpdateWindow(dialog);
                  RECT rect{};
                  GetWindowRect(GetDlgItem(dialog, IDC_CANVAS_SWATCH), &rect);
                  // The centre keeps clear of any border round the swatch. GetWindowRect answers
                  // in screen coordinates, while the dialog's DC counts from its client corner,
                  // hence the conversion that follows.
                  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
                  ScreenToClient(dialog, &centre);
                  const HDC dc = GetDC(dialog);
                  swatch = GetPixel(dc, centre.x, centre.y);
                  ReleaseDC(dialog, dc);
                  ClickDialogButton(dialog, IDOK);
              }));
    EXPECT_EQ(chosenColor, swatch);
    EXPECT_EQ(static_cast<int32_t>(BackgroundMode::Color), settings.background);
    EXPECT_EQ(chosenColor, settings.color);
}

TEST_F(CanvasSettingsDialogTest, CancelChangesNeitherTheSettingsNorTheViewOptions)
{
    settings = CanvasSettings::Defaults();
    // Differs from the default 1200, so a cancel that put the defaults back would be noticed as
    // well as one that kept the typed 77.
    settings.width = 640;
    const CanvasSettings before = settings;
    // The view options are globals outside the settings structure, so they need their own check.
    // Both begin at 1, and the script clicks each once before cancelling.
    canvasRulersVisible = 1;
    canvasInfoTextVisible = 1;
    EXPECT_EQ(0, Run(1, [](HWND dialog) {
                  TypeInto(dialog, IDC_CANVAS_WIDTH, "77");
                  ClickDialogButton(dialog, IDC_CANVAS_SHOW_RULERS);
                  ClickDialogButton(dialog, IDC_CANVAS_SHOW_INFO);
                  ClickDialogButton(dialog, IDCANCEL);
              }));
    // Comparing the bytes covers the fields that the script doesn't touch too.
    EXPECT_EQ(0, memcmp(&before, &settings, sizeof(settings)));
    EXPECT_EQ(1, canvasRulersVisible);
    EXPECT_EQ(1, canvasInfoTextVisible);
    EXPECT_STREQ("", path);
}

TEST_F(CanvasSettingsDialogTest, NewLogoChecksItsFileBeforeOk)
{
    // Known contents let the end of the test show that the refused name did not overwrite the
    // file.
    ASSERT_TRUE(folder.WriteBytes("taken.vtl", "mine"));
    const std::string missing = folder.PathOf("missing") + "\\";
    // 200 letters, a backslash, the 50-letter name and .vtl make 255 characters before the
    // temporary folder's own path is added, which takes the whole past MAX_PATH.
    const std::string tooLong = Location() + std::string(200, 'l') + "\\";
    const auto imageWithoutFile = [](HWND dialog) { ClickDialogButton(dialog, IDC_CANVAS_IMAGE); };
    struct Case
    {
        const char* name;
        std::string file;
        std::string location;
        std::function<void(HWND)> more;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"no name", "", Location(), nullptr, {"Please enter file name."}},
        {"no location", "shop", "", nullptr, {"Please enter location."}},
        {"a name that is taken", "taken", Location(), nullptr,
         {"File with this name already exists. Please enter a different file name."}},
        {"a folder that takes no file", "shop", missing, nullptr, {"Can't create file:\r\n" + missing + "shop.vtl"}},
        {"a path that would not fit", std::string(50, 'n'), tooLong, nullptr,
         {"The location and the file name together are too long for a file path."}},
        {"an image background without its file", "shop", Location(), imageWithoutFile,
         {"Please enter image file name."}},
    };
    for (const Case& c : cases) {
        // Messages gather in a list shared by the cases, so it is emptied to compare each case
        // with its own message alone.
        questions.clear();
        EXPECT_EQ(0, RunNewLogo(c.file, c.location, c.more)) << c.name;
        // Exactly one message is expected, so the dialog must stop at the first problem and not
        // list several.
        EXPECT_EQ(c.messages, questions) << c.name;
        EXPECT_STREQ("", path) << c.name;
    }
    EXPECT_EQ("mine", ReadFileBytes(folder.PathOf("taken.vtl")));
    EXPECT_EQ(FileAnswer::No, FileExists(folder.PathOf("shop.vtl").c_str())) << "nothing left behind";
}

TEST_F(CanvasSettingsDialogTest, NewLogoStartsFromTheDefaultsAndAnswersTheFullPath)
{
    // These values differ from the defaults on purpose: New logo has to ignore what the caller's
    // settings hold and start from 1200 and white.
    settings.width = 5;
    settings.background = static_cast<int32_t>(BackgroundMode::Color);
    std::string proposedLocation;
    EXPECT_EQ(1, Run(0, [&](HWND dialog) {
                  // Read before anything is typed, since the script replaces the proposed folder
                  // further down.
                  proposedLocation = ItemText(dialog, IDC_NEW_LOCATION);
                  EXPECT_EQ("", ItemText(dialog, IDC_NEW_FILE_NAME));
                  EXPECT_EQ("1200", ItemText(dialog, IDC_CANVAS_WIDTH));
                  EXPECT_TRUE(Checked(dialog, IDC_CANVAS_WHITE));
                  EXPECT_EQ(GetDlgItem(dialog, IDC_NEW_FILE_NAME), GetFocus());
                  TypeInto(dialog, IDC_NEW_FILE_NAME, "shop");
                  TypeInto(dialog, IDC_NEW_LOCATION, Location().c_str());
                  ClickDialogButton(dialog, IDOK);
              }));
    char projects[MAX_PATH];
    ASSERT_NE(nullptr, GetProjectsFolder(projects));
    EXPECT_EQ(projects, proposedLocation);
    EXPECT_EQ(Location() + "shop.vtl", path);
    EXPECT_EQ(1200.0, settings.width);
    EXPECT_EQ(static_cast<int32_t>(BackgroundMode::White), settings.background);
    EXPECT_EQ(FileAnswer::No, FileExists(path)) << "the trial file is gone";
}

} // namespace
