/*
 * Paints the document through a client-size back buffer and keeps zoom, scroll and frames in step.
 * A paint goes from OnPaintMessage through PaintBuffered and PaintClient to DrawPage, which
 * refreshes the page bitmap when reRender is set and blends it at the zoom; frames are drawn last,
 * on top. A zoom step changes only the zoom and then lays out the scroll bars, which settles the
 * scroll position and asks for the next paint. Failures met while painting are latched and shown
 * later from a posted message, because a message box inside WM_PAINT could start another paint.
 */
#include "CanvasView.h"

#include <windowsx.h>

#include "CanvasScrollHost.h"
#include "CanvasZoom.h"
#include "DrawContext.h"
#include "FrameDrawing.h"
#include "GdiObject.h"
#include "GdipPainter.h"
#include "Geometry.h"
#include "GraphicObject.h"
#include "LengthUnits.h"
#include "MemoryDC.h"
#include "ObjectHitTest.h"
#include "ObjectSelection.h"
#include "PlatformHooks.h"
#include "RulerDrawing.h"
#include "SavedDC.h"
#include "ShellRefresh.h"
#include "StatusText.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UITextFont.h"

CanvasView* canvasView = nullptr;

namespace {

const char* const CannotCreateGraphicsText = "Cannot create graphics";
const char* const CannotPrepareCanvasText = "Can not prepare canvas";
constexpr COLORREF XorPenColor = 0xAAAAAA;

} // namespace

CanvasView::CanvasView() : xorPen(CreatePen(PS_SOLID, 1, XorPenColor)) {}

CanvasView::~CanvasView()
{
    if (canvasView == this)
        canvasView = nullptr;
}

int CanvasView::PreRegisterClass(WNDCLASSA* windowClass)
{
    // The view keeps one DC from creation to destruction for its XOR
    // feedback, which only a class DC of its own makes sound.
    windowClass->style = CS_OWNDC;
    windowClass->lpszClassName = "VantorelCanvasView";
    windowClass->hbrBackground = nullptr;
    windowClass->hCursor = cursors.Handle(CanvasCursor::Arrow);
    return 1;
}

LRESULT CanvasView::WindowProc(WindowMessage* msg)
{
    switch (msg->message) {
    case WM_CREATE: return OnCreate(msg);
    case WM_DESTROY: return OnDestroy(msg);
    case WM_SIZE: return OnSize(msg);
    case WM_PAINT: return OnPaintMessage(msg);
    case WM_CLOSE: return OnClose(msg);
    case WM_SETCURSOR: return OnSetCursor(msg);
    // Claims the erase, since a paint covers the whole client; erasing on the screen first would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEMOVE: return OnMouseHover(msg);
    case WM_LBUTTONDOWN: return OnLButtonDown(msg);
    case WM_LBUTTONUP: return OnLButtonUp(msg);
    case WM_RBUTTONDOWN: return OnRButtonDown(msg);
    case WM_CAPTURECHANGED: return OnCaptureChanged(msg);
    case WM_RBUTTONUP: return OnRButtonUp(msg);
    case WM_COMMAND: return OnCommand(msg);
    case WM_MOUSEWHEEL: return OnMouseWheel(msg);
    case ToolkitMessage::HorzScrollPos: return OnHorzScrollPos(msg);
    case ToolkitMessage::VertScrollPos: return OnVertScrollPos(msg);
    case ReportFailuresMessage: return OnReportFailures(msg);
    default: return DefWindowProcA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    }
}

LRESULT CanvasView::OnCreate(WindowMessage* msg)
{
    windowDc = GetDC(msg->hwnd);
    return 0;
}

LRESULT CanvasView::OnDestroy(WindowMessage* msg)
{
    if (windowDc)
        ReleaseDC(msg->hwnd, windowDc);
    windowDc = nullptr;
    return 0;
}

LRESULT CanvasView::OnClose(WindowMessage*)
{
    DestroyWindow(hwnd);
    return 0;
}

LRESULT CanvasView::OnSize(WindowMessage*)
{
    if (!::GetClientRect(hwnd, &clientRect))
        SetRectEmpty(&clientRect);
    const int32_t width = clientRect.right - clientRect.left;
    const int32_t height = clientRect.bottom - clientRect.top;
    if (width != clientWidth || height != clientHeight)
        backBuffer.Reset();
    clientWidth = width;
    clientHeight = height;
    LayOutScrollBars(false);
    return 0;
}

