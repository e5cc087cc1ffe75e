/*
 * Carries settings between the selected canvas objects and the shared block selectionProperties.
 * FillSelectionProperties loads the block from the topmost selected object, and
 * BroadcastSelectionKind then announces the kind of selection to the settings bar. In the other
 * direction ApplyProperty takes a property code and writes the block's values into the object
 * records, mostly through ChangeSelected, which also marks what has to be rebuilt. The same call
 * with snapshotOnly set records undo state instead, so it has to come before the change. Reset
 * works from a table of rules and pushes its own undo step.
 */
#include "CanvasView.h"

#include "CanvasZoom.h"
#include "EffectId.h"
#include "Geometry.h"
#include "GestureMath.h"
#include "GraphicObject.h"
#include "PaintGuard.h"
#include "PropertyValues.h"
#include "TextKind.h"
#include "TextObject.h"

namespace {

// ApplyProperty answers 0 to a code outside this range; both ends belong to it.
constexpr int32_t FirstPropertyCode = 100;
constexpr int32_t LastPropertyCode = 156;
// Codes with no sender: they change nothing and record nothing.
constexpr int32_t SpareCodes[] = {101, 111, 129};

constexpr int32_t DegreesPerTurn = 360;
// Serves both as the clamp limit of a percentage and as the scale between a factor and its
// percentage.
constexpr int32_t PercentLimit = 100;
constexpr float Hundredth = 0.01f;
// The pages count shadow and blur radii in quarter units: 10 on the page is 2.5 in the record.
// Reading multiplies by 4, and since a quarter is exact in a float the value comes back unchanged.
constexpr float Quarter = 0.25f;

// Where the effect records and text layout slots keep the values the pages
// show.
constexpr int32_t BlurRadiusOffset = EffectRecord::HeaderSize;
constexpr int32_t BlurSmoothAlphaOffset = EffectRecord::HeaderSize + 4;
constexpr int32_t CircleRadiusSlot = 0;
constexpr int32_t AmountSlot = 2;  // concave amount, wave cycles
// One slot with two representations: a float for a wave, an integer for a concave text. Reader and
// writer must agree on the text kind before they touch it.
constexpr int32_t PhaseSlot = 3;   // wave phase, concave side (int32)
constexpr int32_t AmplitudeSlot = 4;
constexpr int32_t VerticalSlot = 5;
// Sides 0 both edges, 1 the top, 2 the bottom.
constexpr int32_t LastConcaveSide = 2;

int32_t CodeValue(PropertyCode code)
{
    return static_cast<int32_t>(code);
}

bool IsSpareCode(PropertyCode code)
{
    for (const int32_t spare : SpareCodes) {
        if (CodeValue(code) == spare)
            return true;
    }
    return false;
}

// The Color page's row for a freshly inserted object.
int32_t InsertedColorPageMode(const GraphicObject& object)
{
    return object.GetType() == ObjectType::Text ? ColorPageMode::Solid : ColorPageMode::Adjustment;
}

// The side bar's kind of one selected object; Canvas for a text kind the
// side bar has no page for.
SelectionKind KindOf(const GraphicObject& object)
{
    // Images and groups are settled by their type alone; a text leaves the switch for the finer
    // tests below.
    switch (object.GetType()) {
    case ObjectType::Image: return SelectionKind::Image;
    case ObjectType::Group: return SelectionKind::Group;
    case ObjectType::Text: break;
    default: return SelectionKind::Canvas;
    }
    const auto* text = dynamic_cast<const TextObject*>(&object);
    if (!text)
        return SelectionKind::Canvas;
    // Asked before the kind, because a shape is a TextObject too and its text record would
    // otherwise have it announced as one of the text kinds.
    if (text->IsShape())
        return SelectionKind::Shape;
    switch (text->GetTextRecord().GetKind()) {
    case TextKind::Simple: return SelectionKind::SimpleText;
    case TextKind::Projective: return SelectionKind::ProjectiveText;
    case TextKind::Circular: return SelectionKind::CircularText;
    case TextKind::Wave: return SelectionKind::WaveText;
    case TextKind::Concave: return SelectionKind::ConcaveText;
    default: return SelectionKind::Canvas;
    }
}

// Both gradient kinds share one row, and the radial flag tells them apart on the page. A kind not
// listed gives Keep, which FillBrushValues stores in colorPageMode like any other answer.
int32_t ColorPageModeOf(BrushKind kind)
{
    switch (kind) {
    case BrushKind::None: return ColorPageMode::Adjustment;
    case BrushKind::Solid: return ColorPageMode::Solid;
    case BrushKind::Image: return ColorPageMode::ImageBrush;
    case BrushKind::LinearGradient:
    case BrushKind::RadialGradient: return ColorPageMode::Gradient;
    default: return ColorPageMode::Keep;
    }
}

// The page's "Colorize" (0) is the record's mode 1.
int32_t PageModeOf(uint8_t recordMode)
{
    return recordMode == 0 ? 1 : 0;
}

// Undoes PageModeOf for 0 and 1. Any other page value counts as 0, so a page mode of 7 is stored
// as 1 and reads back as 0.
uint8_t RecordModeOf(int32_t pageMode)
{
    return pageMode != 1 ? 1 : 0;
}

// Degrees brought into 0..359.
int32_t NormalizedDegrees(int32_t degrees)
{
    // The remainder takes the sign of the dividend, so negative angles need one more turn: -90
    // leaves -90 and becomes 270, while 725 leaves 5.
    const int32_t rest = degrees % DegreesPerTurn;
    return rest < 0 ? rest + DegreesPerTurn : rest;
}

// A percentage of the Color page as the record's factor about 1 (contrast,
// saturation) or about 0 (brightness).
float FactorOfPercent(int32_t percent, int32_t base)
{
    // The clamp comes before the base is added, so the limit applies to the page's percentage.
    // With base 100, 50 gives 1.5 and -250 gives 0; with base 0, -30 gives -0.3.
    return static_cast<float>(ClampInt(percent, -PercentLimit, PercentLimit) + base) * Hundredth;
}

int32_t PercentOfFactor(float factor, float base)
{
    // Rounding is needed because most hundredths are not exact in a float: a contrast of 1.15
    // gives slightly less than 15 here, and truncation would show 14.
    return RoundToInt((factor - base) * PercentLimit);
}

// Replaces one byte of the modulate colour and leaves the other three as they are. The shifts used
// are 24 for opacity, 16 for red, 8 for green and 0 for blue.
void SetModulateByte(GraphicObject& object, int32_t shift, int32_t value)
{
    ObjectRecord& record = object.Record();
    // Unsigned, so that shifting by 24 into the top bit is well defined. A shift of 8 gives
    // 0xFF00.
    const uint32_t mask = 0xFFu << shift;
    // Without the clamp a value above 255 would spill into the neighbouring channel, and a
    // negative one would set bits far above its own byte.
    record.modulateColor =
        (record.modulateColor & ~mask) | static_cast<uint32_t>(ClampInt(value, 0, 255)) << shift;
}

// Null stands for both no object and an object that is no text, so callers need a single test.
TextObject* AsText(GraphicObject* object)
{
    return object ? dynamic_cast<TextObject*>(object) : nullptr;
}

// ---- Changes of every selected object

bool ChangeOpacity(GraphicObject& object, PropertyCode)
{
    SetModulateByte(object, 24, selectionProperties.opacity);
    return true;
}

// A code other than FlipHorizontal writes the vertical flag; ApplyPropertyValue passes just the
// two flip codes.
bool ChangeFlip(GraphicObject& object, PropertyCode code)
{
    ObjectRecord& record = object.Record();
    if (code == PropertyCode::FlipHorizontal)
        record.flipHorizontal = selectionProperties.flipHorizontal != 0 ? 1 : 0;
    else
        record.flipVertical = selectionProperties.flipVertical != 0 ? 1 : 0;
    return true;
}

// Writes the one field the code names. The block holds the values of a single object, so copying
// the whole group would flatten the differences between several selected objects.
bool ChangeAdjustment(GraphicObject& object, PropertyCode code)
{
    ObjectRecord& record = object.Record();
    const SelectionProperties& values = selectionProperties;
    switch (code) {
    case PropertyCode::Contrast: record.contrast = FactorOfPercent(values.contrast, PercentLimit); break;
    case PropertyCode::Brightness: record.brightness = FactorOfPercent(values.brightness, 0); break;
    case PropertyCode::Saturation: record.saturation = FactorOfPercent(values.saturation, PercentLimit); break;
    case PropertyCode::Hue: record.hue = static_cast<float>(values.hue); break;
    case PropertyCode::RedChannel: SetModulateByte(object, 16, values.red); break;
    case PropertyCode::GreenChannel: SetModulateByte(object, 8, values.green); break;
    case PropertyCode::BlueChannel: SetModulateByte(object, 0, values.blue); break;
    // False tells ChangeSelected that the object was left alone, so it is not marked.
    default: return false;
    }
    return true;
}

// Any gradient code writes the complete gradient, including the brush kind. Touching one control
// therefore turns a solid or image brush into a gradient, and several selected objects end up with
// the same one.
bool ChangeGradient(GraphicObject& object, PropertyCode)
{
    BrushRecord& brush = object.Record().brush;
    const SelectionProperties& values = selectionProperties;
    brush.color1 = ArgbFromColorRef(values.gradientFromOpacity, values.gradientFromColor);
    brush.color2 = ArgbFromColorRef(values.gradientToOpacity, values.gradientToColor);
    brush.angle = static_cast<float>(values.gradientAngle);
    // The page sends hundredths of a cycle: 50 is stored as 0.5.
    brush.cycles = static_cast<float>(values.gradientCycles) * Hundredth;
    brush.kind = static_cast<int32_t>(values.gradientRadial ? BrushKind::RadialGradient : BrushKind::LinearGradient);
    brush.gammaCorrection = values.gradientGamma != 0 ? 1 : 0;
    brush.mode = RecordModeOf(values.gradientMode);
    return true;
}

// The solid colour lives in color1, which is also the start colour of a gradient. Setting one
// replaces the other, while color2, angle and cycles stay in the record.
bool ChangeSolid(GraphicObject& object, PropertyCode)
{
    BrushRecord& brush = object.Record().brush;
    brush.color1 = ArgbFromColorRef(selectionProperties.solidOpacity, selectionProperties.solidColor);
    brush.kind = static_cast<int32_t>(BrushKind::Solid);
    brush.mode = RecordModeOf(selectionProperties.solidMode);
    return true;
}

// A path too long for the record is refused rather than cut into the name
// of another file.
bool ChangeImageBrush(GraphicObject& object, PropertyCode)
{
    // Converted into a local buffer first, so a refused path leaves the old brush complete: kind,
    // path and tiling are written after the conversion has succeeded.
    wchar_t path[BrushRecord::PathLength];
    if (!FieldToWide(selectionProperties.imageBrushPath, sizeof(selectionProperties.imageBrushPath), path,
                     BrushRecord::PathLength))
        return false;
    BrushRecord& brush = object.Record().brush;
    brush.kind = static_cast<int32_t>(BrushKind::Image);
    brush.SetImagePath(path);
    // The brush mode is not touched here and stays as the previous brush had it; the
    // ImageBrushMode code writes it.
    brush.tiled = selectionProperties.imageBrushTiled != 0 ? 1 : 0;
    return true;
}

bool ChangeImageBrushOptions(GraphicObject& object, PropertyCode)
{
    BrushRecord& brush = object.Record().brush;
    // The mode field is shared by the brush kinds, so without this test the image options would
    // alter the gradient or solid brush of another selected object.
    if (brush.GetKind() != BrushKind::Image)
        return false;
    brush.tiled = selectionProperties.imageBrushTiled != 0 ? 1 : 0;
    brush.mode = RecordModeOf(selectionProperties.imageBrushMode);
    return true;
}

bool ChangeShadow(GraphicObject& object, PropertyCode)
{
    ObjectRecord& record = object.Record();
    const SelectionProperties& values = selectionProperties;
    record.shadowRadius = static_cast<float>(values.shadowRadius) * Quarter;
    record.shadowOffsetX = static_cast<float>(values.shadowOffsetX);
    record.shadowOffsetY = static_cast<float>(values.shadowOffsetY);
    // An opacity of 0 switches the shadow off, but radius, offsets and colour are still stored.
    record.shadowOn = values.shadowOpacity > 0 ? 1 : 0;
    record.shadowColor = ArgbFromColorRef(values.shadowOpacity, values.shadowColor);
    // The answer decides whether ChangeSelected calls BuildShadow: a shadow just switched off
    // needs no building.
    return record.shadowOn != 0;
}

// Moving a shadow that is off turns it on.
bool ChangeShadowOffset(GraphicObject& object, PropertyCode)
{
    ObjectRecord& record = object.Record();
    record.shadowOffsetX = static_cast<float>(selectionProperties.shadowOffsetX);
    record.shadowOffsetY = static_cast<float>(selectionProperties.shadowOffsetY);
    // The new offsets are already stored at this point. False makes ChangeSelected skip
    // BuildShadow for a shadow that was on before the move.
    if (record.shadowOn)
        return false;
    record.shadowOn = 1;
    return true;
}

// A radius of 0 or less takes the blur away.
bool ChangeBlur(GraphicObject& object, PropertyCode)
{
    EffectList& effects = object.Effects();
    if (selectionProperties.blurRadius <= 0) {
        // True is answered even if there was no blur to remove, so the object is marked and
        // prepared in either case.
        effects.RemoveLast(EffectId::Blur);
        return true;
    }
    // The second argument is the extra size asked for; on null the object stays unmarked and its
    // blur values are not written.
    EffectRecord* blur = effects.FindOrCreate(EffectId::Blur, 0);
    if (!blur)
        return false;
    blur->SetByte(BlurSmoothAlphaOffset, 1);
    // A page radius of 6 is stored as 1.5; FillEffectValues multiplies by 4 to get the 6 back.
    blur->SetFloat(BlurRadiusOffset, static_cast<float>(selectionProperties.blurRadius) * Quarter);
    return true;
}

// Ties a property code to its effect and to the on/off field in selectionProperties. ChangeFilter
// writes by this table and FillEffectValues reads by it, so both directions stay in step. A new
// filter needs a row here and a case in ApplyPropertyValue.
struct FilterField {
    PropertyCode code;
    EffectId id;
    int32_t SelectionProperties::*flag;
};

const FilterField Filters[] = {
    {PropertyCode::Mean3x3Filter, EffectId::Mean3x3, &SelectionProperties::meanFilter},
    {PropertyCode::Sharp3x3Filter, EffectId::Sharp3x3, &SelectionProperties::sharpFilter},
    {PropertyCode::Emboss3x3Filter, EffectId::Emboss3x3, &SelectionProperties::embossFilter},
    {PropertyCode::Edge3x3Filter, EffectId::Edge3x3, &SelectionProperties::edgeFilter},
    {PropertyCode::InvertFilter, EffectId::Invert, &SelectionProperties::invertFilter},
    {PropertyCode::GrayScaleFilter, EffectId::GrayScale, &SelectionProperties::grayScaleFilter},
    {PropertyCode::SphereFilter, EffectId::Sphere, &SelectionProperties::sphereFilter},
};

bool ChangeFilter(GraphicObject& object, PropertyCode code)
{
    for (const FilterField& filter : Filters) {
        if (filter.code != code)
            continue;
        // The flag is picked through the member pointer of the row. Switching on fails if no
        // effect record can be had, and the object is then left unmarked.
        if (selectionProperties.*filter.flag)
            return object.Effects().FindOrCreate(filter.id, 0) != nullptr;
        object.Effects().RemoveLast(filter.id);
        return true;
    }
    return false;
}

// ---- Changes of the bottom-most text

// An empty text changes nothing, and so does one longer than the record
// holds: cutting it would lose its tail. A shape keeps its file's path where
// a text keeps its string, so it takes no text.
bool ChangeText(TextObject& text)
{
    if (text.IsShape())
        return false;
    wchar_t wide[TextRecord::TextLength];
    if (!FieldToWide(selectionProperties.text, sizeof(selectionProperties.text), wide, TextRecord::TextLength))
        return false;
    // The answer of SetText is passed on; on false ChangeBottomText returns without preparing the
    // text or reporting a document change.
    return text.SetText(wide);
}

void ChangeFont(TextObject& text)
{
    LOGFONTA font = selectionProperties.font;
    // The face name comes from a fixed array that may be filled to its last character. Ending it
    // here keeps later string reads inside the array, and working on a copy leaves the shared
    // block as it was.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    text.GetTextRecord().font = font;
}

// The layout a code belongs to; None for the codes every text has. The
// layouts share their parameter slots, so a code of another layout would
// write nonsense into them.
TextKind LayoutOf(PropertyCode code)
{
    switch (code) {
    case PropertyCode::CircleRadius: return TextKind::Circular;
    case PropertyCode::ConcaveAmount:
    case PropertyCode::ConcaveSide: return TextKind::Concave;
    case PropertyCode::WaveFrequency:
    case PropertyCode::WavePhase:
    case PropertyCode::WaveAmplitude:
    case PropertyCode::WaveVertical: return TextKind::Wave;
    default: return TextKind::None;
    }
}

// The layout codes: what they write and which cache they leave out of date.
DirtyFlag ChangeLayout(TextRecord& record, PropertyCode code)
{
    const SelectionProperties& values = selectionProperties;
    switch (code) {
    case PropertyCode::CharSpacing: record.spacing = values.charSpacing; return DirtyFlag::Text;
    case PropertyCode::CharAngle: record.characterAngle = static_cast<float>(values.charAngle); return DirtyFlag::Text;
    case PropertyCode::CircleRadius:
        record.SetParam(CircleRadiusSlot, static_cast<float>(values.circleRadius));
        return DirtyFlag::Text;
    // Both concave codes write both slots, so the amount and the side agree with the page after
    // either change. An amount of 40 becomes 0.4, and a side of 5 is cut to 2.
    case PropertyCode::ConcaveAmount:
    case PropertyCode::ConcaveSide:
        record.SetParam(AmountSlot, static_cast<float>(values.concaveAmount) * Hundredth);
        record.SetParamInt(PhaseSlot, ClampInt(values.concaveSide, 0, LastConcaveSide));
        return DirtyFlag::Warp;
    case PropertyCode::WaveFrequency:
        record.SetParam(AmountSlot, static_cast<float>(values.waveFrequency) * Hundredth);
        return DirtyFlag::Warp;
    // Stored as a float, unlike the concave side in the same slot. ChangeBottomText has checked
    // the layout before it gets here.
    case PropertyCode::WavePhase: record.SetParam(PhaseSlot, static_cast<float>(values.wavePhase)); return DirtyFlag::Warp;
    case PropertyCode::WaveAmplitude:
        record.SetParam(AmplitudeSlot, static_cast<float>(values.waveAmplitude) * Hundredth);
        return DirtyFlag::Warp;
    // The other codes that ChangeBottomText passes on have their own cases, so the default stands
    // in for WaveVertical and gives the function a result on every path.
    case PropertyCode::WaveVertical:
    default:
        record.SetParamByte(VerticalSlot, values.waveVertical != 0 ? 1 : 0);
        return DirtyFlag::Warp;
    }
}

// Parameter slots are read whatever the layout, so fields of another layout may hold meaningless
// numbers. They are not written back, because ChangeBottomText refuses codes that do not fit the
// text's kind.
void FillTextValues(const TextObject& text)
{
    SelectionProperties& values = selectionProperties;
    const TextRecord& record = text.GetTextRecord();
    values.font = record.font;
    values.font.lfFaceName[LF_FACESIZE - 1] = 0;
    // A shape shows its file path in the text field; ChangeText refuses to store that field back
    // into a shape.
    if (record.isShape)
        WideToField(record.shapePath, TextRecord::PathLength, values.text, sizeof(values.text));
    else
        WideToField(record.text, TextRecord::TextLength, values.text, sizeof(values.text));
    values.charSpacing = record.spacing;
    values.charAngle = TruncToInt(record.characterAngle);
    values.circleRadius = TruncToInt(record.GetParam(CircleRadiusSlot));
    values.concaveAmount = RoundToInt(record.GetParam(AmountSlot) * PercentLimit);
    // Concave amount and wave frequency are the same slot at the same scale, so one reading serves
    // both.
    values.waveFrequency = values.concaveAmount;
    values.wavePhase = TruncToInt(record.GetParam(PhaseSlot));
    values.waveAmplitude = RoundToInt(record.GetParam(AmplitudeSlot) * PercentLimit);
    values.waveVertical = record.GetParamByte(VerticalSlot);
    // The slot holds a side only in a concave text; the page looks the side's
    // name up by it.
    if (record.GetKind() == TextKind::Concave)
        values.concaveSide = ClampInt(record.GetParamInt(PhaseSlot), 0, LastConcaveSide);
    values.outlineColor = ColorRefFromArgb(record.outlineColor);
    values.outlineOpacity = OpacityOfArgb(record.outlineColor);
    values.outlineSize = TruncToInt(record.outlineWidth);
}

void FillBrushValues(const BrushRecord& brush)
{
    SelectionProperties& values = selectionProperties;
    const BrushKind kind = brush.GetKind();
    // A side effect beyond the value block: the Color page's row follows the brush kind.
    // BroadcastSelectionKind saves the old row before it gets here.
    colorPageMode = ColorPageModeOf(kind);
    values.gradientFromColor = ColorRefFromArgb(brush.color1);
    values.gradientFromOpacity = OpacityOfArgb(brush.color1);
    values.gradientToColor = ColorRefFromArgb(brush.color2);
    values.gradientToOpacity = OpacityOfArgb(brush.color2);
    values.gradientAngle = TruncToInt(brush.angle);
    // Rounded: hundredths are not exact in a float, and a truncated 0.05
    // would read back as 4 and creep down each time the page sends it back.
    values.gradientCycles = RoundToInt(brush.cycles * PercentLimit);
    values.gradientRadial = kind == BrushKind::RadialGradient ? 1 : 0;
    values.gradientGamma = brush.gammaCorrection;
    values.gradientMode = PageModeOf(brush.mode);
    // Solid and gradient settings share color1 and the mode in the record, so the solid and image
    // fields repeat the values just read.
    values.solidColor = values.gradientFromColor;
    values.solidOpacity = values.gradientFromOpacity;
    values.solidMode = values.gradientMode;
    // Tiling is reported for an image brush alone; with another kind the page sees 0 whatever the
    // record still holds.
    values.imageBrushTiled = kind == BrushKind::Image && brush.tiled ? 1 : 0;
    values.imageBrushMode = values.gradientMode;
}

void FillEffectValues(const GraphicObject& object)
{
    SelectionProperties& values = selectionProperties;
    const ObjectRecord& record = object.Record();
    values.shadowColor = ColorRefFromArgb(record.shadowColor);
    values.shadowOpacity = OpacityOfArgb(record.shadowColor);
    values.shadowRadius = RoundToInt(record.shadowRadius * 4.0f);
    values.shadowOffsetX = TruncToInt(record.shadowOffsetX);
    values.shadowOffsetY = TruncToInt(record.shadowOffsetY);
    const EffectRecord* blur = object.Effects().Find(EffectId::Blur);
    // No blur reads as 0, the same value that makes ChangeBlur remove it, so sending the page's
    // value back changes nothing.
    values.blurRadius = blur ? RoundToInt(blur->GetFloat(BlurRadiusOffset) * 4.0f) : 0;
    for (const FilterField& filter : Filters)
        values.*filter.flag = object.Effects().Find(filter.id) ? 1 : 0;
}

// ---- Resets

enum class ResetMark { Nothing, Everything, Adjustments, Brush, Effects };

// One row serves two callers: CanReset asks isDefault, and Reset runs reset, marks what the change
// left out of date and picks the Color page's row. Member function pointers keep the question and
// the action for a code side by side.
struct ResetRule {
    PropertyCode code;
    bool (GraphicObject::*isDefault)() const;
    void (GraphicObject::*reset)();
    ResetMark mark;
    int32_t colorPageMode;  // the Color page's row afterwards; Keep for none
};

// ResetSolid and ResetGradient run the same brush reset; they have separate rows because the Color
// page must stay on the row the user reset from.
const ResetRule ResetRules[] = {
    {PropertyCode::ResetObject, &GraphicObject::IsTransformDefault, &GraphicObject::ResetTransform,
     ResetMark::Everything, ColorPageMode::Keep},
    {PropertyCode::ResetAdjustment, &GraphicObject::AreAdjustmentsDefault, &GraphicObject::ResetAdjustments,
     ResetMark::Adjustments, ColorPageMode::Adjustment},
    {PropertyCode::ResetSolid, &GraphicObject::IsBrushDefault, &GraphicObject::ResetBrush, ResetMark::Brush,
     ColorPageMode::Solid},
    {PropertyCode::ResetGradient, &GraphicObject::IsBrushDefault, &GraphicObject::ResetBrush, ResetMark::Brush,
     ColorPageMode::Gradient},
    {PropertyCode::ResetImageBrush, &GraphicObject::IsImageBrushDefault, &GraphicObject::ResetImageBrush,
     ResetMark::Brush, ColorPageMode::ImageBrush},
    {PropertyCode::ResetShadow, &GraphicObject::IsShadowDefault, &GraphicObject::ResetShadow, ResetMark::Nothing,
     ColorPageMode::Keep},
    {PropertyCode::ResetBlur, &GraphicObject::IsBlurDefault, &GraphicObject::ResetBlur, ResetMark::Effects,
     ColorPageMode::Keep},
    {PropertyCode::ResetOutline, &GraphicObject::IsOutlineDefault, &GraphicObject::ResetOutline,
     ResetMark::Everything, ColorPageMode::Keep},
    {PropertyCode::ResetFilters, &GraphicObject::AreFiltersDefault, &GraphicObject::ResetFilters,
     ResetMark::Effects, ColorPageMode::Keep},
    {PropertyCode::ResetPlugins, &GraphicObject::ArePluginEffectsDefault, &GraphicObject::RemovePluginEffects,
     ResetMark::Effects, ColorPageMode::Keep},
};

// Null means that the code has no rule. CanReset then answers 1, and Reset changes nothing in the
// object.
const ResetRule* FindResetRule(PropertyCode code)
{
    for (const ResetRule& rule : ResetRules) {
        if (rule.code == code)
            return &rule;
    }
    return nullptr;
}

// Marking alone rebuilds nothing; Reset calls PrepareIfNeeded afterwards.
void MarkAfterReset(GraphicObject& object, ResetMark mark)
{
    switch (mark) {
    case ResetMark::Nothing: break;
    case ResetMark::Everything: object.MarkAllDirty(); break;
    case ResetMark::Adjustments: object.MarkDirty(DirtyFlag::Adjustments); break;
    case ResetMark::Brush: object.MarkDirty(DirtyFlag::Brush); break;
    case ResetMark::Effects: object.MarkDirty(DirtyFlag::Effects); break;
    }
}

} // namespace

