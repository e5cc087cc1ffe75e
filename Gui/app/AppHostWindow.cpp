/*
 * Runs a top-level window whose menu choices become requests to a canvas child. OnCreate makes the
 * canvas, publishes it in canvasView and then initialises it; later commands arrive in OnCommand
 * and leave through SendCanvasCommand. The requests carry no path, settings or text of their own:
 * those are placed beforehand in shared variables such as documentPath and canvasSettings. A
 * cancelled dialog or a refused request comes back as false.
 */
#include "AppHostWindow.h"

#include <cstring>

#include "FileFunctions.h"
#include "ProgramEntry.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"

const char* const AppHostWindow::ApplicationTitle = "Vantorel";

namespace {

const char* const LogoFilter = "Vantorel file (*.vtl)|*.vtl||";
const char* const LogoExtension = "vtl";
const char* const PictureFilter =
    "All graphics formats (*.*)|*.jpg;*.jp;*.jpeg;*.bmp;*.gif;*.png;*.tiff;*.tif|JPEG images "
    "(*.jpg,*.jp,*.jpeg)|*.jpg;*.jp;*.jpeg|Windows bitmap (*.bmp)|*.bmp|GIF images (*.gif)|*.gif|Portable "
    "networks graphics (*.png)|*.png|TIFF images (*.tiff,*.tif)|*.tiff;*.tif||";
const char* const ShapeFilter = "Shape files (*.shp)|*.shp||";
const char* const DefaultNewText = "Vantorel";

struct MenuItem {
    int id;
    const char* text;
};

// An id listed here or in InsertItems needs its own case in OnCommand, whose default ignores the
// choice.
const MenuItem FileItems[] = {
    {AppHostWindow::NewDocumentId, "&New"},
    {AppHostWindow::OpenDocumentId, "&Open..."},
    {AppHostWindow::SaveDocumentId, "&Save"},
};

const MenuItem InsertItems[] = {
    {AppHostWindow::InsertPictureId, "&Picture..."},
    {AppHostWindow::InsertShapeId, "S&hape..."},
    {AppHostWindow::InsertSimpleTextId, "&Simple text"},
    {AppHostWindow::InsertProjectiveTextId, "&Projective text"},
    {AppHostWindow::InsertCircularTextId, "&Circular text"},
    {AppHostWindow::InsertConcaveTextId, "Conca&ve text"},
    {AppHostWindow::InsertWaveTextId, "&Wave text"},
};

// N comes from the array itself, so a table can grow without a count to keep in step. Once the
// popup is attached, the bar owns it; until then each failure path has to destroy it here.
template <size_t N>
bool AppendPopup(HMENU bar, const char* title, const MenuItem (&items)[N])
{
    HMENU popup = CreatePopupMenu();
    if (!popup)
        return false;
    for (const MenuItem& item : items) {
        if (!AppendMenuA(popup, MF_STRING, static_cast<UINT_PTR>(item.id), item.text)) {
            DestroyMenu(popup);
            return false;
        }
    }
    if (AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title))
        return true;
    DestroyMenu(popup);
    return false;
}

// The File and Insert menus; null when they cannot be made.
HMENU BuildMenuBar()
{
    HMENU bar = CreateMenu();
    if (bar && AppendPopup(bar, "&File", FileItems) && AppendPopup(bar, "&Insert", InsertItems))
        return bar;
    // Destroying the bar also frees popups already attached, so a failure at Insert does not leak
    // the File popup.
    if (bar)
        DestroyMenu(bar);
    return nullptr;
}

// The folder that holds path, by its own name: a library picture's category.
void ParentFolderName(const char* path, char (&out)[MAX_PATH])
{
    char folder[MAX_PATH];
    out[0] = '\0';
    // A folder that does not fit leaves out empty from the line above. When GetFileName answers
    // false, out is emptied again in case something was written to it.
    if (FormatBounded(folder, sizeof(folder), "%s", SplitPath(path).folder.c_str()) &&
        !GetFileName(StripTrailingBackslash(folder), out))
        out[0] = '\0';
}

// Sends an open or save of path; the previous documentPath is back when the
// canvas refuses.
bool SendWithDocumentPath(CanvasCommand code, const char* path)
{
    // The request has no room for a path, so documentPath must hold the new one before the send,
    // and the old one is copied aside first.
    char previous[MAX_PATH];
    lstrcpynA(previous, documentPath, sizeof(previous));
    lstrcpynA(documentPath, path, sizeof(documentPath));
    if (SendCanvasCommand(code, 0))
        return true;
    lstrcpynA(documentPath, previous, sizeof(documentPath));
    return false;
}

} // namespace

AppHostWindow::AppHostWindow() : UIWindowApp(ApplicationTitle) {}

AppHostWindow::~AppHostWindow()
{
    // Clears the pointer only while it still names this window's canvas, which is about to be
    // destroyed; a view published later by someone else stays in place.
    if (canvasView == &canvas)
        canvasView = nullptr;
}

int AppHostWindow::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    // Windows takes a system colour in place of a brush as its index plus one.
    windowClass->hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    return UIWindowApp::PreRegisterClass(windowClass);
}

int AppHostWindow::PreCreateWindow(const char* windowTitle, int* style, RECT* placement)
{
    // This fills the window's own title buffer; the windowTitle parameter goes on to the base
    // class unchanged.
    lstrcpynA(title, ApplicationTitle, sizeof(title));
    return UIWindowApp::PreCreateWindow(windowTitle, style, placement);
}

