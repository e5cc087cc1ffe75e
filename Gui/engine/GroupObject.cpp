/*
 * Renders a group by drawing its children into one bitmap, which is then handed to
 * RenderFromPicture as the group's content. RenderBase builds that bitmap only when there is none,
 * so whatever replaces the children has to release it, as Assign and ReadPart do. Building
 * prepares the children that need it, measures the box around their frames, then draws them
 * shifted into it and drops their caches. Child shadows stay switched off for the whole build.
 */
#include "GroupObject.h"

#include <cmath>
#include <new>

#include "BitmapLimits.h"
#include "GrowArray.h"

namespace {

// The child's frame as it lies on the page: a point p of its bitmap lands at
// centre + rotation x (p - frame size / 2), as GraphicObject::Draw puts it.
// False for a placement that lands nowhere (positions read from files may be
// anything).
bool ExtendByFrame(const GraphicObject& child, Gdiplus::PointF& low, Gdiplus::PointF& high, bool& any)
{
    const Gdiplus::Rect& frame = child.GetFrameRect();
    const float width = static_cast<float>(frame.Width);
    const float height = static_cast<float>(frame.Height);
    Gdiplus::Matrix placement;
    // GDI+ puts each new step in front of the earlier ones, so a point goes through these calls
    // from last to first. An unrotated 100 x 50 frame centred at (200, 100) has its corner (0, 0)
    // moved to (-50, -25), then to (150, 75).
    placement.Translate(child.Record().centerX, child.Record().centerY);
    placement.Rotate(child.Record().angle);
    placement.Translate(-width / 2.0f, -height / 2.0f);
    Gdiplus::PointF corners[4] = {{0.0f, 0.0f}, {width, 0.0f}, {width, height}, {0.0f, height}};
    placement.TransformPoints(corners, 4);
    for (const Gdiplus::PointF& corner : corners) {
        // Tested before the comparisons below, since a NaN would fail each of them and slip
        // through unnoticed.
        if (!std::isfinite(corner.X) || !std::isfinite(corner.Y))
            return false;
        // The first corner of the first child seeds the box; starting from zero would stretch it
        // to the page origin.
        if (!any) {
            low = high = corner;
            any = true;
            continue;
        }
        low.X = corner.X < low.X ? corner.X : low.X;
        low.Y = corner.Y < low.Y ? corner.Y : low.Y;
        high.X = corner.X > high.X ? corner.X : high.X;
        high.Y = corner.Y > high.Y ? corner.Y : high.Y;
    }
    return true;
}

// ceil(extent) + 2 when that is a usable bitmap side; 0 otherwise (children
// read from a file may lie anywhere).
int32_t GroupSide(float extent)
{
    // Written as a negation so that NaN is refused too. An extent of 100.3 gives 101 + 2 = 103.
    if (!(extent >= 0.0f && extent <= static_cast<float>(MaxBitmapSide - 2)))
        return 0;
    return static_cast<int32_t>(std::ceil(extent)) + 2;
}

// Takes every child's shadow switch off and puts it back on destruction.
class ShadowsOff {
public:
    explicit ShadowsOff(ObjectList& children) : children_(children)
    {
        const int32_t count = children.GetCount();
        ok_ = saved_.SetSize(count, false, true);
        for (int32_t i = 0; ok_ && i < count; ++i) {
            saved_[i] = children.GetAt(i)->Record().shadowOn;
            children.GetAt(i)->Record().shadowOn = 0;
        }
    }
    ~ShadowsOff()
    {
        for (int32_t i = 0; ok_ && i < saved_.GetCount(); ++i)
            children_.GetAt(i)->Record().shadowOn = saved_[i];
    }
    ShadowsOff(const ShadowsOff&) = delete;
    ShadowsOff& operator=(const ShadowsOff&) = delete;

    bool IsOk() const { return ok_; }

private:
    ObjectList& children_;
    GrowArray<uint8_t> saved_;
    bool ok_ = false;
};

} // namespace