void CanvasView::UpdateCommandState()
{
    const int32_t n = objects.CountSelected();
    const int32_t first = objects.FirstSelected();
    const int32_t last = objects.LastSelected();
    const int32_t lockedVisible = objects.CountLockedVisible();
    const int32_t hidden = objects.CountHidden();
    // The count is tested first because first is negative with an empty selection and must not
    // reach GetAt.
    const bool oneGroup = n == 1 && objects.GetAt(first)->GetType() == ObjectType::Group;
    // The values are matched to commandState.flags by position, so a new entry has to go in at the
    // place of its flag. With 5 objects, 2 selected, 1 locked and visible and 1 hidden, the
    // seventh entry is 5 - 2 - 1 - 1 = 1. The test on last needs n > 0, since a negative index
    // also differs from the last position; first > 0 already fails for it.
    const int32_t values[CommandState::Count] = {
        undo.CanUndo(),
        undo.CanRedo(),
        n,
        n,
        clipboard.GetCount(),
        n,
        objects.GetCount() - n - lockedVisible - hidden,
        n,
        lockedVisible,
        n,
        hidden,
        n, n, n, n, n, n,
        n > 0 && last != objects.GetCount() - 1,
        first > 0,
        n > 1,
        oneGroup,
        zoom < CanvasZoom::MaxZoom,
        zoom > CanvasZoom::MinZoom,
        zoom != 1.0f,
        1,
    };
    for (int32_t i = 0; i < CommandState::Count; ++i)
        commandState.flags[i] = values[i];
}

