#include "AdjustmentMatrix.h"

namespace {

// The colour space in which the adjustments are worked, and its way back;
// their product is the identity within 0.014.
const ColorMatrix forward = {{
    {0.5f, 0.3086f, -0.1681f, 0.0f, 0.0f},
    {-0.4407f, 0.6094f, -0.3391f, 0.0f, 0.0f},
    {-0.0593f, 0.082f, 0.5f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    {0.5f, 0.0f, 0.5f, 0.0f, 1.0f},
}};

const ColorMatrix back = {{
    {1.383f, -0.7002f, 0.0f, 0.0f, 0.0f},
    {1.0f, 1.0f, 1.0f, 0.0f, 0.0f},
    {0.0f, -0.247f, 1.836f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    {-0.6914f, 0.4736f, -0.918f, 0.0f, 1.0f},
}};

// 1 / 255 as the float the multipliers have always used.
constexpr float byteScale = 0.003921569f;

float Channel(uint32_t argb, int shift)
{
    return static_cast<float>((argb >> shift) & 0xFFu) * byteScale;
}

} // namespace

ColorMatrix BuildAdjustmentMatrix(const ObjectRecord& record)
{
    ColorMatrix m;
    ColorMatrixCopy(m, back);
    ColorMatrixScaleUniform(m, record.contrast);
    ColorMatrixTranslateUniform(m, record.brightness);
    ColorMatrixSaturate(m, record.saturation);
    ColorMatrixRotateHue(m, record.hue);
    ColorMatrixTint(m, record.tintAngle, record.tintAmount);
    ColorMatrixCombine(m, forward, true);
    const uint32_t modulate = record.modulateColor;
    ColorMatrixScale(m, Channel(modulate, 16), Channel(modulate, 8), Channel(modulate, 0), Channel(modulate, 24),
                     false);
    return m;
}
