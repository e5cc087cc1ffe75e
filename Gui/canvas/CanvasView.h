#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <string>

#include "CanvasChannel.h"
#include "CanvasCursors.h"
#include "CanvasPage.h"
#include "ExportSettings.h"
#include "FrameGeometry.h"
#include "GdiObject.h"
#include "ObjectList.h"
#include "PageDamage.h"
#include "PageDib.h"
#include "SelectionFrame.h"
#include "SelectionProperties.h"
#include "UIWnd.h"
#include "UndoHistory.h"
#include "Vector2.h"

class CanvasScrollHost;
class DrawContext;
class GraphicObject;
class TextObject;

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

    // Every change to the document's pixels or positions ends here: the next
    // paint renders the objects again and may report a failure again.
    void DocumentChanged();
    // Shows what the last paint latched: the view's own failure once, then
    // the first object whose preparation failed.
    void ReportFailures();

    // ---- Editing with the mouse

    bool IsResizeCursor() const;
    // The cursor the hover chose, which decides what the next left press does.
    CanvasCursor GetGestureCursor() const { return gestureCursor; }
    // Shows the cursor and makes it the state of the next gesture.
    void SetGestureCursor(CanvasCursor cursor);
    // The frame of an object at the zoom and scroll, its size scaled by (sx,
    // sy) for a resize preview.
    void BuildFrame(const GraphicObject& object, SelectionFrame& frame, float sx, float sy) const;
    // The drag delay: a move starts only after the button has been down this long.
    static constexpr DWORD DragDelay = 100;

    // ---- Command channel

    // The channel's requests and the context menu's commands.
    LRESULT OnCommand(WindowMessage* msg) override;
    // Puts the file's document in place of the open one and clears the undo
    // history; a file that cannot be read whole leaves the open document as
    // it was. GetFileError says why the last load or save failed.
    bool LoadDocument(const wchar_t* path);
    // Writes the document, its pictures embedded or named by their paths and
    // library names; a failed save leaves the previous file whole.
    bool SaveDocument(const wchar_t* path, bool embed);
    const std::string& GetFileError() const { return fileError; }
    // Finishes the insertion of the new last object: names it, records it,
    // selects it, keeps it on the page and announces it. False, with the
    // object deleted, when its undo step cannot be recorded.
    bool AddObject(GraphicObject* object);
    // The look and place of a new text or shape centred at point.
    void ApplyNewTextDefaults(TextObject& text, const Vector2& point);
    // Pulls a new object's content inside the page, its rotation not counted.
    void KeepInsidePage(GraphicObject& object) const;

    // ---- Edit commands

    // Runs an edit, zoom or nudge command and brings the view up to date;
    // 1 for a known command whatever its outcome, 0 for any other number.
    int32_t ExecuteCommand(CommandId command);
    // The right-button menu at the cursor; the chosen item comes back as a
    // WM_COMMAND of its command number.
    void ShowContextMenu();

    // Each operation below records at most one undo step, before it changes
    // anything (a flags or order step just after, from the state before),
    // and answers false only when a step, a copy or a list insertion fails;
    // nothing to do is true with no step.
    bool Undo();
    bool Redo();
    bool Group();
    bool Ungroup();
    bool UngroupAll();
    bool CopySelection();
    bool CutSelection();
    bool DeleteSelection();
    bool Paste();
    bool SendBackward();
    bool BringForward();
    bool SendToBack();
    bool BringToFront();
    bool AlignTop();
    bool AlignBottom();
    bool AlignLeft();
    bool AlignRight();
    bool CenterVertically();
    bool CenterHorizontally();
    // Brings back objects lost above or left of the page; answers how many
    // moved.
    int32_t KeepObjectsOnPage();
    // The Layers page's actions: value is an object index or a flag.
    bool LayerCommand(PropertyCode code, int32_t value);
    bool SelectAllUnlocked();
    bool DeselectAll();
    bool LockSelection();
    bool HideSelection();
    bool SetLockedOnSelection(bool locked);
    bool SetHiddenOnSelection(bool hidden);
    bool UnlockAll();
    bool UnhideAll();
    bool LockAll();
    bool HideAll();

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

    // The whole logo (page background and every object) at the page's size
    // scaled by sizePercent, with the canvas settings' resolution; opaque
    // white under everything when whiteFill. Null when it cannot be made.
    // The document stays as it was, whatever happens.
    std::unique_ptr<Gdiplus::Bitmap> RenderDocument(bool whiteFill, float sizePercent);
    // Writes the logo to settings.path in the chosen format; 1 when the whole
    // file was written, else 0, and a file that stood there before is then
    // left as it was.
    int32_t Export(ExportSettings settings);
    // Writes the logo at its own size as a new PNG file in the temporary
    // folder and puts its path into path (MAX_PATH characters); 1 when
    // written, else 0 with path emptied.
    int32_t RenderPrintImage(char* path);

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

    LRESULT OnMouseHover(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    LRESULT OnMouseDrag(WindowMessage* msg);
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnRButtonDown(WindowMessage* msg) override;
    // Another window took the mouse: the gesture ends without a change.
    LRESULT OnCaptureChanged(WindowMessage* msg);
    void ChooseMultiSelectionCursor();
    void ChooseObjectCursor();
    // The press on an object: it becomes the only selection unless it is
    // selected already or the press lies in the multi-selection frame.
    void SelectObjectUnderMouse();
    void EraseFramesAndDeselect();
    void DragBand();
    void DragMove();
    void DragResize();
    void DragRotate();
    void DragPerspective();
    // Applies the gesture at the release; the caller repaints.
    void FinishGesture(DWORD elapsed);
    void SelectInBand(bool dragged);
    void ReleaseMove(POINT delta);
    void ReleaseMultiResize(POINT delta);
    void ReleaseSingleResize(POINT delta);
    void ReleaseRotate(POINT delta);
    void ReleasePerspective(POINT delta);
    // The top-most selected object whose frame holds a handle that passes
    // the test, the one a gesture acts on; -1 when none.
    int32_t ActiveFrameIndex(bool (*handleTest)(int32_t handle)) const;
    POINT SnappedDelta(POINT delta) const;
    void XorFrame(const SelectionFrame& frame, bool multiStyle);
    void XorSelectionFeedback();
    void XorBand(const IntRect& rect);

    CanvasCursors cursors;
    CanvasCursor gestureCursor = CanvasCursor::Arrow;
    // The factors of the last resize drag that could be shown.
    Vector2 lastScale;
    DWORD pressTime = 0;
    POINT downPoint = {};
    POINT upPoint = {};
    POINT dragDelta = {};
    uint8_t buttonDown = 0;
    uint8_t bandDragged = 0;
    uint8_t additive = 0;
    IntRect band;
    IntRect bandDrawn;
    int32_t bandVisible = 0;
    FrameArray framesAtDown;
    // The frames a move drag draws next, kept so that no mouse move allocates.
    FrameArray movedFrames;
    SelectionFrame multiFrameAtDown;

    // ---- Command channel

    int32_t OnChannelRequest(CanvasCommand code, LPARAM value);
    int32_t InsertImage();
    int32_t InsertText(CanvasCommand code);
    // Sets the kind's layout of a new text or shape and sizes it to the
    // page; false when it has no outline to show.
    bool LayOutNewText(TextObject& text, CanvasCommand code);
    int32_t OpenDocumentRequest();
    int32_t NewDocumentRequest();
    int32_t SaveDocumentRequest(LPARAM kind);
    // The page from canvasSettings; false, with the page as it was, when
    // they make no page.
    bool ApplySettingsToPage();
    int32_t ApplyCanvasSettingsRequest(bool markModified);
    int32_t InitCanvasRequest();
    int32_t QueryModified() const;
    // Where the mouse is, in document coordinates: a new object's centre.
    Vector2 InsertPoint() const;
    // Drops a new object that cannot be shown and says so.
    int32_t RefuseNewObject();

    std::string fileError;

    // ---- Edit commands

    LRESULT OnRButtonUp(WindowMessage* msg) override;
    // Moves the selected objects by (dx, dy), never left of or above the
    // page edge for a negative step; one undo step when anything moves.
    bool Nudge(float dx, float dy);
    bool ToggleHidden(int32_t index);
    bool ToggleLocked(int32_t index);
    bool ShowAllLayers(bool shown);
    bool SelectAllLayers();
    bool ToggleSelected(int32_t index);
    bool UngroupWhere(bool selectedOnly);
    // Takes back the last undo step after the change it recorded failed half
    // way, restoring the list when restore is set.
    void DropLastStep(bool restore);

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
    // The plug-in's dialog for the selected object at index, with what it
    // answers applied, undoably.
    void RunPluginDialog(int32_t index);
    // Appends the record, taken over on success, and records the undo step.
    bool KeepPluginEffect(int32_t index, const GraphicObject& before, struct EffectRecord* record);
    // Puts the object as it was before the dialog back in its place.
    void RestoreObject(int32_t index, std::unique_ptr<GraphicObject> before);

    // ---- Painting

    void PaintBuffered(HDC windowDc);
    bool RenderPageBitmap(HDC compatibleWith);
    // Renders the objects, bottom first, into the page bitmap at 1:1, clipped
    // to area: those that may show there, over its cleared pixels.
    bool RenderObjects(Gdiplus::InterpolationMode mode, const Gdiplus::Rect& area);
    void BlendPageBitmap(HDC dc);
    void LatchFailure(const char* text, HWND owner);
    void LayOutScrollBars(bool updateNow);
    void ScrollChanged();

    HDC TargetDc(HDC dc) const { return dc ? dc : windowDc; }
    IntRect PageIntRect() const;

    PageDib pageDib;
    PageDamage pageDamage;
    GdiPen xorPen;
    // The client-size bitmap painting goes through, kept until the size changes.
    GdiBitmap backBuffer;
    RECT pageRect = {};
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