// Resetting first means that an empty selection, or fields that do not apply to the object, show
// the reset values instead of those of an earlier selection. The command state is refreshed even
// with nothing selected.
void CanvasView::FillSelectionProperties()
{
    ResetSelectionProperties();
    UpdateCommandState();
    const int32_t top = objects.LastSelected();
    if (top < 0)
        return;
    const GraphicObject& object = *objects.GetAt(top);
    const ObjectRecord& record = object.Record();
    SelectionProperties& values = selectionProperties;
    values.opacity = OpacityOfArgb(record.modulateColor);
    // Rounded before it is normalized: 359.6 becomes 360 and then 0, where the opposite order
    // could show 360. A multiple selection shows its common angle, not that of the topmost object.
    values.rotation = NormalizedDegrees(RoundToInt(multiSelection ? multiAngle : record.angle));
    values.flipHorizontal = record.flipHorizontal;
    values.flipVertical = record.flipVertical;
    const auto* text = dynamic_cast<const TextObject*>(&object);
    if (text)
        FillTextValues(*text);
    values.contrast = PercentOfFactor(record.contrast, 1.0f);
    values.brightness = PercentOfFactor(record.brightness, 0.0f);
    values.saturation = PercentOfFactor(record.saturation, 1.0f);
    values.hue = TruncToInt(record.hue);
    // The low three bytes of the modulate colour are red, green and blue from high to low; the
    // opacity above came from the top byte.
    values.red = static_cast<int32_t>((record.modulateColor >> 16) & 0xFF);
    values.green = static_cast<int32_t>((record.modulateColor >> 8) & 0xFF);
    values.blue = static_cast<int32_t>(record.modulateColor & 0xFF);
    FillBrushValues(record.brush);
    FillEffectValues(object);
}

