#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

#include "ImageRecord.h"
#include "PictureFile.h"
#include "PictureObject.h"

// An object that shows a picture file: a library object, a picture of the
// user's, or a picture embedded in a document (then a temporary file). The
// picture is loaded by the first rendering and kept until the object is read
// again, assigned or deleted.
class ImageObject : public PictureObject {
public:
    ImageObject();

    bool NeedsPrepare() const override;
    bool NeedsRebuild() const override;
    int64_t HeldPixels() const override;
    bool Assign(const GraphicObject& other) override;
    std::unique_ptr<GraphicObject> Clone() const override;

    // Loads the picture from path (a JPEG, PNG, GIF, BMP or TIFF file within
    // the picture limits) and makes it the record's path; the picture must be
    // rendered again.
    bool LoadImage(const wchar_t* path);
    void ReleaseImage();
    Gdiplus::Bitmap* GetImage() const { return picture_.Bitmap(); }

    ImageRecord& GetImageRecord() { return image_; }
    const ImageRecord& GetImageRecord() const { return image_; }

protected:
    bool RenderBase() override;
    // A positive embeddedImageSize brings the picture along; otherwise it is
    // found in the objects library by category folder and file name, which
    // must name a file inside that library.
    bool ReadPart(ByteSource& source) override;
    bool WritePart(ByteSink& sink, bool embed) const override;

private:
    PictureFile picture_;
    ImageRecord image_;
};