LRESULT CanvasView::OnMouseWheel(WindowMessage* msg)
{
    RefreshInfoText();
    if (GET_WHEEL_DELTA_WPARAM(msg->wParam) > 0)
        ZoomIn();
    else
        ZoomOut();
    return DefWindowProcA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT CanvasView::OnHorzScrollPos(WindowMessage* msg)
{
    scrollX = static_cast<int32_t>(msg->lParam);
    ScrollChanged();
    return 0;
}

LRESULT CanvasView::OnVertScrollPos(WindowMessage* msg)
{
    scrollY = static_cast<int32_t>(msg->lParam);
    ScrollChanged();
    return 0;
}

void CanvasView::ScrollChanged()
{
    RefreshCanvasShell();
    Refresh();
}

LRESULT CanvasView::OnPaintMessage(WindowMessage*)
{
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint still run, because a window left invalid would be sent WM_PAINT
    // again and again.
    if (paintSuppressed) {
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    // Widens the update region to the whole client before BeginPaint takes its clip from it;
    // otherwise only the damaged part of the new picture would reach the screen.
    InvalidateRect(hwnd, nullptr, FALSE);
    HDC dc = BeginPaint(hwnd, &paint);
    if (dc)
        PaintBuffered(dc);
    EndPaint(hwnd, &paint);
    bool objectFailed = false;
    for (int32_t i = 0; i < objects.GetCount() && !objectFailed; ++i)
        objectFailed = objects.GetAt(i)->HasPendingFailure();
    // At most one report waits in the queue; when posting fails the flag stays 0 and the next
    // paint tries again.
    if ((pendingFailureText || objectFailed) && !reportPosted)
        reportPosted = PostMessageA(hwnd, ReportFailuresMessage, 0, 0) != FALSE;
    return 0;
}

LRESULT CanvasView::OnReportFailures(WindowMessage*)
{
    // Cleared before the boxes open, so that a paint during their message loop can post a new
    // report.
    reportPosted = 0;
    ReportFailures();
    return 0;
}

void CanvasView::ReportFailures()
{
    if (pendingFailureText) {
        // Taken out first: a box runs a message loop, and a second report arriving there would
        // show the same text again.
        const char* text = pendingFailureText;
        pendingFailureText = nullptr;
        PlatformHooks::messageBox(pendingFailureOwner, text, "", MB_OK);
    }
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        if (objects.GetAt(i)->ReportPendingFailure())
            break;
    }
}

void CanvasView::LatchFailure(const char* text, HWND owner)
{
    // A render that fails leaves reRender set and may fail again in the next paint, so only the
    // first failure since DocumentChanged is kept. The text is kept as a pointer and has to
    // outlive the report; the callers here pass constants.
    if (failureLatched)
        return;
    failureLatched = 1;
    pendingFailureText = text;
    pendingFailureOwner = owner;
}

void CanvasView::DocumentChanged()
{
    reRender = 1;
    failureLatched = 0;
}

void CanvasView::PaintBuffered(HDC dc)
{
    MemoryDC memory(dc);
    // Compatible with dc, not with memory: a new memory DC holds a monochrome bitmap and would
    // yield a monochrome buffer.
    if (memory && !backBuffer)
        backBuffer.Reset(CreateCompatibleBitmap(dc, clientWidth, clientHeight));
    ObjectSelection selection(memory.Get(), backBuffer.Get());
    if (!selection.IsSelected()) {
        PaintClient(dc);
        return;
    }
    PaintClient(memory.Get());
    BitBlt(dc, 0, 0, clientWidth, clientHeight, memory.Get(), 0, 0, SRCCOPY);
}

void CanvasView::PaintClient(HDC dc)
{
    FillRect(dc, &clientRect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Comes before DrawPage and RebuildFrames, so that pixels and frames both show an object where
    // it was moved to.
    KeepObjectsOnPage();
    if (busy)
        DrawBusyNotice(dc);
    else
        DrawPage(dc);
    // While busy, DrawPage has not run, so pageRect is not up to date for the outlines below.
    if (busy)
        return;
    // Sets multiSelection, which the next test reads: one frame round the whole selection, or one
    // for each selected object.
    RebuildFrames();
    if (multiSelection)
        DrawSelectionFrame(dc, xorPen.Get(), multiFrame, true, false);
    else
        DrawSelectionFrames(frames, dc);
    DrawOffPageOutlines(frames, dc);
}

void CanvasView::DrawPage(HDC dc)
{
    const PageRecord& record = page.Record();
    const Vector2 topLeft = DocumentToScreen(Vector2(0.0f, 0.0f));
    const Vector2 bottomRight =
        DocumentToScreen(Vector2(static_cast<float>(record.width), static_cast<float>(record.height)));
    const int32_t x0 = RoundToInt(topLeft.x);
    const int32_t y0 = RoundToInt(topLeft.y);
    pageRect = RECT{x0, y0, RoundToInt(bottomRight.x), RoundToInt(bottomRight.y)};
    {
        // The block destroys the Graphics before GDI draws on dc again, since GDI+ may hold back
        // its output until then.
        Gdiplus::Graphics graphics(dc);
        if (graphics.GetLastStatus() != Gdiplus::Ok) {
            LatchFailure(CannotCreateGraphicsText, GetActiveWindow());
            return;
        }
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
        // A page from x 10 to 110 gets a rectangle at 9, 101 wide: its lines fall on columns 9 and
        // 110, and the page covers 10 to 109.
        const Gdiplus::Pen frame(Gdiplus::Color(255, 0, 0, 0), 1.0f);
        // The frame lies just outside the page, so that the page keeps every pixel.
        graphics.DrawRectangle(&frame, x0 - 1, y0 - 1, pageRect.right - x0 + 1, pageRect.bottom - y0 + 1);
    }
    // Restores the clip on return; the selection frames drawn afterwards may reach beyond the
    // page.
    SavedDC state(dc);
    IntersectClipRect(dc, pageRect.left, pageRect.top, pageRect.right, pageRect.bottom);
    // A page picture that cannot be loaded leaves the page's fill, as CanvasPage keeps it.
    page.DrawBackgroundImage(dc, pageRect);
    page.DrawFillAndGrid(dc, pageRect, zoom);
    // On failure reRender stays set and the next paint tries again. If RenderObjects has latched
    // its own text, that one is kept and the call below changes nothing.
    if (reRender && !RenderPageBitmap(dc)) {
        LatchFailure(CannotPrepareCanvasText, hwnd);
        return;
    }
    BlendPageBitmap(dc);
}

bool CanvasView::RenderPageBitmap(HDC compatibleWith)
{
    const PageRecord& record = page.Record();
    // A page of the same size keeps its bitmap and the pixels of every object
    // that did not change.
    if (!pageDib.Dc() || pageDib.Width() != record.width || pageDib.Height() != record.height) {
        // What pageDamage knows describes pixels of the bitmap being replaced.
        pageDamage.Forget();
        if (!pageDib.Create(record.width, record.height, compatibleWith))
            return false;
    }
    // Prepared first: a rebuilt bitmap can change the area an object covers.
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        objects.GetAt(i)->PrepareToDraw();
    const Gdiplus::Rect area = pageDamage.Update(objects, Gdiplus::Rect(0, 0, pageDib.Width(), pageDib.Height()));
    if (!area.IsEmptyArea()) {
        // Objects blend over what is there, so old pixels have to go first or they would show
        // through.
        pageDib.Clear(area.X, area.Y, area.Width, area.Height);
        if (!RenderObjects(Gdiplus::InterpolationModeLowQuality, area)) {
            // The area is cleared but perhaps only half drawn; forgetting the record keeps the
            // next render from taking these pixels as good.
            pageDamage.Forget();
            return false;
        }
    }
    reRender = 0;
    ++renderCount;
    return true;
}

bool CanvasView::RenderObjects(Gdiplus::InterpolationMode mode, const Gdiplus::Rect& area)
{
    const int32_t width = pageDib.Width();
    const int32_t height = pageDib.Height();
    // Four bytes a pixel need no row padding. A page 10 wide and 3 high has rows of 40 bytes:
    // topRow is at byte 80, and GDI+ steps to 40 and then 0.
    const int32_t stride = width * 4;
    // The DIB is bottom-up: GDI+ walks it from its top row with a negative stride.
    BYTE* topRow = static_cast<BYTE*>(pageDib.Bits()) + static_cast<size_t>(height - 1) * static_cast<size_t>(stride);
    Gdiplus::Bitmap surface(width, height, -stride, PixelFormat32bppPARGB, topRow);
    // Declared after surface and so destroyed before it; surface borrows the DIB's memory, so
    // drawing lands in the page bitmap without a copy.
    Gdiplus::Graphics graphics(&surface);
    if (surface.GetLastStatus() != Gdiplus::Ok || graphics.GetLastStatus() != Gdiplus::Ok) {
        LatchFailure(CannotCreateGraphicsText, GetActiveWindow());
        return false;
    }
    graphics.SetInterpolationMode(mode);
    // Inside the area every pixel comes out as a whole render makes it: each
    // object's pixels depend on where they lie, not on the clip.
    if (graphics.SetClip(area) != Gdiplus::Ok)
        return false;
    // A failed object is latched by itself and reported after the paint.
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        // Objects are matched by list index, so the list has to stay as Update saw it until this
        // loop ends.
        if (pageDamage.Touches(i, area))
            objects.GetAt(i)->Draw(graphics);
    }
    return true;
}

void CanvasView::BlendPageBitmap(HDC dc)
{
    int32_t width = pageRect.right - pageRect.left;
    int32_t height = pageRect.bottom - pageRect.top;
    if (!pageDib.Dc() || width <= 0 || height <= 0)
        return;
    // At 1:1 the blend becomes a stretch by one pixel, such as 100 to 101; the clip set in
    // DrawPage cuts off the extra column and row.
    if (IsWin9xFamily() && zoom == 1.0f) {
        ++width;
        ++height;
    }
    // AC_SRC_ALPHA expects premultiplied colours, which the PARGB surface in RenderObjects
    // supplies.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (!AlphaBlend(dc, pageRect.left, pageRect.top, width, height, pageDib.Dc(), 0, 0, pageDib.Width(),
                    pageDib.Height(), blend))
        MessageBeep(MB_OK);
}