GroupObject::GroupObject()
{
    record.type = static_cast<int32_t>(ObjectType::Group);
    record.brush.color1 = 0xFFFFFFFFu;
    record.brush.color2 = 0xFFFFFFFFu;
}

bool GroupObject::NeedsPrepare() const
{
    return dirty.AnyCommonSet();
}

bool GroupObject::NeedsRebuild() const
{
    return dirty.size || dirty.brush;
}

bool GroupObject::Assign(const GraphicObject& other)
{
    // Checked before anything is copied, so an object of another kind leaves this group as it was.
    const auto* group = dynamic_cast<const GroupObject*>(&other);
    if (!group || !GraphicObject::CopyFrom(other))
        return false;
    ReleaseGroupBitmap();
    return children_.CopyFrom(group->children_);
}

std::unique_ptr<GraphicObject> GroupObject::Clone() const
{
    std::unique_ptr<GroupObject> copy(new (std::nothrow) GroupObject());
    if (!copy || !copy->Assign(*this))
        return nullptr;
    return copy;
}

bool GroupObject::BuildGroupBitmap()
{
    groupBitmap_.reset();
    // Has to live until the function returns: its destructor restores the switches on the early
    // returns as well.
    ShadowsOff shadows(children_);
    if (!shadows.IsOk())
        return false;
    Gdiplus::PointF low(0.0f, 0.0f);
    Gdiplus::PointF high(0.0f, 0.0f);
    bool any = false;
    for (int32_t i = 0; i < children_.GetCount(); ++i) {
        GraphicObject* child = children_.GetAt(i);
        if (child->NeedsPrepare()) {
            if (!child->Prepare())
                return false;
            child->ClearDirtyFlags();
        }
        if (!ExtendByFrame(*child, low, high, any))
            return false;
    }
    // Without children both corners are still zero, and each side comes out as 2.
    const Gdiplus::RectF bounds(low.X, low.Y, high.X - low.X, high.Y - low.Y);
    const int32_t width = GroupSide(bounds.Width);
    const int32_t height = GroupSide(bounds.Height);
    if (width == 0 || height == 0 || !FitsBitmapLimits(width, height))
        return false;
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return false;
    groupBitmap_ = std::move(bitmap);
    Gdiplus::Graphics graphics(groupBitmap_.get());
    if (graphics.GetLastStatus() != Gdiplus::Ok || !DrawChildren(graphics, bounds)) {
        // A half-drawn bitmap must not stay, because RenderBase takes an existing one as finished.
        groupBitmap_.reset();
        return false;
    }
    return true;
}

bool GroupObject::DrawChildren(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds)
{
    // Moves the box's corner to (1, 1), which leaves the transparent edge: with bounds.X at -40
    // the shift is 41, and -40 lands on 1.
    if (graphics.TranslateTransform(1.0f - bounds.X, 1.0f - bounds.Y) != Gdiplus::Ok)
        return false;
    bool drawn = true;
    for (int32_t i = 0; i < children_.GetCount(); ++i) {
        GraphicObject* child = children_.GetAt(i);
        // Draw stands on the left so that it runs even after an earlier child failed; the loop
        // goes on, and each child's caches are dropped.
        drawn = child->Draw(graphics) && drawn;
        child->ResetCaches();
    }
    return drawn;
}

void GroupObject::ReleaseGroupBitmap()
{
    groupBitmap_.reset();
}

bool GroupObject::RenderBase()
{
    if (!groupBitmap_ && !BuildGroupBitmap())
        return false;
    // A gradient or image fill is laid out over the frame: a new size needs
    // a new brush, as a group opened from a file gets.
    return RenderFromPicture(*groupBitmap_, dirty.brush || dirty.size || !fillBrush);
}

int64_t GroupObject::HeldPixels() const
{
    return GraphicObject::HeldPixels() + PixelsOf(groupBitmap_.get());
}

bool GroupObject::ReadPart(ByteSource& source)
{
    ReleaseGroupBitmap();
    return children_.Read(source);
}

bool GroupObject::WritePart(ByteSink& sink, bool embed) const
{
    return children_.Write(sink, embed);
}
