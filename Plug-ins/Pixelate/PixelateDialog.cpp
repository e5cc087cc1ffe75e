/*
 * Runs the modal dialog that sets the cell size and grid, with a live preview of the picture. The
 * dialog procedure finds its object through DWLP_USER and passes messages to Dispatch, whose
 * handlers change params and invalidate the preview area. The pixelating itself happens in
 * OnPaint, on a fresh copy of the picture, once a start timer has set previewReady. Buttons end
 * the dialog with a PluginDialogResult, which Run returns as an int.
 */
#include "PixelateDialog.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "CellSizeStep.h"
#include "DesktopCentring.h"
#include "PixelateMap.h"
#include "PixelateResources.h"
#include "PluginInterface.h"

namespace {

constexpr char WaitText[] = "Please wait...";

// Pairs BeginPaint with EndPaint. BeginPaint also validates the update region; without it Windows
// would keep sending WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window(window) { dc = BeginPaint(window, &paint); }
    ~PaintScope() { EndPaint(window, &paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Get() const { return dc; }

private:
    HWND window;
    PAINTSTRUCT paint = {};
    HDC dc;
};

// The dialog's font in the DC for one scope.
class FontSelection {
public:
    // With no font nothing is selected, and previous stays null so that the destructor restores
    // nothing.
    FontSelection(HDC dc, HFONT font) : dc(dc), previous(font ? SelectObject(dc, font) : nullptr) {}
    ~FontSelection()
    {
        if (previous && previous != HGDI_ERROR)
            SelectObject(dc, previous);
    }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};

// The wait cursor while the preview is computed, the arrow after it.
class WaitCursor {
public:
    WaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~WaitCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void FillWhite(HDC dc, const RECT& rect)
{
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void FrameGrey(HDC dc, const RECT& rect)
{
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

// The picture as 32-bit ARGB, pixelated; null when the copy cannot be made.
std::unique_ptr<Gdiplus::Bitmap> PixelatedCopy(Gdiplus::Bitmap* image, const PixelateParams& params)
{
    if (!image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return nullptr;
    // A copy is pixelated each time, so a new cell size starts from the original pixels and not
    // from an earlier preview.
    std::unique_ptr<Gdiplus::Bitmap> copy(image->Clone(0, 0, static_cast<INT>(image->GetWidth()),
                                                       static_cast<INT>(image->GetHeight()), PixelFormat32bppARGB));
    if (!copy || copy->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    BuildPixelateMap(copy.get(), params.cellSize, params.grid != 0);
    return copy;
}

} // namespace

PixelateDialog::PixelateDialog(Gdiplus::Bitmap* image, PixelateParams& params, bool removeEnabled)
    : image(image), params(params), removeEnabled(removeEnabled)
{
}

int PixelateDialog::Run(HINSTANCE module, HWND owner)
{
    // An owner that is gone would make the dialog manager answer 0, which
    // reads as Cancel.
    if (owner && !IsWindow(owner))
        return static_cast<int>(PluginDialogResult::NotShown);
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    // The call returns after the dialog has closed, so the pointer to this object stays valid for
    // as long as the window uses it.
    const INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_PIXELATE), owner, PixelateDialogProc,
                                           reinterpret_cast<LPARAM>(this));
    return static_cast<int>(result);
}

INT_PTR CALLBACK PixelateDialog::PixelateDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<PixelateDialog*>(lParam)->dialog = window;
    }
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG has stored the pointer; they find
    // null and get the default handling.
    auto* self = reinterpret_cast<PixelateDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    return self ? self->Dispatch(message, wParam, lParam) : FALSE;
}

INT_PTR PixelateDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_TIMER: return OnTimer(wParam);
    case WM_PAINT: return OnPaint();
    case WM_COMMAND: return OnCommand(LOWORD(wParam));
    case WM_HSCROLL: return OnHScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
    default: return FALSE;
    }
}