void CanvasView::BroadcastSelectionKind(CanvasCommand code)
{
    // Has to be read before FillSelectionProperties, which overwrites colorPageMode from the brush
    // and would lose the AfterReset marker.
    const int32_t keptColorPageMode = colorPageMode;
    FillSelectionProperties();
    SyncCommandState();
    SelectionKind kind = SelectionKind::Canvas;
    bool oneSeen = false;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const GraphicObject& object = *objects.GetAt(i);
        if (!object.Record().selected)
            continue;
        // Counted, not read from the kind: a text the side bar has no page
        // for is announced as Canvas, yet it is one of several.
        if (oneSeen) {
            // The second selected object settles the answer, so the rest of the list need not be
            // looked at.
            NotifySettingsBar(code, static_cast<LPARAM>(SelectionKind::MultiSelection));
            return;
        }
        oneSeen = true;
        kind = KindOf(object);
        // A new object chooses the Color page's row by its type, replacing the one just derived
        // from its brush.
        if (code == CanvasCommand::ObjectInserted)
            colorPageMode = InsertedColorPageMode(object);
    }
    // Reset leaves AfterReset as a marker for the next announcement. The row it asked for replaces
    // the one derived from the brush as it is after the reset, and the marker is used up because
    // colorPageMode takes a real row again.
    if (keptColorPageMode == ColorPageMode::AfterReset)
        colorPageMode = pendingColorPageMode;
    NotifySettingsBar(code, static_cast<LPARAM>(kind));
}