LRESULT AppHostWindow::OnCreate(WindowMessage* msg)
{
    UIWindowApp::OnCreate(msg);
    // Answering -1 to the creation message makes Windows abandon the window, so it never runs
    // without a canvas.
    if (!canvas.Create(this, "", WS_CHILD | WS_VISIBLE))
        return -1;
    canvasView = &canvas;
    // Without its menu the window still shows and opens documents.
    if (HMENU bar = BuildMenuBar()) {
        // SetMenu passes the bar to the window, which destroys it with itself. If the call fails,
        // the bar is still owned here.
        if (!SetMenu(msg->hwnd, bar))
            DestroyMenu(bar);
    }
    canvasSettings = CanvasSettings::Defaults();
    SendCanvasCommand(CanvasCommand::InitCanvas, 0);
    return 0;
}

LRESULT AppHostWindow::OnCreated(WindowMessage*)
{
    // The canvas has its size by now: the new page opens whole in view.
    canvas.FitPage();
    // Posting lets OnCreated return first; the id then comes back through OnCommand like a menu
    // choice.
    if (GetCommandLineText()[0])
        PostMsg(WM_COMMAND, OpenCommandLineFileId, 0);
    return 0;
}

LRESULT AppHostWindow::OnSize(WindowMessage* msg)
{
    UIWindowApp::OnSize(msg);
    // The bottom band keeps the frame's grip free.
    const int height = HIWORD(msg->lParam);
    // The canvas height never goes negative: with a band of 30, a client height of 600 gives 570,
    // and a height of 20 gives 0.
    canvas.Move(0, 0, LOWORD(msg->lParam), height > theme.bottomBarHeight ? height - theme.bottomBarHeight : 0, 1);
    return 0;
}

LRESULT AppHostWindow::OnNcPaint(WindowMessage* msg)
{
    DefaultProc(msg);
    DrawFrame();
    return 0;
}

LRESULT AppHostWindow::OnCommand(WindowMessage* msg)
{
    // The low word is the command id. The handlers' results are dropped, so a cancelled or refused
    // request still answers 0.
    switch (LOWORD(msg->wParam)) {
    case OpenCommandLineFileId: OpenCommandLineFile(); break;
    case NewDocumentId: NewDocument(); break;
    case OpenDocumentId: OpenDocument(); break;
    case SaveDocumentId: SaveDocument(); break;
    case InsertPictureId: InsertFromFile(CanvasCommand::InsertImage, PictureFilter); break;
    case InsertShapeId: InsertFromFile(CanvasCommand::InsertShape, ShapeFilter); break;
    case InsertSimpleTextId: InsertText(CanvasCommand::InsertSimpleText); break;
    case InsertProjectiveTextId: InsertText(CanvasCommand::InsertProjectiveText); break;
    case InsertCircularTextId: InsertText(CanvasCommand::InsertCircularText); break;
    case InsertConcaveTextId: InsertText(CanvasCommand::InsertConcaveText); break;
    case InsertWaveTextId: InsertText(CanvasCommand::InsertWaveText); break;
    default: break;
    }
    return 0;
}

bool AppHostWindow::OpenCommandLineFile()
{
    const char* path = GetCommandLineText();
    if (!path[0] || FileExists(path) != FileAnswer::Yes)
        return false;
    if (SendWithDocumentPath(CanvasCommand::OpenDocument, path))
        return true;
    // SendWithDocumentPath has put the earlier path back; clearing it leaves the document unnamed,
    // so the next save asks for a name.
    documentPath[0] = '\0';
    return false;
}

bool AppHostWindow::NewDocument()
{
    canvasSettings = CanvasSettings::Defaults();
    if (!SendCanvasCommand(CanvasCommand::NewDocument, 0))
        return false;
    // Cleared only after the canvas accepts. SaveDocument then asks for a name instead of writing
    // the new page over the old file.
    documentPath[0] = '\0';
    return true;
}

bool AppHostWindow::OpenDocument()
{
    char path[MAX_PATH] = {};
    return OpenFileDialog(this, LogoFilter, path, nullptr, 0) &&
           SendWithDocumentPath(CanvasCommand::OpenDocument, path);
}

bool AppHostWindow::SaveDocument()
{
    // A named document is saved in place. An unnamed one goes through the dialog, and the chosen
    // path stays in documentPath only if the canvas accepts the save.
    if (documentPath[0])
        return SendCanvasCommand(CanvasCommand::SaveDocument, 0) != 0;
    char path[MAX_PATH] = {};
    return SaveFileDialog(this, LogoFilter, LogoExtension, path, nullptr, 0) &&
           SendWithDocumentPath(CanvasCommand::SaveDocument, path);
}

bool AppHostWindow::InsertFromFile(CanvasCommand code, const char* filter)
{
    char path[MAX_PATH] = {};
    if (!OpenFileDialog(this, filter, path, nullptr, 0))
        return false;
    // Path and folder name must both describe the chosen file before the request goes out. They
    // keep these values even if the canvas refuses.
    lstrcpynA(libraryItemPath, path, sizeof(libraryItemPath));
    ParentFolderName(path, libraryItemFolder);
    return SendCanvasCommand(code, 0) != 0;
}

bool AppHostWindow::InsertText(CanvasCommand code)
{
    // Text already present is kept; the default fills in only when there is none, so the request
    // never goes out with empty text.
    if (!newObjectText[0])
        lstrcpynA(newObjectText, DefaultNewText, sizeof(newObjectText));
    return SendCanvasCommand(code, 0) != 0;
}
