/*
 * Handles the requests that reach the canvas window as command messages: inserting pictures,
 * shapes and texts, and opening, creating, saving and sizing the document. OnCommand unpacks a
 * message and passes it to OnChannelRequest or ExecuteCommand, whose result is the window's
 * answer. File paths and new text come from shared character arrays, which WideOf bounds and
 * widens. An insertion creates its object at the end of the list and fills it in; AddObject then
 * records the undo step and shows it, while RefuseNewObject removes an object that could not be
 * completed. Saving, opening and starting a document clear both the undo steps and the modified
 * flag, because QueryModified looks at both.
 */
#include "CanvasView.h"

#include <algorithm>
#include <cstring>

#include "DocumentFile.h"
#include "ImageObject.h"
#include "InsertPlacement.h"
#include "PageSettings.h"
#include "PaintGuard.h"
#include "ShellRefresh.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "TextObject.h"
#include "WaitCursorGuard.h"

namespace {

// A template names its pictures by path and library names; a logo carries them.
constexpr LPARAM TemplateKind = 1;

constexpr uint32_t OpaqueBlack = 0xFF000000u;
// A new text is a tenth of the page high; one too wide shrinks to this share of the page width.
constexpr float NewTextHeightShare = 0.1f;
constexpr float PageWidthShare = 0.97f;
// The letters of a new circular text sit on a circle of this share of the page's smaller side.
constexpr float CircleRadiusShare = 0.15f;
constexpr float ConcaveAmount = -0.5f;
constexpr float WaveAmplitude = 0.5f;
constexpr float WaveCycles = 1.0f;
// The unit quadrilateral of a new projective text, x then y, before it is sized.
constexpr float ProjectiveCorners[TextRecord::ParamCount] = {0.0f, 120.0f, 90.0f, -15.0f,
                                                               20.0f, -30.0f, 160.0f, 110.0f};
// The height ProjectiveCorners is measured against: a page 1000 high gives a text height of 100
// and so a factor of 1.
constexpr float ProjectiveUnitHeight = 100.0f;

// The global, cut at its own size, as UTF-16: globals may lack a terminator.
template <size_t N>
const wchar_t* WideOf(const char (&text)[N])
{
    char bounded[N];
    // At most N - 1 characters and a terminator are written, so the conversion never reads past
    // the array.
    lstrcpynA(bounded, text, static_cast<int>(N));
    return CanvasToWide(bounded);
}

// Copies at most size - 1 bytes of text and terminates.
void CopyName(char* out, size_t size, const char* text)
{
    lstrcpynA(out, text, static_cast<int>(size));
}

// InsertShape falls into the default as well, so a library shape is laid out like a simple text.
TextKind KindOfInsert(CanvasCommand code)
{
    switch (code) {
    case CanvasCommand::InsertProjectiveText: return TextKind::Projective;
    case CanvasCommand::InsertCircularText: return TextKind::Circular;
    case CanvasCommand::InsertConcaveText: return TextKind::Concave;
    case CanvasCommand::InsertWaveText: return TextKind::Wave;
    default: return TextKind::Simple;
    }
}

// Scales the parameters from first up to, but not including, end. A wave passes 0 and 2, which
// shrinks its two sizes and leaves cycles and amplitude alone.
void ScaleParams(TextRecord& record, int32_t first, int32_t end, float factor)
{
    for (int32_t i = first; i < end; ++i)
        record.SetParam(i, record.GetParam(i) * factor);
}

// The library's file name of a picture or shape: the path's last part.
void BareFileName(const char* path, char (&out)[MAX_PATH])
{
    if (!GetFileName(path, out))
        out[0] = '\0';
}

} // namespace

// The low word of wParam picks the route. The channel's id carries a CanvasCommand in the high
// word and its argument in lParam; ids from Undo to Delete run as edit commands, which relies on
// the menu's commands lying in that range of CommandId. Other ids are answered with 1 and change
// nothing.
LRESULT CanvasView::OnCommand(WindowMessage* msg)
{
    const int32_t id = LOWORD(msg->wParam);
    if (id == CanvasChannelId)
        return OnChannelRequest(static_cast<CanvasCommand>(HIWORD(msg->wParam)), msg->lParam);
    // The context menu's commands come back here.
    if (id >= static_cast<int32_t>(CommandId::Undo) && id <= static_cast<int32_t>(CommandId::Delete))
        return ExecuteCommand(static_cast<CommandId>(id));
    return 1;
}

