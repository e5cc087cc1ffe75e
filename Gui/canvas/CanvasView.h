#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <string>

#include "CanvasChannel.h"
#include "CanvasPage.h"
#include "FrameGeometry.h"
#include "GdiObject.h"
#include "ObjectList.h"
#include "PageDib.h"
#include "SelectionFrame.h"
#include "SelectionProperties.h"
#include "UIWnd.h"
#include "UndoHistory.h"
#include "Vector2.h"

class CanvasScrollHost;
class DrawContext;
class GraphicObject;

// The window that shows the open logo: the page with its background and
// grid, the objects blended over it at the zoom, and the selection feedback.
// It owns the document (page, objects, undo history) and the internal
// clipboard. The objects are rendered once into a page-size bitmap at 1:1,
// and again only when something changed (reRender); a scroll or a zoom step
// only blends that bitmap again.
class CanvasView : public UIWnd
{
public:
    // Posted to itself after a paint that met a failure, so that the message
    // boxes appear outside of WM_PAINT.
    static constexpr UINT ReportFailuresMessage = WM_USER + 40;
    static constexpr int32_t ScrollLineStep = 16;

    CanvasView();
    ~CanvasView() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT WindowProc(WindowMessage* msg) override;

    // The whole client as a paint shows it, drawn into dc (client-sized).
    void PaintClient(HDC dc);
    void DrawPage(HDC dc);
    // Renders every object, bottom first, into the page bitmap at 1:1.
    bool RenderObjects(Gdiplus::InterpolationMode mode);
    void DrawBusyNotice(HDC dc);

    void ClampZoom();
    void ZoomIn();
    void ZoomOut();
    void ZoomActualSize();
    void FitPage();
    void FitWidth();
    void FitHeight();
    void UpdateScrollBars();

    Vector2 ScreenToDocument(float x, float y) const;
    Vector2 DocumentToScreen(const Vector2& point) const;
    ViewMapping Mapping() const { return ViewMapping{zoom, scrollX, scrollY}; }

    // One frame per object at the current zoom and scroll, and the
    // multi-selection frame; false when the frames cannot grow.
    bool RebuildFrames();
    // Builds multiFrame at multiAngle; false when fewer than two objects are selected.
    bool UpdateMultiFrame();
    // The object under the client point, or null.
    GraphicObject* HitTest(POINT point) const;
    // A null dc draws on the window's own DC.
    void DrawSelectionFrames(const FrameArray& frameArray, HDC dc);
    // The outlines of unselected, unlocked objects beyond the page, drawn only
    // outside it.
    void DrawOffPageOutlines(const FrameArray& frameArray, HDC dc);

    // The status line for the document point under the mouse; always
    // terminated within size.
    void StatusText(char* buffer, size_t size) const;
    void DrawRulers(DrawContext& dc, const RECT& leftRuler, const RECT& topRuler, int32_t leftWidth,
                    int32_t topHeight, const LOGFONTA& font) const;

    // Replaces the document by the file's, showing the busy notice while it
    // is read, and fits the page into the client; a failed open leaves the
    // document as it was and reason says why.
    bool OpenDocument(const char* path, std::string& reason);

    // Every change to the document's pixels or positions ends here: the next
    // paint renders the objects again and may report a failure again.
    void DocumentChanged();
    // Shows what the last paint latched: the view's own failure once, then
    // the first object whose preparation failed.
    void ReportFailures();

    // ---- Editing with the mouse

    bool IsResizeCursor() const;

    // ---- Command channel

    // The channel's requests and the context menu's commands.
    LRESULT OnCommand(WindowMessage* msg) override;

    // ---- Edit commands

    int32_t ExecuteCommand(CommandId command);
    void ShowContextMenu();

    // ---- Selection properties and resets