// An empty selection counts as success, as there is nothing to record. Otherwise the answer tells
// whether the undo step was stored.
bool CanvasView::SnapshotForProperty()
{
    const int32_t count = objects.CountSelected();
    if (count == 0)
        return true;
    const int32_t first = objects.FirstSelected();
    // A single object is recorded alone with its index; several need a snapshot of the whole list.
    const bool pushed = count == 1 ? undo.PushReplaced(*objects.GetAt(first), first) : undo.PushListSnapshot(objects);
    // The push changes what can be undone and redone, so the command flags are worked out and sent
    // again.
    UpdateCommandState();
    SyncCommandState();
    return pushed;
}

int32_t CanvasView::ApplyProperty(PropertyCode code)
{
    const int32_t value = CodeValue(code);
    if (value < FirstPropertyCode || value > LastPropertyCode)
        return 0;
    // The plug-in dialog is its own undo step and repaints by itself.
    if (code == PropertyCode::PluginEffect)
        return ApplyPluginEffect();
    // With snapshotOnly set the call records undo state and leaves the objects alone; without it
    // the call changes them and records nothing. The recording call must come first, while the
    // records still hold the old values.
    if (snapshotOnly) {
        SnapshotBeforeProperty(code);
        // Turning records positions only; the turn itself repaints.
        if (code == PropertyCode::Rotation)
            return 1;
    } else {
        ApplyPropertyValue(code);
    }
    Refresh();
    return 1;
}

