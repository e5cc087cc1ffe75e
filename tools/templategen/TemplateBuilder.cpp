/*
 * Turns one template design into two files: an editable document and a small JPEG picture of it.
 * BuildDocument fills a page record and an object list from the design's tables, and both the save
 * and the render then work from those same objects in memory. SetLayout and SetLook only write
 * into an element's records; AddElement calls them between the defaults and the path building,
 * then measures the result to fit and place it. The first failing step ends the template. GDI+
 * must be running before WriteTemplate is called.
 */
#include "TemplateBuilder.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "CanvasPage.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "DocumentRender.h"
#include "ObjectList.h"
#include "ResampleBitmap.h"
#include "TemplateDesign.h"
#include "TextObject.h"

namespace {

constexpr uint32_t ShadowColor = 0x40000000u;
constexpr float ShadowOffset = 6.0f;
constexpr float ShadowRadius = 6.0f;
// As the editor bends a new concave text.
constexpr float ConcaveAmount = -0.5f;
constexpr float WaveCycles = 1.0f;
constexpr float WaveAmplitude = 0.35f;
constexpr BYTE ThumbnailGround = 255;
constexpr ULONG ThumbnailQuality = 90;

// The meaning of a slot depends on the kind: slot 1 holds the letter height for a circular text
// and the text height for the other kinds. AddElement relies on this when it narrows a line by
// rewriting slot 1.
void SetLayout(TextRecord& text, const TemplateElement& element)
{
    text.kind = static_cast<int32_t>(element.kind);
    // Cleared first, so that a slot the chosen kind does not set is zero and not a value left from
    // the object's creation.
    std::memset(text.params, 0, sizeof(text.params));
    switch (element.kind) {
    case TextKind::Circular:
        text.SetParam(0, element.size);
        text.SetParam(1, element.letterHeight);
        break;
    case TextKind::Concave:
        text.SetParam(1, element.size);
        text.SetParam(2, ConcaveAmount);
        break;
    case TextKind::Wave:
        text.SetParam(1, element.size);
        text.SetParam(2, WaveCycles);
        text.SetParam(4, WaveAmplitude);
        break;
    default: text.SetParam(1, element.size); break;
    }
}

// Shadow and outline are written only when the element has them. Nothing here turns them off, so
// AddElement resets both beforehand.
void SetLook(ObjectRecord& record, TextRecord& text, const TemplateElement& element)
{
    record.brush.kind = static_cast<int32_t>(element.brush);
    record.brush.color1 = element.color1;
    record.brush.color2 = element.color2;
    record.brush.angle = element.gradientAngle;
    record.brush.cycles = 1.0f;
    if (element.shadow) {
        record.shadowOn = 1;
        record.shadowColor = ShadowColor;
        record.shadowOffsetX = ShadowOffset;
        record.shadowOffsetY = ShadowOffset;
        record.shadowRadius = ShadowRadius;
    }
    // The top byte is the alpha: 0xFF0D2A5C gives 0xFF and turns the outline on, while 0 leaves it
    // off.
    if (element.outlineColor >> 24) {
        text.outlineOn = 1;
        text.outlineColor = element.outlineColor;
        text.outlineWidth = element.outlineWidth;
    }
}

// A line of text wider than this share of the page is set smaller, so that
// every name stays clear of the page's edges.
constexpr float MaxWidthShare = 0.86f;

bool AddElement(ObjectList& objects, const TemplateElement& element, float pageWidth)
{
    auto* object = static_cast<TextObject*>(objects.CreateText());
    if (!object || !object->SetText(element.text))
        return false;
    // The defaults must come before the element's own values, or they would replace the face,
    // weight and look set below.
    object->SetDefaultFont();
    object->ResetOutline();
    object->ResetShadow();
    TextRecord& text = object->GetTextRecord();
    // Copies at most 31 characters and always ends the name with a zero, as the LOGFONT field
    // holds 32.
    lstrcpynA(text.font.lfFaceName, element.face, LF_FACESIZE);
    text.font.lfWeight = element.weight;
    SetLayout(text, element);
    ObjectRecord& record = object->Record();
    SetLook(record, text, element);
    if (!object->RebuildPaths(true, true, true) || !object->HasOutline())
        return false;
    const float width = object->GetFinalBounds().Width();
    if (element.kind != TextKind::Circular && width > pageWidth * MaxWidthShare) {
        text.SetParam(1, element.size * pageWidth * MaxWidthShare / width);
        if (!object->RebuildPaths(false, true, true))
            return false;
    }
    // A circular layout is built round the circle's centre; the object is
    // placed by the middle of its letters, which lie on the circle's top.
    const Vector2 offset = element.kind == TextKind::Circular ? object->GetWarpedBounds().Center() : Vector2(0.0f, 0.0f);
    // With a ring at y 300 whose letters' bounds centre on (0, -20), the record gets y 280, which
    // keeps the circle itself centred on 300.
    record.centerX = element.centerX + offset.x;
    record.centerY = element.centerY + offset.y;
    // The fields were changed directly through references to the records, so the object has to be
    // told before it is prepared for saving and drawing.
    object->MarkAllDirty();
    return object->PrepareIfNeeded();
}

bool BuildDocument(const TemplateDesign& design, CanvasPage& page, ObjectList& objects)
{
    PageRecord& record = page.Record();
    record.width = design.width;
    record.height = design.height;
    // A COLORREF keeps red in its lowest byte, ARGB in bits 16 to 23, so the channels are swapped
    // and full alpha added: 0x0000FF becomes 0xFFFF0000. The canvas settings below take the
    // COLORREF as it is.
    record.backgroundColor = 0xFF000000u | (GetRValue(design.background) << 16) |
                             (GetGValue(design.background) << 8) | GetBValue(design.background);
    record.canvasSettings = CanvasSettings::Defaults();
    record.canvasSettings.width = design.width;
    record.canvasSettings.height = design.height;
    record.canvasSettings.color = design.background;
    for (int i = 0; i < design.elementCount; ++i)
        if (!AddElement(objects, design.elements[i], static_cast<float>(design.width)))
            return false;
    objects.AssignDefaultNames(0, objects.GetCount(), true);
    return true;
}

// The rendered logo shrunk smoothly to fit a square thumbnail and centred
// on white.
std::unique_ptr<Gdiplus::Bitmap> MakeThumbnail(Gdiplus::Bitmap& logo)
{
    const unsigned width = logo.GetWidth();
    const unsigned height = logo.GetHeight();
    const unsigned side = ThumbnailSide;
    // The longer side fills the square and the other keeps the proportion, rounded down: 600 by
    // 400 gives 130 by 86. The minimum of 1 keeps a very thin page from losing its short side
    // altogether.
    const unsigned fitWidth = width >= height ? side : std::max(1u, width * side / height);
    const unsigned fitHeight = width >= height ? std::max(1u, height * side / width) : side;
    const size_t sourceStride = Dib24Stride(width);
    std::vector<BYTE> source(sourceStride * height);
    Gdiplus::BitmapData data{};
    data.Width = width;
    data.Height = height;
    data.Stride = static_cast<INT>(sourceStride);
    data.PixelFormat = PixelFormat24bppRGB;
    data.Scan0 = source.data();
    Gdiplus::Rect whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    // With a user input buffer GDI+ converts the pixels into source, so they remain readable after
    // UnlockBits.
    if (logo.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat24bppRGB,
                      &data) != Gdiplus::Ok)
        return nullptr;
    logo.UnlockBits(&data);
    const size_t fitStride = Dib24Stride(fitWidth);
    std::vector<BYTE> fitted(fitStride * fitHeight);
    if (!ResamplePixels(source.data(), width, height, fitted.data(), fitWidth, fitHeight))
        return nullptr;