void CanvasView::DrawBusyNotice(HDC dc)
{
    const UITextFont* font = theme.textFonts[ThemeFont::Normal];
    char text[256];
    if (!font || !LoadResString(IDS_BUILDING_LOGO, text, sizeof(text)))
        return;
    int textWidth = 0;
    int textHeight = 0;
    if (!font->MeasureText(dc, text, &textWidth, &textHeight))
        return;
    // Client width 800 and text width 200 give 300 to 500, and InflateRect widens that to 250 to
    // 550.
    RECT notice{(clientWidth - textWidth) / 2, (clientHeight - textHeight) / 2, 0, 0};
    notice.right = notice.left + textWidth;
    notice.bottom = notice.top + textHeight;
    InflateRect(&notice, 50, 10);
    const ThemeRgba& back = theme.toolTipBack;
    GdipPainter::FillRectArgb(dc, &notice, back.red, back.green, back.blue, back.alpha);
    font->DrawText(dc, text, &notice, theme.toolTipText, 1, 1, 255, theme.antialiasText);
    GdipPainter::FrameRect(dc, &notice, RGB(0, 0, 0), 255, 1);
}

void CanvasView::ClampZoom()
{
    zoom = CanvasZoom::Clamp(zoom);
}

void CanvasView::ZoomIn()
{
    // reRender is left alone: the page bitmap is 1:1 whatever the zoom, so only the blend changes.
    zoom = CanvasZoom::StepIn(zoom);
    UpdateScrollBars();
}