int32_t CanvasView::OnChannelRequest(CanvasCommand code, LPARAM value)
{
    switch (code) {
    case CanvasCommand::InsertImage: return InsertImage();
    case CanvasCommand::InsertShape:
    case CanvasCommand::InsertSimpleText:
    case CanvasCommand::InsertProjectiveText:
    case CanvasCommand::InsertCircularText:
    case CanvasCommand::InsertConcaveText:
    case CanvasCommand::InsertWaveText: return InsertText(code);
    case CanvasCommand::OpenDocument: return OpenDocumentRequest();
    case CanvasCommand::NewDocument: return NewDocumentRequest();
    case CanvasCommand::SaveDocument: return SaveDocumentRequest(value);
    case CanvasCommand::ApplyCanvasSettings: return ApplyCanvasSettingsRequest(true);
    case CanvasCommand::InitCanvas: return InitCanvasRequest();
    case CanvasCommand::QueryModified: return QueryModified();
    case CanvasCommand::PropertyChanged: return ApplyProperty(static_cast<PropertyCode>(static_cast<int32_t>(value)));
    // These two codes are the ones the view sends out through BroadcastSelectionKind, so there is
    // nothing to do when one arrives.
    case CanvasCommand::SelectionChanged:
    case CanvasCommand::ObjectInserted: break;
    }
    return 1;
}

// Places a new object under the mouse pointer, in document coordinates; the middle of the client
// area serves when the pointer cannot be read or converted.
Vector2 CanvasView::InsertPoint() const
{
    POINT cursor{};
    if (!GetCursorPos(&cursor) || !::ScreenToClient(hwnd, &cursor))
        cursor = POINT{clientWidth / 2, clientHeight / 2};
    return ScreenToDocument(static_cast<float>(cursor.x), static_cast<float>(cursor.y));
}

// Removes whatever is last in the list, so it may be called only while the new object is still
// there and before AddObject has pushed its undo step.
int32_t CanvasView::RefuseNewObject()
{
    objects.DeleteLast();
    ShowInfoId(this, IDS_CANNOT_LOAD_FILE);
    return 0;
}

int32_t CanvasView::InsertImage()
{
    WaitCursorGuard waitCursor;
    const Vector2 point = InsertPoint();
    auto* image = static_cast<ImageObject*>(objects.CreateImage());
    if (!image)
        return 0;
    if (!image->LoadImage(WideOf(libraryItemPath)))
        return RefuseNewObject();
    // A template finds the picture again in the objects library by these two names.
    ImageRecord& names = image->GetImageRecord();
    char fileName[MAX_PATH];
    BareFileName(libraryItemPath, fileName);
    CopyName(names.categoryFolder, sizeof(names.categoryFolder), libraryItemFolder);
    CopyName(names.fileName, sizeof(names.fileName), fileName);

    ObjectRecord& record = image->Record();
    record.centerX = point.x;
    record.centerY = point.y;
    record.angle = 0.0f;
    image->ResetShadow();
    const PageRecord& pageRecord = page.Record();
    const float scale = NewPictureScale(pageRecord.width, pageRecord.height, image->GetImage()->GetWidth(),
                                        image->GetImage()->GetHeight());
    // One scale for both axes keeps the picture's proportions.
    record.scaleX = scale;
    record.scaleY = scale;
    return AddObject(image) ? 1 : 0;
}

int32_t CanvasView::InsertText(CanvasCommand code)
{
    WaitCursorGuard waitCursor;
    const Vector2 point = InsertPoint();
    TextObject* text = nullptr;
    {
        // Nothing is shown until the outline has its size.
        PaintGuard hold(*this);
        text = static_cast<TextObject*>(objects.CreateText());
        if (!text)
            return 0;
        ApplyNewTextDefaults(*text, point);
        if (code == CanvasCommand::InsertShape) {
            char fileName[MAX_PATH];
            BareFileName(libraryItemPath, fileName);
            char folder[MAX_PATH];
            CopyName(folder, sizeof(folder), libraryItemFolder);
            // The shape has to be set before LayOutNewText, which builds the outline and measures
            // it.
            if (!text->SetShape(WideOf(libraryItemPath), folder, fileName))
                return RefuseNewObject();
        }
        if (!LayOutNewText(*text, code))
            return RefuseNewObject();
    }
    // AddObject repaints, so it runs after the block that holds painting back has ended.
    return AddObject(text) ? 1 : 0;
}

