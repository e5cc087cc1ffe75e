/*
 * Checks that each reset on a graphic object restores what the matching query calls default, and
 * leaves alone the settings that belong elsewhere. Transform, adjustments, fill, shadow, blur,
 * outline, filters and plugin effects are covered. The usual path is to change a setting, see the
 * query turn false, reset, see it turn true, and then look at the values or effects that must have
 * stayed. Pictures and groups are probes here, while texts are real TextObjects, because the text
 * cases need their TextRecord.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "ProbeObject.h"
#include "TextObject.h"

namespace {

constexpr uint32_t OpaqueBlack = 0xFF000000u;
constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t OpaqueRed = 0xFFFF0000u;

// Wave and concave layout slots.
constexpr int32_t CyclesSlot = 2;
constexpr int32_t PhaseSlot = 3;
constexpr int32_t AmplitudeSlot = 4;
constexpr int32_t VerticalSlot = 5;

// TextOf relies on this choice of class: Text gives a TextObject, and the other types give a
// ProbeObject. For a text just the kind is written, so wave and concave parameters still have to
// be set by the helpers below.
std::unique_ptr<GraphicObject> MakeObject(ObjectType type, TextKind kind = TextKind::Simple)
{
    if (type != ObjectType::Text)
        return std::unique_ptr<GraphicObject>(new ProbeObject(type));
    std::unique_ptr<TextObject> text(new TextObject());
    text->GetTextRecord().kind = static_cast<int32_t>(kind);
    return text;
}

// The cast is unchecked, so the object must be a TextObject, here one from MakeObject with type
// Text.
TextRecord& TextOf(GraphicObject& object)
{
    return static_cast<TextObject&>(object).GetTextRecord();
}

void SetWaveDefaults(TextRecord& record)
{
    record.SetParam(CyclesSlot, 1.0f);
    record.SetParam(PhaseSlot, 0.0f);
    record.SetParam(AmplitudeSlot, 0.5f);
    record.SetParamByte(VerticalSlot, 0);
}

// The concave layout reuses the wave's slots: slot 2 holds the amount, and slot 3 holds the side
// as an integer, where the wave stores a float.
void SetConcaveDefaults(TextRecord& record)
{
    record.SetParam(CyclesSlot, -0.5f);
    record.SetParamInt(PhaseSlot, 0);
}

struct TransformCase {
    const char* name;
    ObjectType type;
    TextKind kind;
    std::function<void(GraphicObject&)> change;
};

TEST(ObjectResetsTest, TransformQueryAndResetCoverEveryFieldOfTheGroup)
{
    // Each row moves one field off its default. The opacity row uses alpha 0xFE, a single step
    // below opaque, and keeps the colour channels 123456 of the starting value, so the alpha alone
    // has to count as a change.
    const TransformCase cases[] = {
        {"angle", ObjectType::Image, TextKind::Simple, [](GraphicObject& o) { o.Record().angle = 12.0f; }},
        {"opacity 254", ObjectType::Image, TextKind::Simple,
         [](GraphicObject& o) { o.Record().modulateColor = 0xFE123456u; }},
        {"flip horizontal", ObjectType::Group, TextKind::Simple,
         [](GraphicObject& o) { o.Record().flipHorizontal = 1; }},
        {"flip vertical", ObjectType::Group, TextKind::Simple, [](GraphicObject& o) { o.Record().flipVertical = 1; }},
        {"character angle", ObjectType::Text, TextKind::Simple,
         [](GraphicObject& o) { TextOf(o).characterAngle = 5.0f; }},
        {"spacing", ObjectType::Text, TextKind::Projective, [](GraphicObject& o) { TextOf(o).spacing = 3; }},
        {"wave vertical", ObjectType::Text, TextKind::Wave,
         [](GraphicObject& o) { TextOf(o).SetParamByte(VerticalSlot, 1); }},
        {"wave amplitude", ObjectType::Text, TextKind::Wave,
         [](GraphicObject& o) { TextOf(o).SetParam(AmplitudeSlot, 0.25f); }},
        {"wave phase", ObjectType::Text, TextKind::Wave, [](GraphicObject& o) { TextOf(o).SetParam(PhaseSlot, 9.0f); }},
        {"wave cycles", ObjectType::Text, TextKind::Wave,
         [](GraphicObject& o) { TextOf(o).SetParam(CyclesSlot, 2.0f); }},
        {"concave amount", ObjectType::Text, TextKind::Concave,
         [](GraphicObject& o) { TextOf(o).SetParam(CyclesSlot, 0.3f); }},
        {"concave side", ObjectType::Text, TextKind::Concave,
         [](GraphicObject& o) { TextOf(o).SetParamInt(PhaseSlot, 1); }},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GraphicObject> object = MakeObject(c.type, c.kind);
        if (c.kind == TextKind::Wave)
            SetWaveDefaults(TextOf(*object));
        if (c.kind == TextKind::Concave)
            SetConcaveDefaults(TextOf(*object));
        // Coloured channels with full alpha still count as a default transform, since only the
        // alpha belongs to this group.
        object->Record().modulateColor = 0xFF123456u;
        EXPECT_TRUE(object->IsTransformDefault());
        c.change(*object);
        EXPECT_FALSE(object->IsTransformDefault());
        // Clearing first gives the later check its meaning: a flag found set there can only come
        // from the steps after this point.
        object->ClearDirtyFlags();
        object->ResetTransform();
        EXPECT_TRUE(object->IsTransformDefault());
        // Opacity comes back; the colour channels are the adjustments' own.
        EXPECT_EQ(object->Record().modulateColor, 0xFF123456u);
        EXPECT_FALSE(object->Dirty().AnySet());
    }
}

TEST(ObjectResetsTest, LayoutParametersOfOtherKindsAreNotTheTransforms)
{
    // A circular text uses the same numbered slots for its own layout. The query must ignore the 7
    // in slot 3, which is the phase only for a wave, and the reset must keep it along with the 140
    // in slot 0.
    std::unique_ptr<GraphicObject> circle = MakeObject(ObjectType::Text, TextKind::Circular);
    TextOf(*circle).SetParam(0, 140.0f);
    TextOf(*circle).SetParam(PhaseSlot, 7.0f);
    EXPECT_TRUE(circle->IsTransformDefault());
    circle->ResetTransform();
    EXPECT_EQ(TextOf(*circle).GetParam(0), 140.0f);
    EXPECT_EQ(TextOf(*circle).GetParam(PhaseSlot), 7.0f);
}

TEST(ObjectResetsTest, AdjustmentsIgnoreOpacityAndTint)
{
    ProbeObject object;
    // Neither the low alpha nor the tint counts as an adjustment, so the object starts out default
    // and both must survive each reset below.
    object.Record().modulateColor = 0x40FFFFFFu;
    object.Record().tintAmount = 0.5f;
    EXPECT_TRUE(object.AreAdjustmentsDefault());
    // The first change lowers red from 0xFF to 0xFE, so one step in one channel is enough to break
    // the default.
    const std::function<void(ObjectRecord&)> changes[] = {
        [](ObjectRecord& r) { r.modulateColor = 0x40FEFFFFu; }, [](ObjectRecord& r) { r.contrast = 0.5f; },
        [](ObjectRecord& r) { r.brightness = 0.1f; },           [](ObjectRecord& r) { r.saturation = 0.0f; },
        [](ObjectRecord& r) { r.hue = 30.0f; },
    };
    for (const auto& change : changes) {
        change(object.Record());
        EXPECT_FALSE(object.AreAdjustmentsDefault());
        object.ResetAdjustments();
        EXPECT_TRUE(object.AreAdjustmentsDefault());
        EXPECT_EQ(object.Record().modulateColor, 0x40FFFFFFu);
        EXPECT_EQ(object.Record().tintAmount, 0.5f);
    }
}

// A brush and the answers expected for it: fillDefault from IsBrushDefault, imageFillDefault from
// IsImageBrushDefault. The two can disagree about the same brush.
struct BrushCase {
    const char* name;
    ObjectType type;
    BrushKind kind;
    uint32_t color1;
    uint32_t color2;
    uint8_t mode;
    bool fillDefault;
    bool imageFillDefault;
};

TEST(ObjectResetsTest, FillDefaultsDependOnTheKindOfObject)
{
    // Black is the default for a text, white for pictures and groups. A solid fill ignores color2,
    // while a linear gradient needs both colours at the default. The mode has to be 0 for a solid
    // picture fill but does not matter for a linear text fill. An image brush passes the plain
    // fill query, as only the image query reports it.
    const BrushCase cases[] = {
        {"text solid black", ObjectType::Text, BrushKind::Solid, OpaqueBlack, 0x12345678u, 0, true, true},
        {"text solid red", ObjectType::Text, BrushKind::Solid, OpaqueRed, OpaqueBlack, 0, false, true},
        {"text linear black", ObjectType::Text, BrushKind::LinearGradient, OpaqueBlack, OpaqueBlack, 1, true, true},
        {"text linear to white", ObjectType::Text, BrushKind::LinearGradient, OpaqueBlack, OpaqueWhite, 0, false,
         true},
        {"text radial", ObjectType::Text, BrushKind::RadialGradient, OpaqueBlack, OpaqueBlack, 0, false, true},
        {"text image brush", ObjectType::Text, BrushKind::Image, 0, 0, 0, true, false},
        {"picture solid white mode 0", ObjectType::Image, BrushKind::Solid, OpaqueWhite, 0, 0, true, true},
        {"picture solid white mode 1", ObjectType::Image, BrushKind::Solid, OpaqueWhite, 0, 1, false, true},
        {"group linear white", ObjectType::Group, BrushKind::LinearGradient, OpaqueWhite, OpaqueWhite, 0, true,
         true},
        {"group none", ObjectType::Group, BrushKind::None, 0, 0, 1, true, true},
        {"picture image brush", ObjectType::Image, BrushKind::Image, 0, 0, 0, true, false},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GraphicObject> object = MakeObject(c.type);
        BrushRecord& brush = object->Record().brush;
        brush.kind = static_cast<int32_t>(c.kind);
        brush.color1 = c.color1;
        brush.color2 = c.color2;
        brush.mode = c.mode;
        EXPECT_EQ(object->IsBrushDefault(), c.fillDefault);
        EXPECT_EQ(object->IsImageBrushDefault(), c.imageFillDefault);
    }
}

TEST(ObjectResetsTest, LinearGradientSettingsBreakTheFillDefault)
{
    const std::function<void(BrushRecord&)> changes[] = {
        [](BrushRecord& b) { b.cycles = 2.0f; },
        [](BrushRecord& b) { b.gammaCorrection = 1; },
        [](BrushRecord& b) { b.angle = 45.0f; },
    };
    for (const auto& change : changes) {
        TextObject text;
        text.Record().brush.kind = static_cast<int32_t>(BrushKind::LinearGradient);
        EXPECT_TRUE(text.IsBrushDefault());
        change(text.Record().brush);
        EXPECT_FALSE(text.IsBrushDefault());
        text.ResetBrush();
        EXPECT_TRUE(text.IsBrushDefault());
    }
}

TEST(ObjectResetsTest, FillResetsWriteTheKindsDefaults)
{
    for (const ObjectType type : {ObjectType::Text, ObjectType::Image, ObjectType::Group}) {
        std::unique_ptr<GraphicObject> object = MakeObject(type);
        const uint32_t colour = type == ObjectType::Text ? OpaqueBlack : OpaqueWhite;
        BrushRecord& brush = object->Record().brush;
        for (const bool imageReset : {false, true}) {
            SCOPED_TRACE(static_cast<int>(type) * 10 + imageReset);
            // Written again each round, because the earlier reset has already put defaults in the
            // same record. These values differ from the ones expected afterwards, apart from the
            // mode of a text and, after ResetBrush, the tiled flag, which must both be kept.
            brush.kind = static_cast<int32_t>(BrushKind::Image);
            brush.mode = 1;
            brush.tiled = 1;
            brush.cycles = 3.0f;
            brush.angle = 30.0f;
            brush.gammaCorrection = 1;
            brush.color1 = brush.color2 = 0x11223344u;
            if (imageReset)
                object->ResetImageBrush();
            else
                object->ResetBrush();
            // A text ends on a linear gradient after either reset. Pictures and groups do so only
            // after ResetBrush; ResetImageBrush leaves them without a brush.
            const bool becomesNone = imageReset && type != ObjectType::Text;
            EXPECT_EQ(brush.GetKind(), becomesNone ? BrushKind::None : BrushKind::LinearGradient);
            EXPECT_EQ(brush.cycles, 1.0f);
            EXPECT_EQ(brush.angle, 0.0f);
            EXPECT_EQ(brush.gammaCorrection, 0);
            EXPECT_EQ(brush.color1, colour);
            EXPECT_EQ(brush.color2, colour);
            EXPECT_EQ(brush.mode, type == ObjectType::Text ? 1 : 0);
            EXPECT_EQ(brush.tiled, imageReset ? 0 : 1);
            EXPECT_TRUE(object->IsBrushDefault());
            EXPECT_TRUE(object->IsImageBrushDefault());
        }
    }
}

TEST(ObjectResetsTest, ShadowResetTurnsItOffWithTheDefaultLook)
{
    ProbeObject object;
    EXPECT_TRUE(object.IsShadowDefault());
    ObjectRecord& record = object.Record();
    record.shadowOn = 1;
    record.shadowColor = 0xFF00FF00u;
    record.shadowOffsetX = -3.0f;
    record.shadowRadius = 1.0f;
    EXPECT_FALSE(object.IsShadowDefault());
    object.ResetShadow();
    EXPECT_TRUE(object.IsShadowDefault());
    EXPECT_EQ(record.shadowOn, 0);
    EXPECT_EQ(record.shadowOffsetX, 10.0f);
    EXPECT_EQ(record.shadowOffsetY, 10.0f);
    EXPECT_EQ(record.shadowColor, 0x80000000u);
    EXPECT_EQ(record.shadowRadius, 5.5f);
}

TEST(ObjectResetsTest, BlurCountsOnlyWithARadius)
{
    ProbeObject object;
    EXPECT_TRUE(object.IsBlurDefault());
    EffectRecord* blur = object.Effects().FindOrCreate(EffectId::Blur, 0);
    ASSERT_NE(blur, nullptr);
    // A blur record whose radius is still 0 does not count, so having the record is not enough to
    // leave the default.
    EXPECT_TRUE(object.IsBlurDefault());
    blur->SetFloat(EffectRecord::HeaderSize, 2.5f);
    EXPECT_FALSE(object.IsBlurDefault());
    ASSERT_NE(object.Effects().CreateEffect(EffectId::Invert), nullptr);
    // The reset removes the blur record itself instead of setting its radius to 0, so the blur
    // pointer must not be used from here on.
    object.ResetBlur();
    EXPECT_TRUE(object.IsBlurDefault());
    EXPECT_EQ(object.Effects().GetCount(), 1);
    EXPECT_EQ(object.Effects().GetAt(0)->GetId(), EffectId::Invert);
}

TEST(ObjectResetsTest, OutlineIsATextsAndNeedsAWidthToBeDefault)
{
    TextObject text;
    TextRecord& record = text.GetTextRecord();
    // Being off is not enough: a width of 0 fails even with the outline off, and a width of 2
    // fails with it on.
    struct {
        uint8_t on;
        float width;
        bool isDefault;
    } const cases[] = {{0, 2.0f, true}, {0, 0.0f, false}, {1, 2.0f, false}, {1, 0.0f, false}};
    for (const auto& c : cases) {
        record.outlineOn = c.on;
        record.outlineWidth = c.width;
        // The colour plays no part in the query, since the first row is default with this one set,
        // but the reset still writes it back to red.
        record.outlineColor = 0x01020304u;
        EXPECT_EQ(text.IsOutlineDefault(), c.isDefault) << int(c.on) << " " << c.width;
        text.ResetOutline();
        EXPECT_EQ(record.outlineOn, 0);
        EXPECT_EQ(record.outlineWidth, 2.0f);
        EXPECT_EQ(record.outlineColor, OpaqueRed);
        EXPECT_TRUE(text.IsOutlineDefault());
    }

    ProbeObject picture;
    EXPECT_TRUE(picture.IsOutlineDefault());
}

TEST(ObjectResetsTest, FilterResetRemovesTheLastOfEachFilterAndLeavesOtherEffects)
{
    ProbeObject object;
    EffectList& effects = object.Effects();
    for (const EffectId id : {EffectId::Invert, EffectId::Blur, EffectId::Invert, EffectId::Sphere, EffectId::Mean3x3,
                              EffectId::Edge3x3, EffectId::GrayScale})
        ASSERT_NE(effects.CreateEffect(id), nullptr);
    EXPECT_FALSE(object.AreFiltersDefault());
    // Each pass removes one record per filter, the last in the list. Of the seven, the second
    // Invert, Mean3x3, Edge3x3 and GrayScale go and three stay; the first Invert keeps the query
    // false until the second pass. Blur and Sphere do not count as filters and survive both.
    object.ResetFilters();
    ASSERT_EQ(effects.GetCount(), 3);
    EXPECT_EQ(effects.GetAt(0)->GetId(), EffectId::Invert);
    EXPECT_EQ(effects.GetAt(1)->GetId(), EffectId::Blur);
    EXPECT_EQ(effects.GetAt(2)->GetId(), EffectId::Sphere);
    EXPECT_FALSE(object.AreFiltersDefault());
    object.ResetFilters();
    EXPECT_TRUE(object.AreFiltersDefault());
    EXPECT_EQ(effects.GetCount(), 2);
}

TEST(ObjectResetsTest, PluginResetRemovesEveryPluginRecord)
{
    ProbeObject object;
    EffectList& effects = object.Effects();
    EXPECT_TRUE(object.ArePluginEffectsDefault());
    // Two plugins stand next to each other at the end, so a removal that skips the record after a
    // deleted one would leave one behind.
    for (const EffectId id : {EffectId::Plugin, EffectId::Mean3x3, EffectId::Plugin, EffectId::Plugin}) {
        // A plugin record needs its size given: the part up to PluginParamsOffset plus 4 bytes of
        // parameters. The other effect is made by CreateEffect, which takes just the id.
        EffectRecord* record = id == EffectId::Plugin ? effects.Create(id, EffectRecord::PluginParamsOffset + 4)
                                                      : effects.CreateEffect(id);
        ASSERT_NE(record, nullptr);
        if (id == EffectId::Plugin)
            record->SetPluginFileName("Pixelate.dll");
    }
    EXPECT_FALSE(object.ArePluginEffectsDefault());
    object.RemovePluginEffects();
    EXPECT_TRUE(object.ArePluginEffectsDefault());
    ASSERT_EQ(effects.GetCount(), 1);
    EXPECT_EQ(effects.GetAt(0)->GetId(), EffectId::Mean3x3);
}

} // namespace
