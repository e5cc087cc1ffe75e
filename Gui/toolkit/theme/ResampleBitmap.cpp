/*
 * Resizes bitmaps by weighting each pixel with the area it covers on the other grid.
 * ResampleBitmap copies the source into 24-bit rows, has ResamplePixels fill the target rows, and
 * writes them into a new bitmap. Shrink spreads each source pixel over up to four target pixels,
 * while Enlarge gathers each target pixel from up to four source pixels. Both step through weight
 * tables built by ComputeWeights, one per axis.
 */
#include "ResampleBitmap.h"

#include "ClientDC.h"
#include "GdiObject.h"
#include "GdiUtilities.h"

#include <cstdint>
#include <memory>
#include <new>

namespace {

// A column weight times a row weight is at most 4096 * 4096, which is 2 to the 24th. Times a
// colour value of 255 that still fits in 32 bits, and shifting right by 24 gives the value back.
constexpr uint32_t WholePixel = 4096;
// Weights multiply twice: the sum of a whole pixel sits in the top byte.
constexpr int ResultShift = 24;

// Walks count cells, each moving the position d on by other units, with a boundary at every count
// units; other must not exceed count. Shrinking 3 to 2 (count 3, other 2, divisor 3, whole 2730)
// gives {2730, 0}, {1365, 1365}, {2730, ClosesBoundary}. Enlarging 2 to 3 (divisor 2, whole 4096)
// gives {4096, 0}, {2048, 2048}, {4096, ClosesBoundary}, so the middle pixel is half of each
// neighbour.
std::vector<ResampleWeight> ComputeWeights(unsigned count, unsigned other, unsigned divisor, int whole)
{
    std::vector<ResampleWeight> weights;
    weights.reserve(count);
    unsigned d = 0;
    for (unsigned cell = 0; cell < count; ++cell) {
        const unsigned e = d + other;
        if (e > count) {
            weights.push_back({static_cast<int>(((count - d) * WholePixel) / divisor),
                               static_cast<int>(((e - count) * WholePixel) / divisor)});
            d = e - count;
        } else if (e == count) {
            // The last cell lands here every time, because count steps of other units make a
            // multiple of count. It therefore never straddles, and the passes do not reach past
            // the last pixel or row.
            weights.push_back({whole, ResampleWeight::ClosesBoundary});
            d = 0;
        } else {
            weights.push_back({whole, 0});
            d = e;
        }
    }
    return weights;
}

uint32_t Part(int weightX, int weightY, BYTE value)
{
    return static_cast<uint32_t>(weightX) * static_cast<uint32_t>(weightY) * value;
}

// Adds every source row into current, and the part that crosses a row boundary into next. Both
// must be zeroed on entry and hold three values per target pixel. Divisions in the weights round
// down, so the shares of one target pixel never add up to more than a whole one and the sums
// cannot overflow.
void Shrink(const BYTE* source, unsigned sourceWidth, unsigned sourceHeight, BYTE* target, unsigned targetWidth,
            unsigned targetHeight, uint32_t* current, uint32_t* next)
{
    const std::vector<ResampleWeight> columns = ComputeShrinkWeights(sourceWidth, targetWidth);
    const std::vector<ResampleWeight> rows = ComputeShrinkWeights(sourceHeight, targetHeight);
    const std::size_t sourceStride = Dib24Stride(sourceWidth);
    const std::size_t targetStride = Dib24Stride(targetWidth);
    const std::size_t rowValues = std::size_t{3} * targetWidth;
    unsigned targetRow = 0;
    for (unsigned y = 0; y < sourceHeight && targetRow < targetHeight; ++y) {
        const int wy1 = rows[y].first;
        const int wy2 = rows[y].second;
        const BYTE* in = source + y * sourceStride;
        std::size_t at = 0;  // first value of the current target pixel
        for (unsigned x = 0; x < sourceWidth; ++x, in += 3) {
            const int wx1 = columns[x].first;
            const int wx2 = columns[x].second;
            for (int c = 0; c < 3; ++c) {
                current[at + c] += Part(wx1, wy1, in[c]);
                if (wx2 > 0)
                    current[at + 3 + c] += Part(wx2, wy1, in[c]);
                if (wy2 > 0) {
                    next[at + c] += Part(wx1, wy2, in[c]);
                    if (wx2 > 0)
                        next[at + 3 + c] += Part(wx2, wy2, in[c]);
                }
            }
            // Advances both when the pixel straddled a boundary and when it ended on one; only the
            // first case, tested above with > 0, also gave a share to the next pixel.
            if (wx2 != 0)
                at += 3;
        }
        if (wy2 != 0) {
            BYTE* out = target + targetRow * targetStride;
            for (std::size_t i = 0; i < rowValues; ++i) {
                out[i] = static_cast<BYTE>(current[i] >> ResultShift);
                current[i] = 0;
            }
            // next already holds the first share of the following target row and becomes current;
            // the row just cleared takes its place.
            std::swap(current, next);
            ++targetRow;
        }
    }
}

// Needs no accumulators, since each target pixel is complete after reading at most two columns of
// two source rows.
void Enlarge(const BYTE* source, unsigned sourceWidth, unsigned sourceHeight, BYTE* target, unsigned targetWidth,
             unsigned targetHeight)
{
    const std::vector<ResampleWeight> columns = ComputeEnlargeWeights(sourceWidth, targetWidth);
    const std::vector<ResampleWeight> rows = ComputeEnlargeWeights(sourceHeight, targetHeight);
    const std::size_t sourceStride = Dib24Stride(sourceWidth);
    const std::size_t targetStride = Dib24Stride(targetWidth);
    unsigned sourceRow = 0;
    for (unsigned y = 0; y < targetHeight && sourceRow < sourceHeight; ++y) {
        const int wy1 = rows[y].first;
        const int wy2 = rows[y].second;
        const BYTE* row = source + sourceRow * sourceStride;
        BYTE* out = target + y * targetStride;
        std::size_t at = 0;  // first value of the current source pixel
        for (unsigned x = 0; x < targetWidth; ++x, out += 3) {
            const int wx1 = columns[x].first;
            const int wx2 = columns[x].second;
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = Part(wx1, wy1, row[at + c]);
                if (wx2 > 0)
                    sum += Part(wx2, wy1, row[at + 3 + c]);
                if (wy2 > 0) {
                    // The row below is read only when the target row straddles a boundary, which
                    // the last one does not, so the read stays inside the source.
                    sum += Part(wx1, wy2, row[sourceStride + at + c]);
                    if (wx2 > 0)
                        sum += Part(wx2, wy2, row[sourceStride + at + 3 + c]);
                }
                out[c] = static_cast<BYTE>(sum >> ResultShift);
            }
            if (wx2 != 0)
                at += 3;
        }
        if (wy2 != 0)
            ++sourceRow;
    }
}

