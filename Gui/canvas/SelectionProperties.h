#pragma once
#include <windows.h>

#include <cstdint>

#include "TextRecord.h"

// What the side bar's pages write into selectionProperties before sending a
// change through the canvas command channel; the canvas applies it to the
// selection. 101, 111 and 129 have no sender.
enum class PropertyCode : int32_t {
    Opacity = 100,
    Rotation = 102,
    FlipHorizontal = 103,
    FlipVertical = 104,
    Font = 105,
    Text = 106,
    CharSpacing = 107,
    CharAngle = 108,
    CircleRadius = 109,
    ConcaveAmount = 110,
    WaveFrequency = 112,
    WavePhase = 113,
    WaveAmplitude = 114,
    WaveVertical = 115,
    Contrast = 116,
    Brightness = 117,
    Saturation = 118,
    Hue = 119,
    RedChannel = 120,
    GreenChannel = 121,
    BlueChannel = 122,
    GradientFromColor = 123,
    GradientFromOpacity = 124,
    GradientToColor = 125,
    GradientToOpacity = 126,
    GradientAngle = 127,
    GradientCycles = 128,
    GradientRadial = 130,
    GradientGamma = 131,
    SolidColor = 132,
    SolidOpacity = 133,
    ImageBrushFile = 134,
    ImageBrushTiled = 135,
    ShadowColor = 136,
    ShadowOpacity = 137,
    ShadowOffsetX = 138,
    ShadowOffsetY = 139,
    ShadowRadius = 140,
    BlurRadius = 141,
    OutlineColor = 142,
    OutlineOpacity = 143,
    OutlineSize = 144,
    Mean3x3Filter = 145,
    Sharp3x3Filter = 146,
    Emboss3x3Filter = 147,
    Edge3x3Filter = 148,
    InvertFilter = 149,
    GrayScaleFilter = 150,
    SphereFilter = 151,
    PluginEffect = 152,
    ConcaveSide = 153,
    GradientMode = 154,
    SolidMode = 155,
    ImageBrushMode = 156,
    ResetObject = 157,
    ResetAdjustment = 158,
    ResetSolid = 159,
    ResetGradient = 160,
    ResetImageBrush = 161,
    ResetShadow = 162,
    ResetBlur = 163,
    ResetOutline = 164,
    ResetFilters = 165,
    ResetPlugins = 166,
    ToggleHidden = 167,
    ToggleLocked = 168,
    SelectOnly = 169,
    LockAll = 170,
    ShowAll = 171,
    SelectAll = 172,
    ToggleSelected = 173,
};

// What the side bar shows for the selection; not the numbering of TextKind.
enum class SelectionKind : int32_t {
    Image = 0,
    SimpleText = 1,
    ProjectiveText = 2,
    CircularText = 3,
    ConcaveText = 4,
    WaveText = 5,
    Shape = 6,
    Group = 7,
    Canvas = 8,
    MultiSelection = 9,
};

// The values of the selection's top-most object as the pages show them.
struct SelectionProperties {
    // Object
    int32_t opacity;
    int32_t spare101;
    int32_t rotation;
    int32_t flipHorizontal;
    int32_t flipVertical;
    LOGFONTA font;
    // As ANSI text, the longest text an object carries (a double-byte code
    // page may need two bytes for each UTF-16 unit) and its terminator.
    char text[TextRecord::TextLength * 2];
    int32_t charSpacing;
    int32_t charAngle;
    int32_t circleRadius;
    int32_t concaveAmount;
    int32_t spare111;
    int32_t concaveSide;
    int32_t waveFrequency;
    int32_t wavePhase;
    int32_t waveAmplitude;
    int32_t waveVertical;
    // Colour
    int32_t contrast;
    int32_t brightness;
    int32_t saturation;
    int32_t hue;
    int32_t red;
    int32_t green;
    int32_t blue;
    COLORREF gradientFromColor;
    int32_t gradientFromOpacity;
    COLORREF gradientToColor;
    int32_t gradientToOpacity;
    int32_t gradientAngle;
    int32_t gradientCycles;
    int32_t spare129;
    int32_t gradientRadial;
    int32_t gradientGamma;
    int32_t gradientMode;
    COLORREF solidColor;
    int32_t solidOpacity;
    int32_t solidMode;
    char imageBrushPath[MAX_PATH];
    int32_t imageBrushTiled;
    int32_t imageBrushMode;
    // Effects
    COLORREF shadowColor;
    int32_t shadowOpacity;
    int32_t shadowOffsetX;
    int32_t shadowOffsetY;
    int32_t shadowRadius;
    int32_t blurRadius;
    COLORREF outlineColor;
    int32_t outlineOpacity;
    int32_t outlineSize;
    int32_t meanFilter;
    int32_t sharpFilter;
    int32_t embossFilter;
    int32_t edgeFilter;
    int32_t invertFilter;
    int32_t grayScaleFilter;
    int32_t sphereFilter;
    // Plug-ins
    char pluginFileName[MAX_PATH];
};

// Which edit and zoom commands are enabled, in the order of their command
// numbers: 1007 to 1027, then 1100 to 1103. Non-zero means enabled.
struct CommandState {
    static constexpr int32_t Count = 25;
    int32_t flags[Count];
};

// The Color page's rows.
struct ColorPageMode {
    static constexpr int32_t AfterReset = -1;
    static constexpr int32_t Keep = 0;
    static constexpr int32_t Gradient = 1;
    static constexpr int32_t Solid = 2;
    static constexpr int32_t ImageBrush = 3;
    static constexpr int32_t Adjustment = 4;
};

extern SelectionProperties selectionProperties;
// While non-zero a property code only records an undo step.
extern int32_t snapshotOnly;
// The kind last announced, kept by the side bar.
extern SelectionKind selectionKind;
extern int32_t colorPageMode;
extern int32_t pendingColorPageMode;
extern CommandState commandState;

// Zeroes the record, puts the default font in it and enables every command.
void ResetSelectionProperties();
