#include "CanvasView.h"

#include "CanvasZoom.h"
#include "GraphicObject.h"
#include "TextKind.h"
#include "TextObject.h"

namespace {

// The side bar's kind of one selected object; Canvas for a text kind the
// side bar has no page for.
SelectionKind KindOf(const GraphicObject& object)
{
    switch (object.GetType()) {
    case ObjectType::Image: return SelectionKind::Image;
    case ObjectType::Group: return SelectionKind::Group;
    case ObjectType::Text: break;
    default: return SelectionKind::Canvas;
    }
    const auto& text = static_cast<const TextObject&>(object);
    if (text.IsShape())
        return SelectionKind::Shape;
    switch (static_cast<TextKind>(text.GetTextKind())) {
    case TextKind::Simple: return SelectionKind::SimpleText;
    case TextKind::Projective: return SelectionKind::ProjectiveText;
    case TextKind::Circular: return SelectionKind::CircularText;
    case TextKind::Wave: return SelectionKind::WaveText;
    case TextKind::Concave: return SelectionKind::ConcaveText;
    default: return SelectionKind::Canvas;
    }
}

// The Color page's row for a freshly inserted object.
int32_t InsertedColorPageMode(const GraphicObject& object)
{
    return object.GetType() == ObjectType::Text ? ColorPageMode::Solid : ColorPageMode::Adjustment;
}

} // namespace

void CanvasView::UpdateCommandState()
{
    const int32_t n = objects.CountSelected();
    const int32_t first = objects.FirstSelected();
    const int32_t last = objects.LastSelected();
    const int32_t lockedVisible = objects.CountLockedVisible();
    const int32_t hidden = objects.CountHidden();
    const bool oneGroup = n == 1 && objects.GetAt(first)->GetType() == ObjectType::Group;
    const int32_t values[CommandState::Count] = {
        undo.CanUndo(),
        undo.CanRedo(),
        n,
        n,
        clipboard.GetCount(),
        n,
        objects.GetCount() - n - lockedVisible - hidden,
        n,
        lockedVisible,
        n,
        hidden,
        n, n, n, n, n, n,
        n > 0 && last != objects.GetCount() - 1,
        first > 0,
        n > 1,
        oneGroup,
        zoom < CanvasZoom::MaxZoom,
        zoom > CanvasZoom::MinZoom,
        zoom != 1.0f,
        1,
    };
    for (int32_t i = 0; i < CommandState::Count; ++i)
        commandState.flags[i] = values[i];
}

void CanvasView::FillSelectionProperties()
{
    ResetSelectionProperties();
    UpdateCommandState();
}

void CanvasView::BroadcastSelectionKind(CanvasCommand code)
{
    const int32_t keptColorPageMode = colorPageMode;
    FillSelectionProperties();
    SyncCommandState();
    SelectionKind kind = SelectionKind::Canvas;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const GraphicObject& object = *objects.GetAt(i);
        if (!object.Record().selected)
            continue;
        if (kind != SelectionKind::Canvas) {
            NotifySettingsBar(code, static_cast<LPARAM>(SelectionKind::MultiSelection));
            return;
        }
        kind = KindOf(object);
        if (code == CanvasCommand::ObjectInserted)
            colorPageMode = InsertedColorPageMode(object);
    }
    if (keptColorPageMode == ColorPageMode::AfterReset)
        colorPageMode = pendingColorPageMode;
    NotifySettingsBar(code, static_cast<LPARAM>(kind));
}

int32_t CanvasView::ApplyProperty(PropertyCode code)
{
    if (code == PropertyCode::PluginEffect)
        return ApplyPluginEffect();
    const auto value = static_cast<int32_t>(code);
    return value >= 100 && value <= 156 ? 1 : 0;
}
