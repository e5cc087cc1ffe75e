/*
 * Draws the picture to scale on a screen preview of the printer's page and on the printer itself,
 * and runs the buttons above the preview. OnDraw chooses between the two by whether it gets a
 * PrintInfo, and both ways end in DrawPicture, which works from the printer's measures and the
 * shared choice_. Drawing can change choice_, because the scale decides which check boxes make
 * sense, so a paint also updates the controls. In the other direction a click on a check box
 * changes choice_ and forces a repaint.
 */
#include "CFolioView.h"

#include "CFolioApp.h"
#include "resource.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const wchar_t* ViewClass = L"FolioView";
constexpr UINT ViewChildId = 1;
// Posted by a paint that found no printer context, so that the message box
// does not open inside the paint.
constexpr UINT WM_DRAW_FAILED = WM_APP + 1;

struct ViewControl
{
    int id;
    const wchar_t* caption;
    DWORD style;
    RECT placement;
};

// Placements are left, top, right and bottom in client pixels. OnCreate makes the buttons without
// a size and OnSize moves them here. BS_CHECKBOX does not change its own mark on a click, which
// leaves that to Toggle.
constexpr ViewControl Controls[] = {
    {IDC_PRINT, L"Print", BS_PUSHBUTTON, {10, 10, 110, 30}},
    {IDC_PAGE_SETUP, L"Page Setup", BS_PUSHBUTTON, {115, 10, 215, 30}},
    {IDC_STRETCH_TO_FIT, L"Stretch to fit", BS_CHECKBOX, {220, 10, 300, 30}},
    {IDC_SHRINK_TO_FIT, L"Shrink to fit", BS_CHECKBOX, {305, 10, 405, 30}},
};

// Acts only on a difference: ShowFitChoice calls this while painting, and setting an unchanged
// state would redraw the control for nothing. A control that does not exist is skipped.
void SetEnabled(HWND control, bool enabled)
{
    if (control && (IsWindowEnabled(control) != FALSE) != enabled)
        EnableWindow(control, enabled);
}

void SetChecked(HWND control, bool checked)
{
    const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
    if (control && static_cast<WPARAM>(SendMessageW(control, BM_GETCHECK, 0, 0)) != state)
        SendMessageW(control, BM_SETCHECK, state, 0);
}