// Sizes the text in two passes: first from the page height, then, if the result is wider than the
// page, once more with shrunken parameters. On a page 1000 by 800 the height starts at 80; a
// simple text that comes out too wide gets a width of 970 instead. Returns false when there is no
// outline to measure.
bool CanvasView::LayOutNewText(TextObject& text, CanvasCommand code)
{
    TextRecord& record = text.GetTextRecord();
    const float pageWidth = static_cast<float>(page.Record().width);
    const float pageHeight = static_cast<float>(page.Record().height);
    const float height = pageHeight * NewTextHeightShare;
    const TextKind kind = KindOfInsert(code);
    record.kind = static_cast<int32_t>(kind);
    // The cases below set only the parameters their kind needs and rely on the rest being zero.
    std::memset(record.params, 0, sizeof(record.params));
    // The outline alone first: some layouts are sized by its proportions.
    if (!text.BuildBasePath() || !text.HasOutline())
        return false;
    const BoundsF& outline = text.GetBaseBounds();
    const float aspect = outline.Width() / outline.Height();
    switch (kind) {
    case TextKind::Projective: {
        // The first four parameters are x values and take the aspect, the last four are y values
        // and do not. A height of 80 gives a factor of 0.8, so the second corner's 120 becomes 96
        // times the aspect and its -30 becomes -24.
        const float s = height / ProjectiveUnitHeight;
        for (int32_t i = 0; i < 4; ++i) {
            record.SetParam(i, ProjectiveCorners[i] * s * aspect);
            record.SetParam(i + 4, ProjectiveCorners[i + 4] * s);
        }
        break;
    }
    case TextKind::Circular: {
        // A page 1000 by 800 gives a radius of 120 and a second parameter of 60.
        const float radius = std::min(pageWidth, pageHeight) * CircleRadiusShare;
        record.SetParam(0, radius);
        record.SetParam(1, radius * 0.5f);
        break;
    }
    case TextKind::Concave:
        record.SetParam(1, height);
        record.SetParam(2, ConcaveAmount);
        break;
    case TextKind::Wave:
        record.SetParam(1, height);
        record.SetParam(2, WaveCycles);
        record.SetParam(4, WaveAmplitude);
        // A wave gets its width as well as its height: an aspect of 5 and a height of 80 make 400.
        record.SetParam(0, aspect * height);
        break;
    default:
        record.SetParam(1, height);
        break;
    }
    if (!text.RebuildPaths(false, true, true))
        return false;
    const float finalWidth = text.GetFinalBounds().Width();
    // The negated comparison also ends here for a width that is not a number. A circular text
    // keeps its size, however wide it is.
    if (!(finalWidth > pageWidth) || kind == TextKind::Circular)
        return true;
    // A text 2000 wide on a page 1000 wide gets 1000 / 2000 * 0.97 = 0.485, which brings it to
    // about 970.
    const float shrink = pageWidth / finalWidth * PageWidthShare;
    switch (kind) {
    case TextKind::Projective: ScaleParams(record, 0, TextRecord::ParamCount, shrink); break;
    case TextKind::Wave: ScaleParams(record, 0, 2, shrink); break;
    default:
        // A zero height lets the width decide it.
        record.SetParam(1, 0.0f);
        record.SetParam(0, pageWidth * PageWidthShare);
        break;
    }
    text.MarkDirty(DirtyFlag::Warp);
    return text.RebuildPaths(false, true, true);
}

// The object must already be last in the list, since PushAppended is not told which one is new. On
// false it has been deleted and the caller must not touch it again.
bool CanvasView::AddObject(GraphicObject* object)
{
    const int32_t last = objects.GetCount() - 1;
    // Pictures are named as the list makes them; texts only once their kind is known.
    if (object->Record().name[0] == '\0')
        objects.AssignDefaultNames(last, last + 1, false);
    if (!undo.PushAppended()) {
        objects.DeleteLast();
        return false;
    }
    objects.SetAllSelected(false);
    object->Record().selected = 1;
    // The order matters: KeepInsidePage needs the content size that preparing provides, and the
    // frames have to follow the centre it may move.
    object->PrepareIfNeeded();
    KeepInsidePage(*object);
    RebuildFrames();
    DocumentChanged();
    Invalidate(nullptr, 0);
    Update();
    BroadcastSelectionKind(CanvasCommand::ObjectInserted);
    return true;
}