void CanvasView::SnapshotBeforeProperty(PropertyCode code)
{
    if (IsSpareCode(code))
        return;
    if (code != PropertyCode::Rotation) {
        SnapshotForProperty();
        return;
    }
    if (objects.CountSelected() == 0)
        return;
    // A turn changes centres and angles, so positions are enough. The common angle is stored with
    // them because RotateSelection works from the difference to it.
    undo.PushPositions(objects, multiAngle);
    UpdateCommandState();
    SyncCommandState();
}

// Chooses the change function, the cache it leaves out of date and what follows. Values come from
// selectionProperties, and no undo step is pushed here.
void CanvasView::ApplyPropertyValue(PropertyCode code)
{
    switch (code) {
    case PropertyCode::Opacity:
        ChangeSelected(ChangeOpacity, code, DirtyFlag::Adjustments, Followup::Mark);
        break;
    // Handled apart from ChangeSelected, since a multiple selection turns about a common centre
    // and one object's new place depends on the whole frame.
    case PropertyCode::Rotation:
        RotateSelection();
        break;
    case PropertyCode::FlipHorizontal:
    case PropertyCode::FlipVertical:
        ChangeSelected(ChangeFlip, code, DirtyFlag::Flip, Followup::Mark);
        break;
    case PropertyCode::Font:
    case PropertyCode::Text:
    case PropertyCode::CharSpacing:
    case PropertyCode::CharAngle:
    case PropertyCode::CircleRadius:
    case PropertyCode::ConcaveAmount:
    case PropertyCode::ConcaveSide:
    case PropertyCode::WaveFrequency:
    case PropertyCode::WavePhase:
    case PropertyCode::WaveAmplitude:
    case PropertyCode::WaveVertical:
        ChangeBottomText(code);
        break;
    case PropertyCode::Contrast:
    case PropertyCode::Brightness:
    case PropertyCode::Saturation:
    case PropertyCode::Hue:
    case PropertyCode::RedChannel:
    case PropertyCode::GreenChannel:
    case PropertyCode::BlueChannel:
        ChangeSelected(ChangeAdjustment, code, DirtyFlag::Adjustments, Followup::Mark);
        break;
    case PropertyCode::GradientFromColor:
    case PropertyCode::GradientFromOpacity:
    case PropertyCode::GradientToColor:
    case PropertyCode::GradientToOpacity:
    case PropertyCode::GradientAngle:
    case PropertyCode::GradientCycles:
    case PropertyCode::GradientRadial:
    case PropertyCode::GradientGamma:
    case PropertyCode::GradientMode:
        ChangeSelected(ChangeGradient, code, DirtyFlag::Brush, Followup::Mark);
        break;
    case PropertyCode::SolidColor:
    case PropertyCode::SolidOpacity:
    case PropertyCode::SolidMode:
        ChangeSelected(ChangeSolid, code, DirtyFlag::Brush, Followup::Mark);
        break;
    case PropertyCode::ImageBrushFile:
        ChangeSelected(ChangeImageBrush, code, DirtyFlag::Brush, Followup::Mark);
        break;
    case PropertyCode::ImageBrushTiled:
    case PropertyCode::ImageBrushMode:
        ChangeSelected(ChangeImageBrushOptions, code, DirtyFlag::Brush, Followup::Mark);
        break;
    case PropertyCode::ShadowColor:
    case PropertyCode::ShadowOpacity:
    case PropertyCode::ShadowRadius:
        // The dirty flag has no effect with BuildShadow, which builds the shadow at once instead
        // of marking the object.
        ChangeSelected(ChangeShadow, code, DirtyFlag::Brush, Followup::BuildShadow);
        break;
    case PropertyCode::ShadowOffsetX:
    case PropertyCode::ShadowOffsetY:
        ChangeSelected(ChangeShadowOffset, code, DirtyFlag::Brush, Followup::BuildShadow);
        break;
    case PropertyCode::BlurRadius:
        ChangeSelected(ChangeBlur, code, DirtyFlag::Effects, Followup::MarkAndPrepare);
        break;
    case PropertyCode::OutlineColor:
    case PropertyCode::OutlineOpacity:
    case PropertyCode::OutlineSize:
        ChangeOutline();
        break;
    case PropertyCode::Mean3x3Filter:
    case PropertyCode::Sharp3x3Filter:
    case PropertyCode::Emboss3x3Filter:
    case PropertyCode::Edge3x3Filter:
    case PropertyCode::InvertFilter:
    case PropertyCode::GrayScaleFilter:
    case PropertyCode::SphereFilter:
        ChangeSelected(ChangeFilter, code, DirtyFlag::Effects, Followup::MarkAndPrepare);
        break;
    // Codes without a case change nothing, though ApplyProperty still repaints and answers 1.
    default:
        break;
    }
}