bool IsChecked(HWND control)
{
    return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The area is in device pixels and the resolution in pixels per inch, whatever mapping mode the
// context has. Swapping the screen's context for the printer's here would scale the preview to the
// wrong page.
PrinterPage PageOf(HDC dc)
{
    return {std::abs(GetDeviceCaps(dc, HORZRES)), std::abs(GetDeviceCaps(dc, VERTRES)),
            GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
}

Gdiplus::RectF ToGdiplus(const FloatRect& rect)
{
    return Gdiplus::RectF(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

CFolioView::CFolioView(CFolioApp& app) : PrintView(app), app_(app)
{
}

bool CFolioView::Create(HWND parent)
{
    if (!RegisterWindowClass(app_.Instance(), ViewClass, nullptr, CS_HREDRAW | CS_VREDRAW))
        return false;
    RECT client{};
    GetClientRect(parent, &client);
    // WS_CLIPCHILDREN keeps the preview's fills from painting over the buttons.
    return CreateWindowOf(app_.Instance(), ViewClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client, parent,
                          ViewChildId);
}

HWND CFolioView::Control(int id) const
{
    return GetDlgItem(Handle(), id);
}

bool CFolioView::PrintPicture()
{
    // Without a picture there is nothing to print, whatever asks for it.
    return app_.Picture() && OnFilePrint();
}

LRESULT CFolioView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_SIZE: return OnSize();
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WM_DRAW_FAILED: return OnDrawFailed();
    default: return PrintView::HandleMessage(message, wParam, lParam);
    }
}

LRESULT CFolioView::OnCreate()
{
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const ViewControl& control : Controls) {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | control.style;
        const HWND button = CreateWindowExW(0, L"BUTTON", control.caption, style, 0, 0, 0, 0, Handle(),
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                            app_.Instance(), nullptr);
        // An answer of -1 to WM_CREATE makes the window's creation fail, so the view never runs
        // with some of its buttons absent.
        if (!button)
            return -1;
        SendMessageW(button, WM_SETFONT, font, FALSE);
    }
    // A picture that did not load leaves nothing to print or fit.
    if (!app_.Picture()) {
        // These stay disabled, because DrawPicture returns before ShowFitChoice when there is no
        // picture. Page Setup remains usable.
        SetEnabled(Control(IDC_PRINT), false);
        SetEnabled(Control(IDC_STRETCH_TO_FIT), false);
        SetEnabled(Control(IDC_SHRINK_TO_FIT), false);
    }
    return 0;
}

LRESULT CFolioView::OnSize()
{
    for (const ViewControl& control : Controls) {
        const RECT& r = control.placement;
        MoveWindow(Control(control.id), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    return 0;
}

LRESULT CFolioView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PRINT: PrintPicture(); break;
    // Sent rather than posted, so the dialog has closed and its settings are taken over before the
    // redraw below shows the new page.
    case IDC_PAGE_SETUP: SendMessageW(app_.MainWindow(), WM_COMMAND, ID_FILE_PRINT_SETUP, 0); break;
    case IDC_STRETCH_TO_FIT:
    case IDC_SHRINK_TO_FIT: Toggle(LOWORD(wParam)); break;
    // Other commands go up to the frame, and its answer is returned without a redraw.
    default: return SendMessageW(GetParent(Handle()), WM_COMMAND, wParam, lParam);
    }
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
}

LRESULT CFolioView::OnDrawFailed()
{
    app_.ShowMessage(app_.MainWindow(), L"Can not draw", MB_OK);
    return 0;
}

// Flips the mark and stores it in choice_ as well, since the next drawing copies choice_ to the
// controls and would undo a mark set only there. The new state is a wish: ApplyFitChoice can clear
// it again, for example Stretch to fit when the picture already fills the page.
void CFolioView::Toggle(int id)
{
    const bool checked = !IsChecked(Control(id));
    SetChecked(Control(id), checked);
    (id == IDC_STRETCH_TO_FIT ? choice_.stretchChecked : choice_.shrinkChecked) = checked;
}

bool CFolioView::OnPreparePrinting(PrintInfo& info)
{
    info.minPage = 65535;
    info.maxPage = 65535;
    if (!DoPreparePrinting(info))
        return false;
    // One page per job, whatever range the dialog returned.
    info.previewPages = 0;
    info.maxPage = 0;
    return true;
}

void CFolioView::OnPrepareDC(HDC dc, const PrintInfo* info)
{
    // MM_LOENGLISH makes one unit 0.01 inch with y growing upwards, the mapping PrintDestination
    // counts on. The screen keeps pixels with y growing downwards.
    SetMapMode(dc, info ? MM_LOENGLISH : MM_TEXT);
}

void CFolioView::OnPrint(HDC dc, PrintInfo& info)
{
    m_pPrintInfo = &info;
    // Moves y = 0 from the top of the page to its bottom. With a drawRect 1100 units high, y =
    // 1100 falls on the top edge and y = 0 lies 1100 units below it, so positive coordinates land
    // on the page.
    SetWindowOrgEx(dc, 0, std::abs(info.drawRect.bottom - info.drawRect.top), nullptr);
    PrintView::OnPrint(dc, info);
    m_pPrintInfo = nullptr;
}

void CFolioView::OnDraw(HDC dc, const PrintInfo* info)
{
    if (!info) {
        DrawPreview(dc);
        return;
    }
    DrawPicture(dc, PageOf(dc), RECT{}, info);
}

void CFolioView::DrawPreview(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    const RECT desk = PreviewDesk(client);
    {
        // The desk is left out of this fill because it gets its own colours below. The narrowed
        // clipping must end with this block, or nothing could be drawn on the desk.
        SavedDCState state(dc);
        ExcludeClipRect(dc, desk.left, desk.top, desk.right, desk.bottom);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    RECT sheet = PreviewSheet(desk);

    // A fresh context for each preview lets a printer or paper chosen in Page Setup show at the
    // next paint.
    const OwnedDC printerDC = app_.CreatePrinterDC();
    if (!printerDC) {
        FillRect(dc, &desk, GetSysColorBrush(COLOR_BTNSHADOW));
        if (!drawFailureReported_) {
            // Set before posting, as more paints can come before the message is handled. Later
            // failures show just the plain desk.
            drawFailureReported_ = true;
            PostMessageW(Handle(), WM_DRAW_FAILED, 0, 0);
        }
        return;
    }
    SetMapMode(printerDC.Get(), MM_LOENGLISH);
    const PrinterPage page = PageOf(printerDC.Get());
    RECT pageRect{0, 0, page.horzRes, page.vertRes};
    // Converts device pixels to hundredths of an inch, so a printer with unequal horizontal and
    // vertical resolutions still gives a sheet of the right shape. At 600 dpi, 4800 by 6600 pixels
    // come to about 800 by 1100. The mapped y is negative, hence the std::abs calls below.
    DPtoLP(printerDC.Get(), reinterpret_cast<POINT*>(&pageRect), 2);
    sheet = FitSheetToPage(sheet, static_cast<float>(std::abs(pageRect.right - pageRect.left)),
                           static_cast<float>(std::abs(pageRect.bottom - pageRect.top)));

    // Both brushes are made at the first paint that needs them and kept for later ones.
    if (!whiteBrush_)
        whiteBrush_.Reset(CreateSolidBrush(RGB(255, 255, 255)));
    if (!blackBrush_)
        blackBrush_.Reset(CreateSolidBrush(RGB(0, 0, 0)));
    const auto white = static_cast<HBRUSH>(whiteBrush_.Get());
    const auto black = static_cast<HBRUSH>(blackBrush_.Get());
    FillRect(dc, &sheet, white);
    FrameRect(dc, &sheet, black);
    {
        SavedDCState state(dc);
        // The finished sheet is cut out so that the desk's fill does not cover it.
        ExcludeClipRect(dc, sheet.left, sheet.top, sheet.right, sheet.bottom);
        FillRect(dc, &desk, GetSysColorBrush(COLOR_BTNSHADOW));
        FrameRect(dc, &desk, black);
    }
    DrawPicture(dc, page, sheet, nullptr);
}

// Serves both outputs. With info null, dc is the screen, sheet places the picture and page still
// describes the printer; otherwise dc is the printer and sheet is ignored.
void CFolioView::DrawPicture(HDC dc, const PrinterPage& page, const RECT& sheet, const PrintInfo* info)
{
    Gdiplus::Bitmap* picture = app_.Picture();
    if (!picture)
        return;
    const PictureSize size{picture->GetWidth(), picture->GetHeight(), picture->GetHorizontalResolution(),
                           picture->GetVerticalResolution()};
    PageScale natural;
    if (!NaturalScale(size, page, natural))
        return;
    // The choice is settled before it is shown, because ApplyFitChoice may disable or clear a box
    // and the controls must match what is drawn.
    const PageScale scale = ApplyFitChoice(natural, choice_);
    ShowFitChoice();

    const auto width = static_cast<Gdiplus::REAL>(size.width);
    const auto height = static_cast<Gdiplus::REAL>(size.height);
    if (!info) {
        Gdiplus::Graphics graphics(dc);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
        graphics.SetClip(ToGdiplus(PreviewClip(sheet)));
        const Gdiplus::RectF target = ToGdiplus(PreviewDestination(sheet, scale));
        // The source is the whole picture in pixels, so its resolution counts once, in
        // NaturalScale, and not again here.
        graphics.DrawImage(picture, target, 0.0f, 0.0f, width, height, Gdiplus::UnitPixel);
        return;
    }

    // OpenPrinterW wants a writable name, hence the copy. Without a name, or when the printer does
    // not open, the Graphics is made from the context alone. The handle is declared before the
    // Graphics and so is closed after it.
    std::wstring device = info->deviceName;
    HANDLE opened = nullptr;
    PrinterHandle printer(!device.empty() && OpenPrinterW(device.data(), &opened, nullptr) ? opened : nullptr);
    auto graphics = printer ? std::make_unique<Gdiplus::Graphics>(dc, printer.Get())
                            : std::make_unique<Gdiplus::Graphics>(dc);
    graphics->SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    // The mapped printer context counts y upwards: the picture goes on flipped.
    if (picture->RotateFlip(Gdiplus::RotateNoneFlipY) != Gdiplus::Ok)
        return;
    const Gdiplus::RectF target = ToGdiplus(PrintDestination(page, scale));
    graphics->DrawImage(picture, target, 0.0f, 0.0f, width, height, Gdiplus::UnitPixel);
    // RotateFlip changes the shared bitmap itself, so a second flip restores it; otherwise the
    // next preview would be upside down.
    picture->RotateFlip(Gdiplus::RotateNoneFlipY);
}

void CFolioView::ShowFitChoice()
{
    SetEnabled(Control(IDC_SHRINK_TO_FIT), choice_.shrinkEnabled);
    SetChecked(Control(IDC_SHRINK_TO_FIT), choice_.shrinkChecked);
    SetEnabled(Control(IDC_STRETCH_TO_FIT), choice_.stretchEnabled);
    SetChecked(Control(IDC_STRETCH_TO_FIT), choice_.stretchChecked);
}