INT_PTR PixelateDialog::OnInitDialog()
{
    previewReady = false;
    // The control merely marks the preview's place: hidden, it still has a rectangle, and the
    // dialog paints there itself.
    ShowWindow(GetDlgItem(dialog, IDC_PREVIEW), SW_HIDE);
    CenterOnDesktop(dialog);
    // Delays the first computation, so that the dialog can appear with its waiting text.
    SetTimer(dialog, PreviewTimer, PreviewDelay, nullptr);
    if (!removeEnabled)
        EnableWindow(GetDlgItem(dialog, IDC_REMOVE), FALSE);
    // The range comes before the position, because a trackbar limits a new position to its current
    // range.
    SendDlgItemMessageA(dialog, IDC_CELL_SIZE, TBM_SETRANGE, TRUE,
                        MAKELPARAM(SmallestDialogCellSize, LargestDialogCellSize));
    SendDlgItemMessageA(dialog, IDC_CELL_SIZE, TBM_SETPOS, TRUE, params.cellSize);
    CheckDlgButton(dialog, IDC_GRID, params.grid ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

INT_PTR PixelateDialog::OnTimer(UINT_PTR timer)
{
    if (timer != PreviewTimer)
        return FALSE;
    // A window timer repeats until it is killed; one tick is enough here.
    KillTimer(dialog, PreviewTimer);
    previewReady = true;
    InvalidatePreview();
    return TRUE;
}

INT_PTR PixelateDialog::OnPaint()
{
    PaintScope paint(dialog);
    const HDC dc = paint.Get();
    const RECT rect = PreviewRect();
    FillWhite(dc, rect);
    FrameGrey(dc, rect);
    {
        FontSelection font(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        RECT text = rect;
        DrawTextA(dc, WaitText, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Drawn over the waiting text, which therefore stays visible while the preview is being
    // computed.
    if (previewReady)
        DrawPreview(dc, rect);
    return TRUE;
}

INT_PTR PixelateDialog::OnCommand(int id)
{
    switch (id) {
    case IDOK: return End(PluginDialogResult::Ok);
    case IDCANCEL: return End(PluginDialogResult::Cancel);
    case IDC_REMOVE: return End(PluginDialogResult::Remove);
    case IDC_GRID: return OnGridClicked();
    default: return FALSE;
    }
}

INT_PTR PixelateDialog::End(PluginDialogResult result)
{
    EndDialog(dialog, static_cast<INT_PTR>(result));
    return TRUE;
}

INT_PTR PixelateDialog::OnGridClicked()
{
    params.grid = IsDlgButtonChecked(dialog, IDC_GRID) == BST_CHECKED ? 1 : 0;
    InvalidatePreview();
    return TRUE;
}

INT_PTR PixelateDialog::OnHScroll(HWND control, int code, int position)
{
    if (!control || GetDlgCtrlID(control) != IDC_CELL_SIZE)
        return FALSE;
    StepCellSize(code, position);
    return TRUE;
}

void PixelateDialog::StepCellSize(int code, int position)
{
    params.cellSize = SteppedCellSize(params.cellSize, code, position);
    // The preview is recomputed when the movement ends, not at each step of a drag, since that
    // work grows with the picture.
    if (code == TB_ENDTRACK)
        InvalidatePreview();
    // The trackbar has already moved by its own line or page size, so its thumb is set back to the
    // size kept here. A page down from 10 gives 11 where the range allows it, whatever the
    // control's page size.
    SendDlgItemMessageA(dialog, IDC_CELL_SIZE, TBM_SETPOS, TRUE, params.cellSize);
}

RECT PixelateDialog::PreviewRect() const
{
    RECT rect = {};
    const HWND preview = GetDlgItem(dialog, IDC_PREVIEW);
    if (!preview || !GetWindowRect(preview, &rect))
        return RECT{};
    // A RECT is laid out as two POINTs, so both corners go from screen to client coordinates in
    // one call.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void PixelateDialog::InvalidatePreview() const
{
    const RECT rect = PreviewRect();
    // No background erase: OnPaint fills the area white itself, and erasing first would add
    // flicker.
    InvalidateRect(dialog, &rect, FALSE);
}

void PixelateDialog::DrawPreview(HDC dc, const RECT& frame) const
{
    RECT rect = frame;
    // Keeps the picture off the one-pixel frame.
    InflateRect(&rect, -1, -1);
    {
        WaitCursor wait;
        const std::unique_ptr<Gdiplus::Bitmap> preview = PixelatedCopy(image, params);
        FillWhite(dc, rect);
        if (preview) {
            const float width = static_cast<float>(preview->GetWidth());
            const float height = static_cast<float>(preview->GetHeight());
            const float areaWidth = static_cast<float>(rect.right - rect.left);
            const float areaHeight = static_cast<float>(rect.bottom - rect.top);
            // The smaller ratio fits the whole picture. One of 400 by 200 in an area of 100 by 100
            // takes 0.25, becomes 100 by 50 and starts 25 below the top.
            const float scale = std::min(areaWidth / width, areaHeight / height);
            const Gdiplus::RectF target(static_cast<float>(rect.left) + (areaWidth - width * scale) / 2.0f,
                                        static_cast<float>(rect.top) + (areaHeight - height * scale) / 2.0f,
                                        width * scale, height * scale);
            Gdiplus::Graphics graphics(dc);
            if (graphics.GetLastStatus() == Gdiplus::Ok)
                graphics.DrawImage(preview.get(), target, 0.0f, 0.0f, width, height, Gdiplus::UnitPixel);
        }
    }
    FrameGrey(dc, frame);
}

int ShowPixelateDialog(HINSTANCE module, HWND owner, Gdiplus::Bitmap* image, PixelateParams& params,
                       bool removeEnabled)
{
    // The temporary object lives until Run has returned, which covers the whole life of the
    // dialog.
    return PixelateDialog(image, params, removeEnabled).Run(module, owner);
}