    const size_t thumbnailStride = Dib24Stride(side);
    std::vector<BYTE> pixels(thumbnailStride * side, ThumbnailGround);
    // For the 86 rows of a 600 by 400 page, top is 22. An odd remainder leaves the extra row or
    // column at the bottom or right.
    const unsigned left = (side - fitWidth) / 2;
    const unsigned top = (side - fitHeight) / 2;
    // Copied row by row, since a narrower picture has a shorter stride than the thumbnail.
    for (unsigned y = 0; y < fitHeight; ++y)
        std::memcpy(&pixels[(top + y) * thumbnailStride + left * 3], &fitted[y * fitStride], fitWidth * 3);
    auto thumbnail = std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(side), static_cast<INT>(side),
                                                       PixelFormat24bppRGB);
    Gdiplus::Rect all(0, 0, static_cast<INT>(side), static_cast<INT>(side));
    Gdiplus::BitmapData target{};
    target.Width = side;
    target.Height = side;
    target.Stride = static_cast<INT>(thumbnailStride);
    target.PixelFormat = PixelFormat24bppRGB;
    target.Scan0 = pixels.data();
    if (thumbnail->GetLastStatus() != Gdiplus::Ok ||
        thumbnail->LockBits(&all, Gdiplus::ImageLockModeWrite | Gdiplus::ImageLockModeUserInputBuf,
                            PixelFormat24bppRGB, &target) != Gdiplus::Ok)
        return nullptr;
    // In write mode the pixels are taken over from the buffer here, so pixels must live until this
    // call but not beyond it.
    thumbnail->UnlockBits(&target);
    return thumbnail;
}

bool SaveJpeg(Gdiplus::Bitmap& bitmap, const std::wstring& path)
{
    CLSID jpeg;
    if (GetEncoderClsid(L"image/jpeg", &jpeg) < 0)
        return false;
    // The encoder parameter holds only the address of this value, so it must be a 32-bit ULONG
    // that lives until Save returns.
    ULONG quality = ThumbnailQuality;
    Gdiplus::EncoderParameters parameters{};
    parameters.Count = 1;
    parameters.Parameter[0].Guid = Gdiplus::EncoderQuality;
    parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    parameters.Parameter[0].NumberOfValues = 1;
    parameters.Parameter[0].Value = &quality;
    return bitmap.Save(path.c_str(), &jpeg, &parameters) == Gdiplus::Ok;
}

// Length -1 converts the closing zero too, so wide is a complete string. A name too long for the
// buffer yields an empty string.
std::wstring Widen(const char* text)
{
    wchar_t wide[MAX_PATH];
    return MultiByteToWideChar(CP_ACP, 0, text, -1, wide, MAX_PATH) ? std::wstring(wide) : std::wstring();
}

} // namespace

bool WriteTemplate(const TemplateDesign& design, const std::wstring& folder, std::string& reason)
{
    CanvasPage page;
    ObjectList objects;
    if (!BuildDocument(design, page, objects)) {
        reason = "an element cannot be laid out";
        return false;
    }
    const std::wstring base = folder + Widen(design.name);
    if (!SaveDocument((base + L".vtt").c_str(), page, objects, false, reason))
        return false;
    const std::unique_ptr<Gdiplus::Bitmap> logo = RenderDocument(page, objects, true, 100.0f);
    const std::unique_ptr<Gdiplus::Bitmap> thumbnail = logo ? MakeThumbnail(*logo) : nullptr;
    if (!thumbnail || !SaveJpeg(*thumbnail, base + L".jpg")) {
        reason = "the thumbnail cannot be made";
        return false;
    }
    return true;
}