// With an empty global the text keeps whatever it was created with. The point is only a first
// position, which KeepInsidePage may correct once the size is known.
void CanvasView::ApplyNewTextDefaults(TextObject& text, const Vector2& point)
{
    if (newObjectText[0])
        text.SetText(WideOf(newObjectText));
    text.SetDefaultFont();
    text.ResetOutline();
    text.ResetShadow();
    ObjectRecord& record = text.Record();
    record.centerX = point.x;
    record.centerY = point.y;
    record.brush.kind = static_cast<int32_t>(BrushKind::Solid);
    record.brush.color1 = OpaqueBlack;
    record.brush.color2 = OpaqueBlack;
}

void CanvasView::KeepInsidePage(GraphicObject& object) const
{
    const Gdiplus::RectF& content = object.GetContentRect();
    ObjectRecord& record = object.Record();
    record.centerX = PullInside(record.centerX, content.Width, static_cast<float>(page.Record().width));
    record.centerY = PullInside(record.centerY, content.Height, static_cast<float>(page.Record().height));
}

bool CanvasView::LoadDocument(const wchar_t* path)
{
    fileError.clear();
    if (!::LoadDocument(path, page, objects, fileError))
        return false;
    // Cleared only after a successful load, because the old steps belong to the objects just
    // replaced.
    undo.Clear();
    return true;
}

bool CanvasView::SaveDocument(const wchar_t* path, bool embed)
{
    fileError.clear();
    if (!path || !path[0]) {
        fileError = "the document has no file name";
        return false;
    }
    return ::SaveDocument(path, page, objects, embed, fileError);
}

int32_t CanvasView::OpenDocumentRequest()
{
    bool loaded = false;
    {
        WaitCursorGuard waitCursor;
        // The refresh paints once with busy raised, and busy is dropped before either outcome is
        // handled.
        busy = 1;
        Refresh();
        loaded = LoadDocument(WideOf(documentPath));
        busy = 0;
    }
    if (!loaded) {
        // The open document stays as it was, changes and undo steps with it.
        ShowInfoId(this, IDS_CANNOT_LOAD_FILE);
        Refresh();
        return 0;
    }
    RefreshLayersPage();
    objects.SetAllSelected(false);
    modified = 0;
    DocumentChanged();
    // The view takes over the loaded page's settings, so a new document started next is built from
    // them unless they are changed first.
    canvasSettings = page.Record().canvasSettings;
    RebuildFrames();
    FitPage();
    Update();
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    return 1;
}

int32_t CanvasView::NewDocumentRequest()
{
    // Settings that make no page keep the open document.
    if (!AreCanvasSettingsUsable(canvasSettings))
        return 0;
    // The settings were tested first because this clearing cannot be undone.
    undo.Clear();
    objects.Clear();
    objects.Counters().Reset();
    RefreshLayersPage();
    modified = 0;
    return ApplyCanvasSettingsRequest(false);
}

int32_t CanvasView::SaveDocumentRequest(LPARAM kind)
{
    {
        WaitCursorGuard waitCursor;
        // Any kind other than TemplateKind is saved with its pictures embedded.
        if (!SaveDocument(WideOf(documentPath), kind != TemplateKind))
            return 0;
    }
    modified = 0;
    undo.Clear();
    UpdateCommandState();
    SyncCommandState();
    return 1;
}

bool CanvasView::ApplySettingsToPage()
{
    // Built in a local record, so refused settings leave the current page untouched.
    PageRecord record;
    if (!BuildPageRecord(canvasSettings, record))
        return false;
    page.Record() = record;
    page.Reset();
    DocumentChanged();
    return true;
}

// NewDocumentRequest passes false, so that a fresh document does not count as changed; false
// leaves the flag as it is.
int32_t CanvasView::ApplyCanvasSettingsRequest(bool markModified)
{
    {
        WaitCursorGuard waitCursor;
        if (!ApplySettingsToPage())
            return 0;
        if (markModified)
            modified = 1;
        FitPage();
    }
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    return 1;
}

// Unlike ApplyCanvasSettingsRequest, this clears the modified flag and does not fit the page to
// the window.
int32_t CanvasView::InitCanvasRequest()
{
    if (!ApplySettingsToPage())
        return 0;
    modified = 0;
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    return 1;
}

// Either sign is enough: the raised flag or a step that can be undone. Undoing every step
// therefore brings the answer back to 0, unless the flag is up.
int32_t CanvasView::QueryModified() const
{
    return modified || undo.CanUndo() ? 1 : 0;
}
