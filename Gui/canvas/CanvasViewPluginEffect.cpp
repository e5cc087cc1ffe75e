#include "CanvasView.h"

#include <climits>
#include <cstring>
#include <memory>

#include "EffectRecord.h"
#include "GraphicObject.h"
#include "PluginRegistry.h"

namespace {

struct EffectRecordFree {
    void operator()(EffectRecord* record) const { EffectRecord::Free(record); }
};
using OwnedEffectRecord = std::unique_ptr<EffectRecord, EffectRecordFree>;

// A stored block goes to a plug-in only when it is long enough for what the
// plug-in may read; otherwise the plug-in starts from its defaults.
void* PassableBlock(EffectRecord* record)
{
    return record && record->GetPluginParamsSize() >= PluginMinimumBlockSize ? record->GetPluginParams() : nullptr;
}

// A new effect record holding a copy of the plug-in's own default block; null
// when the plug-in answered no storable block or memory runs out.
OwnedEffectRecord MakePluginRecord(const char* name, const void* block, int32_t size)
{
    if (!block || size < PluginMinimumBlockSize || size > INT32_MAX - EffectRecord::PluginParamsOffset)
        return nullptr;
    OwnedEffectRecord record(
        EffectRecord::Allocate(static_cast<int32_t>(EffectId::Plugin), size + EffectRecord::PluginParamsOffset));
    if (!record)
        return nullptr;
    record->SetPluginFileName(name);
    std::memcpy(record->GetPluginParams(), block, static_cast<size_t>(size));
    return record;
}

} // namespace

int32_t CanvasView::ApplyPluginEffect()
{
    const int32_t index = objects.FirstSelected();
    if (index >= 0)
        RunPluginDialog(index);
    DocumentChanged();
    UpdateCommandState();
    SyncCommandState();
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    Refresh();
    return 1;
}

// The object's effect record of the plug-in is taken out while the dialog
// runs, so that the plug-in sees the object without its own effect. The
// clone made first is the object as it was: the undo step on a change, the
// object itself again on every other answer.
void CanvasView::RunPluginDialog(int32_t index)
{
    char name[MAX_PATH];
    std::memcpy(name, selectionProperties.pluginFileName, sizeof name);
    name[sizeof name - 1] = '\0';

    GraphicObject* object = objects.GetAt(index);
    std::unique_ptr<GraphicObject> before = object->Clone();
    if (!before)
        return;
    OwnedEffectRecord taken;
    if (EffectRecord* stored = object->Effects().FindNamed(name)) {
        taken.reset(EffectRecord::Duplicate(*stored));
        if (!taken)
            return;
        object->Effects().Remove(stored);
        object->MarkDirty(DirtyFlag::Effects);
    }

    int result = static_cast<int>(PluginDialogResult::Cancel);
    if (object->PrepareIfNeeded() && object->GetFinalBitmap()) {
        void* block = PassableBlock(taken.get());
        const bool editsStoredBlock = block != nullptr;
        int32_t size = editsStoredBlock ? taken->GetPluginParamsSize() : 0;
        result = pluginRegistry.RunDialog(name, object->GetFinalBitmap(), &block, &size);
        if (result == static_cast<int>(PluginDialogResult::Ok)) {
            // An edited stored block is the taken record's own; a new one is
            // the plug-in's and is copied.
            OwnedEffectRecord kept = editsStoredBlock ? std::move(taken) : MakePluginRecord(name, block, size);
            if (kept && KeepPluginEffect(index, *before, kept.get()))
                kept.release();
            else
                result = static_cast<int>(PluginDialogResult::Cancel);
        }
    }
    if (result == static_cast<int>(PluginDialogResult::Remove) && taken) {
        undo.PushReplaced(*before, index);
        RebuildFrames();
    } else if (result != static_cast<int>(PluginDialogResult::Ok)) {
        RestoreObject(index, std::move(before));
    }
}

bool CanvasView::KeepPluginEffect(int32_t index, const GraphicObject& before, EffectRecord* record)
{
    GraphicObject* object = objects.GetAt(index);
    if (!object->Effects().Append(record))
        return false;
    undo.PushReplaced(before, index);
    object->MarkDirty(DirtyFlag::Effects);
    object->PrepareIfNeeded();
    RebuildFrames();
    return true;
}

void CanvasView::RestoreObject(int32_t index, std::unique_ptr<GraphicObject> before)
{
    const std::unique_ptr<GraphicObject> edited(objects.GetAt(index));
    objects.SetAt(index, before.release());
    objects.GetAt(index)->PrepareIfNeeded();
    RebuildFrames();
}
