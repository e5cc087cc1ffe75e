/*
 * Edits canvas settings in a modal dialog and hands them back on OK. OnInitDialog fills the
 * controls through ShowSettings, OnCommand passes notifications to the handlers, and OnOK checks
 * the input before ReadSettings collects it. In between, settings.unit names the unit the size
 * edits are written in, so code that rewrites them in another unit has to update it as well. The
 * size edits and the preset list change each other, and the two fromPreset flags tell a preset's
 * own writes from typing.
 */
#include "CanvasSettingsDialog.h"

#include "AppInstance.h"
#include "CanvasChannel.h"
#include "CanvasSizeRules.h"
#include "CanvasWorkspace.h"
#include "DialogIds.h"
#include "DialogPaths.h"
#include "DocumentKind.h"
#include "DrawContext.h"
#include "FileHandle.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIVantorelApp.h"

#include <cstring>

namespace {

// Text limits of the fields.
constexpr int FileNameLimit = 50;
constexpr int LocationLimit = 215;
constexpr int SizeLimit = 30;
constexpr int ResolutionDigits = 3;
// Typing is limited; the image chooser may put in a longer path.
constexpr int ImageFileLimit = 30;
constexpr int GridDigits = 3;

// The unit radios, by LengthUnit.
constexpr int UnitRadios[] = {IDC_CANVAS_PIXELS, IDC_CANVAS_INCHES, IDC_CANVAS_CM, IDC_CANVAS_MM};
// The preset names, by PaperPreset.
constexpr int PresetNames[] = {IDS_PRESET_A3,    IDS_PRESET_A4,    IDS_PRESET_A5,        IDS_PRESET_LETTER,
                               IDS_PRESET_TABLOID, IDS_PRESET_LEGAL, IDS_PRESET_EXECUTIVE, IDS_PRESET_CUSTOM};
constexpr int CustomPreset = static_cast<int>(PaperPreset::Custom);
constexpr int BackgroundColor = static_cast<int>(BackgroundMode::Color);
constexpr int BackgroundImage = static_cast<int>(BackgroundMode::Image);

const char* const ImageFilter =
    "All graphics formats (*.*)|*.jpg;*.jp;*.jpeg;*.bmp;*.gif;*.png;*.tiff;*.tif|JPEG images "
    "(*.jpg,*.jp,*.jpeg)|*.jpg;*.jp;*.jpeg|Windows bitmap (*.bmp)|*.bmp|GIF images (*.gif)|*.gif|Portable "
    "networks graphics (*.png)|*.png|TIFF images (*.tiff,*.tif)|*.tiff;*.tif||";

const COLORREF White = RGB(255, 255, 255);
const COLORREF Black = RGB(0, 0, 0);
// No colour made by RGB equals this, because RGB leaves the top byte zero and here all 32 bits are
// set.
constexpr COLORREF ChooserCancelled = static_cast<COLORREF>(-1);
// Room for a message with a path in it.
constexpr int MessageSize = MAX_PATH + 256;

} // namespace

CanvasSettingsDialog::CanvasSettingsDialog(int kind, int canvasOnly, const CanvasSettings& settings)
    : kind(kind), canvasOnly(canvasOnly), settings(settings)
{
}

CanvasSettingsDialog::~CanvasSettingsDialog() = default;

INT_PTR CanvasSettingsDialog::Run(UIWnd* parent)
{
    return Open(parent, IsNewLogo() ? IDD_NEW_LOGO : IDD_CANVAS);
}

LRESULT CanvasSettingsDialog::OnInitDialog(WindowMessage*)
{
    SendItemMessage(IDC_CANVAS_WIDTH, EM_LIMITTEXT, SizeLimit, 0);
    SendItemMessage(IDC_CANVAS_HEIGHT, EM_LIMITTEXT, SizeLimit, 0);
    SendItemMessage(IDC_CANVAS_RESOLUTION, EM_LIMITTEXT, ResolutionDigits, 0);
    SendItemMessage(IDC_CANVAS_IMAGE_FILE, EM_LIMITTEXT, ImageFileLimit, 0);
    SendItemMessage(IDC_CANVAS_GRID_SIZE, EM_LIMITTEXT, GridDigits, 0);
    if (IsNewLogo()) {
        SendItemMessage(IDC_NEW_FILE_NAME, EM_LIMITTEXT, FileNameLimit, 0);
        SendItemMessage(IDC_NEW_LOCATION, EM_LIMITTEXT, LocationLimit, 0);
        // A new logo drops the settings given to the constructor. This has to come before
        // ShowSettings, which fills the controls from the member.
        settings = CanvasSettings::Defaults();
        path[0] = '\0';
        char projects[MAX_PATH];
        SetItemText(IDC_NEW_FILE_NAME, "");
        SetItemText(IDC_NEW_LOCATION, GetProjectsFolder(projects) ? projects : "");
    }
    ShowSettings();
    if (IsNewLogo())
        SetFocus(GetItem(IDC_NEW_FILE_NAME));
    return 0;
}

