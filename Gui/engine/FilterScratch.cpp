/*
 * Hands out references to per-thread buffers, each constructed on a thread's first call and shared
 * by its later callers.
 */
#include "FilterScratch.h"

namespace FilterScratch {

FilterBuffer<std::uint8_t>& PictureCopy()
{
    thread_local FilterBuffer<std::uint8_t> buffer;
    return buffer;
}

FilterBuffer<float>& BlurSums()
{
    thread_local FilterBuffer<float> buffer;
    return buffer;
}

} // namespace FilterScratch