// Runs the change on the selected objects from bottom to top. An object whose change answers false
// gets no follow-up, but the others are still handled.
void CanvasView::ChangeSelected(SelectedChange change, PropertyCode code, DirtyFlag flag, Followup followup)
{
    bool any = false;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        GraphicObject& object = *objects.GetAt(i);
        if (!object.Record().selected)
            continue;
        any = true;
        if (!change(object, code))
            continue;
        switch (followup) {
        case Followup::Mark:
            object.MarkDirty(flag);
            break;
        case Followup::MarkAndPrepare:
            object.MarkDirty(flag);
            object.PrepareIfNeeded();
            break;
        case Followup::BuildShadow:
            object.BuildShadow();
            break;
        }
    }
    // Depends on there being a selection, not on a change having succeeded: the document is
    // reported as changed even if every object refused.
    if (any)
        DocumentChanged();
}

void CanvasView::ChangeBottomText(PropertyCode code)
{
    // Looks at the bottom-most selected object alone. If that is no text, nothing happens, even
    // when a text higher up is selected too. The index is tested before GetAt because it is
    // negative with nothing selected.
    TextObject* text = AsText(objects.FirstSelected() < 0 ? nullptr : objects.GetAt(objects.FirstSelected()));
    if (!text)
        return;
    switch (code) {
    // The braces end the life of the guard with this case, so DocumentChanged below runs after it
    // is gone.
    case PropertyCode::Font: {
        // The outline is built in the new font before anything shows it.
        PaintGuard guard(*this);
        ChangeFont(*text);
        text->MarkDirty(DirtyFlag::Text);
        text->PrepareIfNeeded();
        break;
    }
    case PropertyCode::Text:
        if (!ChangeText(*text))
            return;
        // Prepared before KeepInsidePage, so that the page check follows the rebuilding for the
        // new string.
        text->PrepareIfNeeded();
        KeepInsidePage(*text);
        break;
    default: {
        TextRecord& record = text->GetTextRecord();
        const TextKind layout = LayoutOf(code);
        // A wave code sent to a circular text ends here, before a slot is written or the document
        // is reported as changed. Spacing and character angle give None and pass for any kind.
        if (layout != TextKind::None && layout != record.GetKind())
            return;
        // ChangeLayout runs first as the argument, so the record already holds the new value when
        // its cache is marked. Preparing is left for later, unlike for font and string.
        text->MarkDirty(ChangeLayout(record, code));
        break;
    }
    }
    DocumentChanged();
}