void CanvasSettingsDialog::ShowSettings()
{
    const LengthUnit unit = SettingsUnit(settings);
    // The sizes go in before the preset list is filled: their change
    // notifications would turn the preset into Custom.
    WriteLength(IDC_CANVAS_WIDTH, settings.width, unit);
    // The preset list is still empty here, so the switch to Custom that OnSizeNotify sends in
    // answer finds no entry and changes nothing.
    WriteLength(IDC_CANVAS_HEIGHT, settings.height, unit);
    SetItemDouble(IDC_CANVAS_RESOLUTION, settings.resolution, 0);
    // The position in the list serves as the preset number, here and in OnPresetNotify and
    // ReadSettings, so the names go in by PaperPreset order and must stay unsorted. Position 1,
    // for example, is A4 and picks 210 by 297 from the paper table.
    for (int name : PresetNames) {
        char text[64];
        if (LoadStringA(appInstance, name, text, sizeof(text)))
            SendItemMessage(IDC_CANVAS_PRESET, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SendItemMessage(IDC_CANVAS_PRESET, CB_SETCURSEL, static_cast<WPARAM>(settings.preset), 0);
    SetItemInt(IDC_CANVAS_GRID_SIZE, settings.gridSize, 0);
    CheckRadio(IDC_CANVAS_PIXELS, IDC_CANVAS_MM, UnitRadios[static_cast<int>(unit)]);
    // The radio is found by adding the mode to the first one's id, so the ids have to be
    // consecutive in BackgroundMode order. A mode outside the range checks none.
    if (settings.background >= 0 && settings.background <= BackgroundImage)
        CheckRadio(IDC_CANVAS_WHITE, IDC_CANVAS_IMAGE, IDC_CANVAS_WHITE + settings.background);
    // Ends the text inside the array in case the record came without a terminator, which would let
    // SetItemText read past it.
    settings.imagePath[sizeof(settings.imagePath) - 1] = '\0';
    SetItemText(IDC_CANVAS_IMAGE_FILE, settings.imagePath);
    CheckItem(IDC_CANVAS_TILED, settings.tiledImage ? BST_CHECKED : BST_UNCHECKED);
    EnableBackgroundControls(settings.background);
    EnableGridControls(settings.showGrid != 0);
    CheckItem(IDC_CANVAS_SHOW_GRID, settings.showGrid ? BST_CHECKED : BST_UNCHECKED);
    CheckItem(IDC_CANVAS_SNAP, settings.showGrid && settings.snapToGrid ? BST_CHECKED : BST_UNCHECKED);
    CheckItem(IDC_CANVAS_SHOW_RULERS, canvasRulersVisible ? BST_CHECKED : BST_UNCHECKED);
    CheckItem(IDC_CANVAS_SHOW_INFO, canvasInfoTextVisible ? BST_CHECKED : BST_UNCHECKED);
    // The control only marks the place: OnPaint draws the swatch itself in the control's
    // rectangle.
    ShowItem(IDC_CANVAS_SWATCH, SW_HIDE);
}

void CanvasSettingsDialog::EnableBackgroundControls(int background)
{
    EnableItem(IDC_CANVAS_SELECT_COLOR, background == BackgroundColor);
    EnableItem(IDC_CANVAS_SWATCH, background == BackgroundColor);
    EnableItem(IDC_CANVAS_IMAGE_FILE, background == BackgroundImage);
    EnableItem(IDC_CANVAS_BROWSE_IMAGE, background == BackgroundImage);
    EnableItem(IDC_CANVAS_TILED, background == BackgroundImage);
}

void CanvasSettingsDialog::EnableGridControls(bool enable)
{
    EnableItem(IDC_CANVAS_GRID_SIZE, enable);
    EnableItem(IDC_CANVAS_SNAP, enable);
}

void CanvasSettingsDialog::InvalidateSwatch()
{
    RECT swatch;
    if (GetItemRect(IDC_CANVAS_SWATCH, &swatch))
        InvalidateRect(hwnd, &swatch, TRUE);
}

void CanvasSettingsDialog::OnPaint(DrawContext* context)
{
    RECT swatch;
    if (!GetItemRect(IDC_CANVAS_SWATCH, &swatch))
        return;
    // The radio is asked rather than settings.background, which does not follow the clicks until
    // ReadSettings runs.
    const bool color = IsItemChecked(IDC_CANVAS_COLOR) == BST_CHECKED;
    context->FillRect(&swatch, color ? static_cast<COLORREF>(settings.color) : White);
    context->FrameRect(&swatch, Black);
}

LRESULT CanvasSettingsDialog::OnCommand(WindowMessage* msg)
{
    const int item = LOWORD(msg->wParam);
    const int code = HIWORD(msg->wParam);
    switch (item) {
    case IDC_CANVAS_WHITE:
    case IDC_CANVAS_TRANSPARENT:
    case IDC_CANVAS_COLOR:
    case IDC_CANVAS_IMAGE: OnBackgroundRadio(); break;
    case IDC_CANVAS_SELECT_COLOR: OnSelectColor(); break;
    case IDC_CANVAS_BROWSE_IMAGE: OnBrowseImage(); break;
    case IDC_CANVAS_SHOW_GRID: OnShowGrid(); break;
    case IDC_CANVAS_RESOLUTION: OnResolutionNotify(code); break;
    case IDC_CANVAS_PIXELS:
    case IDC_CANVAS_INCHES:
    case IDC_CANVAS_CM:
    case IDC_CANVAS_MM: ConvertUnits(); break;
    case IDC_CANVAS_WIDTH:
    case IDC_CANVAS_HEIGHT: OnSizeNotify(item, code); break;
    case IDC_CANVAS_PRESET: OnPresetNotify(code); break;
    case IDC_NEW_BROWSE_LOCATION: BrowseLocationInto(*this, IDC_NEW_LOCATION); break;
    case IDOK: OnOK(); break;
    case IDCANCEL: EndDialog(0); break;
    default: return 0;
    }
    return 1;
}

void CanvasSettingsDialog::OnBackgroundRadio()
{
    for (int mode = 0; mode <= BackgroundImage; ++mode)
        if (IsItemChecked(IDC_CANVAS_WHITE + mode) == BST_CHECKED)
            EnableBackgroundControls(mode);
    InvalidateSwatch();
}

void CanvasSettingsDialog::OnSelectColor()
{
    const COLORREF chosen = ChooseColorDialog(this, settings.color);
    if (chosen == ChooserCancelled)
        return;
    // No control holds the colour, so it goes into settings at once; ReadSettings has nothing to
    // read it from.
    settings.color = chosen;
    InvalidateSwatch();
}

void CanvasSettingsDialog::OnBrowseImage()
{
    char file[MAX_PATH] = {};
    if (OpenFileDialog(this, ImageFilter, file, nullptr, 0))
        SetItemText(IDC_CANVAS_IMAGE_FILE, file);
}

void CanvasSettingsDialog::OnShowGrid()
{
    EnableGridControls(IsItemChecked(IDC_CANVAS_SHOW_GRID) == BST_CHECKED);
}

void CanvasSettingsDialog::OnResolutionNotify(int code)
{
    // Sizes in pixels stay what they are whatever the resolution becomes.
    if (code != EN_KILLFOCUS)
        return;
    // The radio has to move first, because ConvertUnits takes its target unit from the radios. A
    // size in inches is then turned into pixels at the resolution just typed.
    CheckRadio(IDC_CANVAS_PIXELS, IDC_CANVAS_MM, IDC_CANVAS_PIXELS);
    ConvertUnits();
}

// A change selects Custom unless the flag of that edit is up, and the flag is used up by the one
// change it covers. Sizes rewritten by ConvertUnits raise no flag, so they select Custom just as
// typing does.
void CanvasSettingsDialog::OnSizeNotify(int item, int code)
{
    bool& fromPreset = item == IDC_CANVAS_WIDTH ? widthFromPreset : heightFromPreset;
    if (code == EN_KILLFOCUS) {
        ConvertUnits();
    } else if (code == EN_CHANGE) {
        if (!fromPreset)
            SendItemMessage(IDC_CANVAS_PRESET, CB_SETCURSEL, CustomPreset, 0);
        fromPreset = false;
    }
}

void CanvasSettingsDialog::OnPresetNotify(int code)
{
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the switch to Custom in OnSizeNotify does not lead
    // back here.
    if (code != CBN_SELCHANGE)
        return;
    // The flags have to be up before the writes, because the edits send EN_CHANGE while their text
    // is being set.
    widthFromPreset = true;
    heightFromPreset = true;
    const int preset = static_cast<int>(SendItemMessage(IDC_CANVAS_PRESET, CB_GETCURSEL, 0, 0));
    double width = 0.0;
    double height = 0.0;
    // With A4 chosen, preset is 1 and the edits get 210 and 297. The unit changes with them, since
    // ConvertUnits takes settings.unit as the unit of what the edits hold; with inches left there,
    // 210 would be converted as inches.
    if (PaperSizeMm(preset, &width, &height)) {
        WriteLength(IDC_CANVAS_WIDTH, width, LengthUnit::Millimeters);
        WriteLength(IDC_CANVAS_HEIGHT, height, LengthUnit::Millimeters);
        settings.unit = static_cast<int32_t>(LengthUnit::Millimeters);
    } else {
        // Custom is entry 7, past the end of the paper table, so the edits were not touched. No
        // change will come to use up the flags, so they are lowered here.
        widthFromPreset = false;
        heightFromPreset = false;
    }
    CheckRadio(IDC_CANVAS_PIXELS, IDC_CANVAS_MM, UnitRadios[static_cast<int>(SettingsUnit(settings))]);
}

LengthUnit CanvasSettingsDialog::CheckedUnit()
{
    if (IsItemChecked(IDC_CANVAS_PIXELS) == BST_CHECKED)
        return LengthUnit::Pixels;
    if (IsItemChecked(IDC_CANVAS_INCHES) == BST_CHECKED)
        return LengthUnit::Inches;
    if (IsItemChecked(IDC_CANVAS_CM) == BST_CHECKED)
        return LengthUnit::Centimeters;
    return LengthUnit::Millimeters;
}

void CanvasSettingsDialog::WriteLength(int item, double value, LengthUnit unit)
{
    SetItemDouble(item, value, LimitsOf(unit).decimals);
}

// The edits are read in the unit of the last pass, settings.unit, and turned into the checked one.
// When both are the same, ConvertLength returns the number as it is and the pass only limits it:
// 50000 typed in pixels becomes 30000, which is written back and stored. Size and unit are stored
// together at the end, so that the next pass knows what the edits hold.
void CanvasSettingsDialog::ConvertUnits()
{
    const double readWidth = GetItemDouble(IDC_CANVAS_WIDTH);
    const double readHeight = GetItemDouble(IDC_CANVAS_HEIGHT);
    const double typedResolution = GetItemDouble(IDC_CANVAS_RESOLUTION);
    const double resolution = ClampResolution(typedResolution);
    if (resolution != typedResolution)
        SetItemDouble(IDC_CANVAS_RESOLUTION, resolution, 0);
    const LengthUnit to = CheckedUnit();
    const LengthUnit from = SettingsUnit(settings);
    double width = ConvertLength(readWidth, from, to, resolution);
    double height = ConvertLength(readHeight, from, to, resolution);
    if (width != settings.width || height != settings.height) {
        width = ClampLength(width, to);
        height = ClampLength(height, to);
        // An edit is rewritten only when its number differs from what was read, since each rewrite
        // sends EN_CHANGE and selects Custom.
        if (width != readWidth)
            WriteLength(IDC_CANVAS_WIDTH, width, to);
        if (height != readHeight)
            WriteLength(IDC_CANVAS_HEIGHT, height, to);
    }
    settings.width = width;
    settings.height = height;
    settings.unit = static_cast<int32_t>(to);
}

// Nothing is kept until the checks have passed: the new path waits in a local buffer and the
// controls are not yet read into settings, so a refused OK leaves the dialog open with its state
// unchanged. An image name is required only for the image background.
void CanvasSettingsDialog::OnOK()
{
    char newPath[MAX_PATH] = {};
    if (IsNewLogo() && !CheckNewFile(newPath))
        return;
    char image[CanvasSettings::PathLength] = {};
    GetItemText(IDC_CANVAS_IMAGE_FILE, image, sizeof(image));
    if (IsItemChecked(IDC_CANVAS_IMAGE) == BST_CHECKED && !image[0]) {
        ShowInfoId(this, IDS_ENTER_IMAGE_FILE);
        return;
    }
    if (IsNewLogo())
        lstrcpynA(path, newPath, sizeof(path));
    ReadSettings();
    EndDialog(IDOK);
}

bool CanvasSettingsDialog::CheckNewFile(char* newPath)
{
    if (!ReadTargetPath(*this, IDC_NEW_FILE_NAME, IDC_NEW_LOCATION, KindOf(kind).extension, newPath))
        return false;
    if (FileHandle::Exists(newPath) == FileAnswer::Yes) {
        ShowInfoId(this, IDS_NEW_FILE_EXISTS);
        return false;
    }
    // The document is written there only later; a folder that takes no new
    // file is better told now, while the name can still be changed.
    FileHandle probe;
    if (probe.Create(newPath, GENERIC_READ | GENERIC_WRITE, 0) != FileResult::Ok) {
        char text[MessageSize];
        if (FormatPathMessage(IDS_CANNOT_CREATE_FILE, newPath, text, sizeof(text)))
            ShowInfo(this, text);
        return false;
    }
    // The probe is closed first because Windows can refuse to delete a file that is open. Deleting
    // it leaves no empty file behind if the image check in OnOK then fails or the user cancels.
    probe.Close();
    FileHandle::Delete(newPath);
    return true;
}

void CanvasSettingsDialog::ReadSettings()
{
    settings.preset = static_cast<int32_t>(SendItemMessage(IDC_CANVAS_PRESET, CB_GETCURSEL, 0, 0));
    settings.width = GetItemDouble(IDC_CANVAS_WIDTH);
    settings.height = GetItemDouble(IDC_CANVAS_HEIGHT);
    settings.resolution = GetItemInt(IDC_CANVAS_RESOLUTION, nullptr, 0);
    // Has to be stored before ApplyCanvasLimits, which chooses the size limits by it: a width of 0
    // becomes 1 in pixels but 0.014 in inches.
    settings.unit = static_cast<int32_t>(CheckedUnit());
    for (int mode = 0; mode <= BackgroundImage; ++mode)
        if (IsItemChecked(IDC_CANVAS_WHITE + mode) == BST_CHECKED)
            settings.background = mode;
    GetItemText(IDC_CANVAS_IMAGE_FILE, settings.imagePath, sizeof(settings.imagePath));
    settings.tiledImage = IsItemChecked(IDC_CANVAS_TILED) == BST_CHECKED;
    settings.showGrid = IsItemChecked(IDC_CANVAS_SHOW_GRID) == BST_CHECKED;
    settings.snapToGrid = settings.showGrid && IsItemChecked(IDC_CANVAS_SNAP) == BST_CHECKED;
    settings.gridSize = static_cast<int32_t>(GetItemInt(IDC_CANVAS_GRID_SIZE, nullptr, 0));
    // Typed values take the same limits whether or not their field was left.
    ApplyCanvasLimits(settings);
    // These two lie outside the dialog's copy and change at once, so this method may run only when
    // OK is certain.
    canvasRulersVisible = IsItemChecked(IDC_CANVAS_SHOW_RULERS) == BST_CHECKED;
    canvasInfoTextVisible = IsItemChecked(IDC_CANVAS_SHOW_INFO) == BST_CHECKED;
}

// The settings are copied on the way in even for a new logo, so the pointer has to be valid in
// both modes. path needs its full room in both as well: it is written on every OK, and the Canvas
// dialog, which leaves its own path empty, makes it an empty string.
int RunCanvasDialog(int kind, char* path, CanvasSettings* settings, int canvasOnly)
{
    CanvasSettingsDialog dialog(kind, canvasOnly, *settings);
    if (dialog.Run(GetMainFrame()) != IDOK)
        return 0;
    *settings = dialog.GetSettings();
    lstrcpynA(path, dialog.GetPath(), MAX_PATH);
    RelayoutCanvasShell();
    if (UIVantorelApp* frame = GetMainFrame())
        frame->ShowInfoBarOnEditPage();
    return 1;
}