bool Refused(unsigned sourceWidth, unsigned sourceHeight, unsigned targetWidth, unsigned targetHeight)
{
    if (!sourceWidth || !sourceHeight || !targetWidth || !targetHeight)
        return true;
    // An unchanged side is compatible with either direction: 10 x 10 to 10 x 20 is accepted, 10 x
    // 10 to 5 x 20 is not.
    return (targetWidth < sourceWidth && targetHeight > sourceHeight) ||
           (targetWidth > sourceWidth && targetHeight < sourceHeight);
}

// A DIB whose bytes a DWORD cannot count (nor a 32-bit size) is refused.
bool FitsDib(unsigned width, unsigned height)
{
    return static_cast<uint64_t>(Dib24Stride(width)) * height <= 0x7FFFFFFF;
}

// A positive height means bottom-up rows. Source and target both use this header, so their row
// order agrees and the passes need no flipping.
BITMAPINFO Dib24Info(unsigned width, unsigned height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(Dib24Stride(width) * height);
    return info;
}

} // namespace

std::vector<ResampleWeight> ComputeShrinkWeights(unsigned sourceLength, unsigned targetLength)
{
    if (!sourceLength)
        return {};
    return ComputeWeights(sourceLength, targetLength, sourceLength,
                          static_cast<int>((targetLength * WholePixel) / sourceLength));
}