    void UpdateCommandState();
    void FillSelectionProperties();
    void BroadcastSelectionKind(CanvasCommand code);
    int32_t ApplyProperty(PropertyCode code);
    // One undo step for the selection as it is before a property change.
    bool SnapshotForProperty();
    // Whether a page's Reset button applies to the bottom-most selected
    // object: 0 with nothing selected or when that object is at the reset's
    // defaults.
    int32_t CanReset(PropertyCode code) const;
    // Resets that object as one undo step and announces the new values.
    void Reset(PropertyCode code);

    // ---- Export and print image

    void SetScrollHost(CanvasScrollHost* host) { scrollHost = host; }
    // Successful renders of the objects since creation.
    int32_t GetRenderCount() const { return renderCount; }
    const RECT& GetPageRect() const { return pageRect; }

    ObjectList objects;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    uint8_t paintSuppressed = 0;
    RECT clientRect = {};
    int32_t modified = 0;
    uint8_t reRender = 1;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    POINT mousePoint = {};
    float zoom = 1.0f;
    CanvasPage page;
    int32_t busy = 0;
    ObjectList clipboard;
    UndoHistory undo;
    FrameArray frames;
    SelectionFrame multiFrame;
    float multiAngle = 0.0f;
    uint8_t multiSelection = 0;

private:
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnClose(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnSetCursor(WindowMessage* msg) override;
    LRESULT OnMouseWheel(WindowMessage* msg) override;
    LRESULT OnHorzScrollPos(WindowMessage* msg) override;
    LRESULT OnVertScrollPos(WindowMessage* msg) override;
    LRESULT OnPaintMessage(WindowMessage* msg);
    LRESULT OnReportFailures(WindowMessage* msg);

    // ---- Editing with the mouse

    LRESULT OnMouseHover(WindowMessage* msg);
    LRESULT OnLButtonDown(WindowMessage* msg);
    LRESULT OnLButtonUp(WindowMessage* msg);
    LRESULT OnRButtonDown(WindowMessage* msg);

    // ---- Command channel

    // ---- Edit commands

    LRESULT OnRButtonUp(WindowMessage* msg);

    // ---- Selection properties and resets

    // How a change to every selected object follows up on the objects it
    // changed: marking the dirty flag given with it (and preparing at once),
    // or building the shadow, which marks nothing.
    enum class Followup { Mark, MarkAndPrepare, BuildShadow };
    // Changes one selected object from selectionProperties; true when the
    // object changed in a way that needs the follow-up.
    using SelectedChange = bool (*)(GraphicObject& object, PropertyCode code);

    void SnapshotBeforeProperty(PropertyCode code);
    void ApplyPropertyValue(PropertyCode code);
    void ChangeSelected(SelectedChange change, PropertyCode code, DirtyFlag flag, Followup followup);
    // The text codes change the bottom-most selected object when it is a
    // text or shape, and nothing else; a layout's codes only a text of that
    // layout.
    void ChangeBottomText(PropertyCode code);
    void ChangeOutline();
    void RotateSelection();

    // ---- Plug-in effects

    int32_t ApplyPluginEffect();

    // ---- Export and print image

    // ---- Painting

    void PaintBuffered(HDC windowDc);
    bool RenderPageBitmap(HDC compatibleWith);
    void BlendPageBitmap(HDC dc);
    void LatchFailure(const char* text, HWND owner);
    void LayOutScrollBars(bool updateNow);
    void ScrollChanged();

    HDC TargetDc(HDC dc) const { return dc ? dc : windowDc; }
    IntRect PageIntRect() const;

    PageDib pageDib;
    GdiPen xorPen;
    RECT pageRect = {};
    HCURSOR currentCursor = nullptr;
    HDC windowDc = nullptr;
    CanvasScrollHost* scrollHost = nullptr;
    int32_t renderCount = 0;
    // A failure of the view's own has been met since the last change.
    uint8_t failureLatched = 0;
    uint8_t reportPosted = 0;
    const char* pendingFailureText = nullptr;
    HWND pendingFailureOwner = nullptr;
};

// The one canvas view of the program, set by the window that creates it.
extern CanvasView* canvasView;