void CanvasView::ZoomOut()
{
    zoom = CanvasZoom::StepOut(zoom);
    UpdateScrollBars();
}

void CanvasView::ZoomActualSize()
{
    zoom = 1.0f;
    UpdateScrollBars();
}

void CanvasView::FitPage()
{
    const PageRecord& record = page.Record();
    zoom = CanvasZoom::FitPage(zoom, clientWidth, clientHeight, record.width, record.height);
    scrollX = 0;
    scrollY = 0;
    UpdateScrollBars();
}

void CanvasView::FitWidth()
{
    zoom = CanvasZoom::FitSide(zoom, clientWidth, page.Record().width);
    scrollX = 0;
    LayOutScrollBars(false);
}

void CanvasView::FitHeight()
{
    zoom = CanvasZoom::FitSide(zoom, clientHeight, page.Record().height);
    scrollY = 0;
    LayOutScrollBars(false);
}

void CanvasView::UpdateScrollBars()
{
    LayOutScrollBars(true);
    SyncCommandState();
}

void CanvasView::LayOutScrollBars(bool updateNow)
{
    const PageRecord& record = page.Record();
    const CanvasZoom::BarLayout across = CanvasZoom::LayoutBar(record.width, clientWidth, zoom);
    const CanvasZoom::BarLayout down = CanvasZoom::LayoutBar(record.height, clientHeight, zoom);
    if (scrollHost) {
        scrollHost->SetBarRange(true, down.range, down.page, ScrollLineStep);
        scrollHost->SetBarRange(false, across.range, across.page, ScrollLineStep);
        // The host's bars own the position: it is read back after the ranges are set, since a new
        // range can move it, and replaces what the caller put in scrollX and scrollY.
        scrollY = scrollHost->GetBarPos(true);
        scrollX = scrollHost->GetBarPos(false);
        scrollHost->InvalidateAll(updateNow);
        return;
    }
    scrollX = CanvasZoom::ClampPosition(scrollX, across);
    scrollY = CanvasZoom::ClampPosition(scrollY, down);
    if (!hwnd)
        return;
    Invalidate(nullptr, 0);
    if (updateNow)
        Update();
}