void CanvasView::ChangeOutline()
{
    TextObject* text = AsText(objects.FirstSelected() < 0 ? nullptr : objects.GetAt(objects.FirstSelected()));
    if (!text)
        return;
    TextRecord& record = text->GetTextRecord();
    record.outlineWidth = static_cast<float>(selectionProperties.outlineSize);
    // The outline is on only with both an opacity and a width above 0. A width of 5 with opacity 0
    // is kept in the record but switched off.
    record.outlineOn = selectionProperties.outlineOpacity > 0 && record.outlineWidth > 0.0f ? 1 : 0;
    record.outlineColor = ArgbFromColorRef(selectionProperties.outlineOpacity, selectionProperties.outlineColor);
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        GraphicObject& object = *objects.GetAt(i);
        if (!object.Record().selected)
            continue;
        object.MarkDirty(DirtyFlag::Text);
        object.PrepareIfNeeded();
    }
    DocumentChanged();
}

void CanvasView::RotateSelection()
{
    if (objects.CountSelected() == 0)
        return;
    const auto rotation = static_cast<float>(selectionProperties.rotation);
    // Brings the frames up to date first, because the centre of multiFrame is the point the
    // objects turn about.
    RebuildFrames();
    if (multiSelection) {
        // The page sends the new total angle, but the objects need the difference: from 30 to 75
        // is a turn of 45, which takes an object at 10 to 55.
        const float turn = rotation - multiAngle;
        // The frame's centre is in screen coordinates and the records' centres are in document
        // coordinates, so it is converted before the two are combined.
        const Vector2 centre = ScreenToDocument(multiFrame.center.x, multiFrame.center.y);
        for (int32_t i = 0; i < objects.GetCount(); ++i) {
            ObjectRecord& record = objects.GetAt(i)->Record();
            if (!record.selected)
                continue;
            const Vector2 turned = TurnAbout(Vector2(record.centerX, record.centerY), centre, turn);
            record.centerX = turned.x;
            record.centerY = turned.y;
            // The sum is not wrapped: 350 plus 45 is stored as 395, and FillSelectionProperties
            // brings it to 35 when the object is shown alone.
            record.angle += turn;
        }
        // Set after the loop, so that the next turn is measured from the angle just applied.
        multiAngle = rotation;
    } else {
        for (int32_t i = 0; i < objects.GetCount(); ++i) {
            ObjectRecord& record = objects.GetAt(i)->Record();
            // Without a common frame the angle is taken as it is and the centre stays in place.
            if (record.selected)
                record.angle = rotation;
        }
    }
    DocumentChanged();
}

int32_t CanvasView::CanReset(PropertyCode code) const
{
    const int32_t bottom = objects.FirstSelected();
    if (bottom < 0)
        return 0;
    const ResetRule* rule = FindResetRule(code);
    if (!rule)
        return 1;
    // A reset is offered only while the bottom-most selected object, the one Reset works on,
    // differs from its defaults in that group.
    return (objects.GetAt(bottom)->*rule->isDefault)() ? 0 : 1;
}

void CanvasView::Reset(PropertyCode code)
{
    const int32_t bottom = objects.FirstSelected();
    if (bottom < 0)
        return;
    GraphicObject& object = *objects.GetAt(bottom);
    // Pushed while the object still holds its old values; after the reset there would be nothing
    // to return to.
    undo.PushReplaced(object, bottom);
    if (const ResetRule* rule = FindResetRule(code)) {
        (object.*rule->reset)();
        MarkAfterReset(object, rule->mark);
        if (rule->colorPageMode != ColorPageMode::Keep) {
            // The row is parked here and the marker set, because the announcement at the end reads
            // the brush again and would choose a row from it.
            pendingColorPageMode = rule->colorPageMode;
            colorPageMode = ColorPageMode::AfterReset;
        }
    }
    // Has to follow the marks made above, which tell it what to rebuild.
    object.PrepareIfNeeded();
    DocumentChanged();
    Refresh();
    // Comes last because it reads the reset values back into the shared block and exchanges the
    // AfterReset marker for the parked row.
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
}
