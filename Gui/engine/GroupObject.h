#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

#include "ObjectList.h"
#include "PictureObject.h"

// An object made of other objects. It shows its children as one picture,
// the group bitmap, drawn from them as they lie on the page; the children
// keep no cached bitmaps of their own while they are in the group.
class GroupObject : public PictureObject {
public:
    GroupObject();

    bool NeedsPrepare() const override;
    bool NeedsRebuild() const override;
    int64_t HeldPixels() const override;
    // Fails, rather than leave a group short of children, when a child
    // cannot be copied.
    bool Assign(const GraphicObject& other) override;
    std::unique_ptr<GraphicObject> Clone() const override;

    ObjectList& Children() { return children_; }
    const ObjectList& Children() const { return children_; }

    // One transparent pixel around the children's frames as they lie on the
    // page (their shadows left out).
    bool BuildGroupBitmap();
    void ReleaseGroupBitmap();
    Gdiplus::Bitmap* GetGroupBitmap() const { return groupBitmap_.get(); }

protected:
    bool RenderBase() override;
    bool ReadPart(ByteSource& source) override;
    bool WritePart(ByteSink& sink, bool embed) const override;

private:
    bool DrawChildren(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds);

    ObjectList children_;
    std::unique_ptr<Gdiplus::Bitmap> groupBitmap_;
};