Vector2 CanvasView::ScreenToDocument(float x, float y) const
{
    return CanvasZoom::ScreenToDocument(x, y, scrollX, scrollY, zoom);
}

Vector2 CanvasView::DocumentToScreen(const Vector2& point) const
{
    return CanvasZoom::DocumentToScreen(point.x, point.y, scrollX, scrollY, zoom);
}

bool CanvasView::RebuildFrames()
{
    // Frames come first, because the multi-selection frame is built from them.
    const bool rebuilt = RebuildObjectFrames(objects, Mapping(), frames);
    multiSelection = UpdateMultiFrame() ? 1 : 0;
    return rebuilt;
}

bool CanvasView::UpdateMultiFrame()
{
    return BuildMultiFrame(objects, frames, multiAngle, multiFrame);
}

IntRect CanvasView::PageIntRect() const
{
    return IntRect{pageRect.left, pageRect.top, pageRect.right - pageRect.left, pageRect.bottom - pageRect.top};
}

GraphicObject* CanvasView::HitTest(POINT point) const
{
    // Works on frames and pageRect as last computed; after a change to objects, zoom or scroll,
    // RebuildFrames has to run first.
    const int32_t index = FindObjectAt(objects, frames, point.x, point.y, PageIntRect());
    return index < 0 ? nullptr : objects.GetAt(index);
}

void CanvasView::DrawSelectionFrames(const FrameArray& frameArray, HDC dc)
{
    HDC target = TargetDc(dc);
    if (!target || !xorPen)
        return;
    const int32_t count = FramedObjectCount(objects, frameArray);
    for (int32_t i = 0; i < count; ++i) {
        if (objects.GetAt(i)->Record().selected)
            DrawSelectionFrame(target, xorPen.Get(), frameArray[i], false, false);
    }
}

void CanvasView::DrawOffPageOutlines(const FrameArray& frameArray, HDC dc)
{
    HDC target = TargetDc(dc);
    if (!target || !xorPen)
        return;
    const IntRect pageArea = PageIntRect();
    // The window's own DC keeps its state between uses, so an exclusion left in place would also
    // clip later feedback.
    SavedDC state(target);
    ExcludeClipRect(target, pageRect.left, pageRect.top, pageRect.right, pageRect.bottom);
    const int32_t count = FramedObjectCount(objects, frameArray);
    for (int32_t i = 0; i < count; ++i) {
        const ObjectRecord& record = objects.GetAt(i)->Record();
        if (record.selected || record.locked || record.hidden)
            continue;
        if (ReachesOutsidePage(frameArray[i], pageArea))
            DrawSelectionFrame(target, xorPen.Get(), frameArray[i], false, true);
    }
}

void CanvasView::StatusText(char* buffer, size_t size) const
{
    const Vector2 point = ScreenToDocument(static_cast<float>(mousePoint.x), static_cast<float>(mousePoint.y));
    FormatStatusText(buffer, size, canvasSettings, zoom, point);
}

void CanvasView::DrawRulers(DrawContext& dc, const RECT& leftRuler, const RECT& topRuler, int32_t leftWidth,
                            int32_t topHeight, const LOGFONTA& font) const
{
    const CanvasSettings& settings = canvasSettings;
    // Copies the view's state for the free function of the same name; the leading :: below keeps
    // the call from finding this member.
    RulerView view;
    view.unit = SettingsUnit(settings);
    view.resolution = settings.resolution;
    view.zoom = zoom;
    view.scrollX = scrollX;
    view.scrollY = scrollY;
    view.clientWidth = clientWidth;
    view.clientHeight = clientHeight;
    ::DrawRulers(dc, view, leftRuler, topRuler, leftWidth, topHeight, font);
}