std::vector<ResampleWeight> ComputeEnlargeWeights(unsigned sourceLength, unsigned targetLength)
{
    if (!sourceLength)
        return {};
    return ComputeWeights(targetLength, sourceLength, sourceLength, static_cast<int>(WholePixel));
}

std::size_t Dib24Stride(unsigned width)
{
    return (std::size_t{3} * width + 3) & ~std::size_t{3};
}

bool ResamplePixels(const BYTE* source, unsigned sourceWidth, unsigned sourceHeight, BYTE* target,
                    unsigned targetWidth, unsigned targetHeight)
{
    if (!source || !target || Refused(sourceWidth, sourceHeight, targetWidth, targetHeight))
        return false;
    // Mixed directions are gone by now, so one larger side is enough to choose Enlarge. Equal
    // sizes go to Shrink, where every weight is 4096 and the pixels come out unchanged.
    if (targetWidth > sourceWidth || targetHeight > sourceHeight) {
        Enlarge(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
        return true;
    }
    // Two accumulator rows: the target row being filled and the next one.
    const std::size_t rowValues = std::size_t{3} * targetWidth;
    // The trailing parentheses zero the array, which Shrink relies on because it only adds to the
    // sums.
    std::unique_ptr<uint32_t[]> accumulators(new (std::nothrow) uint32_t[2 * rowValues]());
    if (!accumulators)
        return false;
    Shrink(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, accumulators.get(),
           accumulators.get() + rowValues);
    return true;
}

HBITMAP ResampleBitmap(HBITMAP source, unsigned width, unsigned height)
{
    // Only the low 16 bits count: 65536 becomes 0 and is then refused as an empty size.
    width &= 0xFFFF;
    height &= 0xFFFF;
    const SIZE size = BitmapSize(source);
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    const auto sourceWidth = static_cast<unsigned>(size.cx);
    const auto sourceHeight = static_cast<unsigned>(size.cy);
    if (Refused(sourceWidth, sourceHeight, width, height) || !FitsDib(sourceWidth, sourceHeight) ||
        !FitsDib(width, height))
        return nullptr;
    ClientDC screen(nullptr);
    if (!screen)
        return nullptr;
    BITMAPINFO sourceInfo = Dib24Info(sourceWidth, sourceHeight);
    std::unique_ptr<BYTE[]> sourceBits(new (std::nothrow) BYTE[sourceInfo.bmiHeader.biSizeImage]);
    BITMAPINFO targetInfo = Dib24Info(width, height);
    std::unique_ptr<BYTE[]> targetBits(new (std::nothrow) BYTE[targetInfo.bmiHeader.biSizeImage]());
    // GetDIBits converts a source of another depth to 24 bits. The source must not be selected
    // into a DC at this time, and anything short of all its rows counts as failure.
    if (!sourceBits || !targetBits ||
        GetDIBits(screen.Get(), source, 0, sourceHeight, sourceBits.get(), &sourceInfo, DIB_RGB_COLORS) !=
            static_cast<int>(sourceHeight))
        return nullptr;
    if (!ResamplePixels(sourceBits.get(), sourceWidth, sourceHeight, targetBits.get(), width, height))
        return nullptr;
    GdiBitmap result(CreateCompatibleBitmap(screen.Get(), static_cast<int>(width), static_cast<int>(height)));
    if (!result || SetDIBits(screen.Get(), result.Get(), 0, height, targetBits.get(), &targetInfo, DIB_RGB_COLORS) !=
                       static_cast<int>(height))
        return nullptr;
    // Detach hands the bitmap to the caller; on the failure return above, result still owns it.
    return result.Detach();
}
