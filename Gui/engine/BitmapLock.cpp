/*
 * Locks a bitmap as 32-bit ARGB on construction, shows its bytes as a PixelBuffer and unlocks it
 * once, in Unlock or the destructor.
 */
#include "BitmapLock.h"

BitmapLock::BitmapLock(Gdiplus::Bitmap* bitmap, Access access) : bitmap_(bitmap)
{
    if (!bitmap_)
        return;
    Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap_->GetWidth()), static_cast<INT>(bitmap_->GetHeight()));
    UINT mode = Gdiplus::ImageLockModeRead;
    if (access == Access::ReadWrite)
        mode |= Gdiplus::ImageLockModeWrite;
    if (bitmap_->LockBits(&whole, mode, PixelFormat32bppARGB, &data_) != Gdiplus::Ok)
        return;
    locked_ = true;
    pixels_.bits = static_cast<std::uint8_t*>(data_.Scan0);
    pixels_.width = static_cast<int>(data_.Width);
    pixels_.height = static_cast<int>(data_.Height);
    pixels_.stride = data_.Stride;
}

BitmapLock::~BitmapLock()
{
    Unlock();
}

bool BitmapLock::Unlock()
{
    if (!locked_)
        return false;
    // Cleared before UnlockBits, so that the destructor does not unlock again even when GDI+
    // reports an error.
    locked_ = false;
    pixels_ = PixelBuffer();
    return bitmap_->UnlockBits(&data_) == Gdiplus::Ok;
}
