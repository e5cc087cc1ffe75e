/*
 * Tests CanReset and Reset on texts whose properties have been moved away from their defaults.
 * CanReset says whether a reset has anything to do; Reset then changes the object, records an undo
 * step and refreshes the shared property values. Tests that loop over codes call SetUp again for
 * each one, so that no changes or undo steps carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SelectionCanvas.h"

namespace {

// Both ends are included, which makes ten codes; the expected table below is indexed by code minus
// this value.
constexpr int32_t FirstResetCode = 157;
constexpr int32_t LastResetCode = 166;

class CanvasResetsTest : public SelectionCanvas
{
};

TEST_F(CanvasResetsTest, NothingSelectedEnablesNoReset)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, false);
    text->Record().angle = 20.0f;
    text->Record().shadowOn = 1;
    // The range reaches beyond the resets on both sides, since without a selection other codes are
    // refused too.
    for (int32_t code = 100; code <= 173; ++code)
        EXPECT_EQ(view->CanReset(static_cast<PropertyCode>(code)), 0) << code;
    view->Reset(PropertyCode::ResetObject);
    EXPECT_EQ(view->undo.GetCount(), 0);
    EXPECT_EQ(text->Record().angle, 20.0f);
}

TEST_F(CanvasResetsTest, ResetsAnswerForTheirGroupAndOtherCodesAreAlwaysAllowed)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    // The outline is not switched on, and a width of 2 alone makes no reset available.
    text->GetTextRecord().outlineWidth = 2.0f;
    for (int32_t code = FirstResetCode; code <= LastResetCode; ++code)
        EXPECT_EQ(view->CanReset(static_cast<PropertyCode>(code)), 0) << code;
    // 156 and 167 lie just outside the reset range; with a selection, such codes answer 1 without
    // looking at the object.
    for (const int32_t code : {100, 156, 167, 0})
        EXPECT_EQ(view->CanReset(static_cast<PropertyCode>(code)), 1) << code;

    text->Record().angle = 5.0f;
    text->Record().hue = 5.0f;
    text->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
    text->Record().shadowOn = 1;
    text->GetTextRecord().outlineOn = 1;
    ASSERT_NE(text->Effects().CreateEffect(EffectId::Invert), nullptr);
    EffectRecord* blur = text->Effects().CreateEffect(EffectId::Blur);
    ASSERT_NE(blur, nullptr);
    blur->SetFloat(8, 1.0f);
    EffectRecord* plugin = text->Effects().Create(EffectId::Plugin, EffectRecord::PluginParamsOffset);
    ASSERT_NE(plugin, nullptr);
    plugin->SetPluginFileName("Pixelate.dll");
    // Entry i belongs to code 157 + i, so with an image brush codes 159 and 160 have nothing to
    // reset while the other eight do.
    const int32_t expected[] = {1, 1, 0, 0, 1, 1, 1, 1, 1, 1};
    for (int32_t code = FirstResetCode; code <= LastResetCode; ++code)
        EXPECT_EQ(view->CanReset(static_cast<PropertyCode>(code)), expected[code - FirstResetCode]) << code;
}

TEST_F(CanvasResetsTest, ShadowResetTurnsTheShadowOffWithItsDefaults)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    ObjectRecord& record = text->Record();
    record.shadowOn = 1;
    record.shadowColor = 0xFF00FF00u;
    record.shadowOffsetX = -30.0f;
    record.shadowRadius = 0.0f;
    EXPECT_EQ(view->CanReset(PropertyCode::ResetShadow), 1);
    view->Reset(PropertyCode::ResetShadow);
    EXPECT_EQ(record.shadowOn, 0);
    // The reference taken before the reset still shows the new values, so the record is changed in
    // place.
    EXPECT_EQ(record.shadowOffsetX, 10.0f);
    EXPECT_EQ(record.shadowOffsetY, 10.0f);
    EXPECT_EQ(record.shadowColor, 0x80000000u);
    EXPECT_EQ(record.shadowRadius, 5.5f);
    EXPECT_EQ(view->CanReset(PropertyCode::ResetShadow), 0);
    // The page shows the defaults at once.
    EXPECT_EQ(selectionProperties.shadowOffsetX, 10);
    // 128 is the alpha byte 0x80 of the default colour 0x80000000.
    EXPECT_EQ(selectionProperties.shadowOpacity, 128);
    // The page holds the radius in quarters: 5.5 x 4 = 22.
    EXPECT_EQ(selectionProperties.shadowRadius, 22);
    EXPECT_EQ(LastAnnouncement(), std::make_pair(15, static_cast<int32_t>(SelectionKind::SimpleText)));
}

TEST_F(CanvasResetsTest, ColourResetsPutTheColorPageOnTheirRow)
{
    struct {
        PropertyCode code;
        int32_t row;
    } const cases[] = {
        {PropertyCode::ResetAdjustment, ColorPageMode::Adjustment},
        {PropertyCode::ResetSolid, ColorPageMode::Solid},
        {PropertyCode::ResetGradient, ColorPageMode::Gradient},
        {PropertyCode::ResetImageBrush, ColorPageMode::ImageBrush},
    };
    for (const auto& c : cases) {
        // A fresh canvas for each case, so a row set by the previous reset cannot satisfy the
        // checks.
        SetUp();
        TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
        text->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
        text->Record().contrast = 0.5f;
        view->Reset(c.code);
        EXPECT_EQ(pendingColorPageMode, c.row) << static_cast<int>(c.code);
        EXPECT_EQ(colorPageMode, c.row) << static_cast<int>(c.code);
    }

    // A reset of another group leaves the row to the brush.
    SetUp();
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    text->Record().angle = 10.0f;
    view->Reset(PropertyCode::ResetObject);
    // The reset changes the angle only, so the row stays at the one for the text's solid brush.
    EXPECT_EQ(colorPageMode, ColorPageMode::Solid);
}

TEST_F(CanvasResetsTest, OnlyTheBottomMostSelectedObjectIsReset)
{
    // Lowest of all but not selected, so the reset must pass over it and keep its 10 degrees.
    AddText(TextKind::Simple, 60.0f, 60.0f, false)->Record().angle = 10.0f;
    TextObject* bottom = AddText(TextKind::Simple, 150.0f, 100.0f, true);
    TextObject* top = AddText(TextKind::Simple, 300.0f, 200.0f, true);
    bottom->Record().angle = 20.0f;
    top->Record().angle = 30.0f;
    view->Reset(PropertyCode::ResetObject);
    EXPECT_EQ(view->objects.GetAt(0)->Record().angle, 10.0f);
    EXPECT_EQ(bottom->Record().angle, 0.0f);
    EXPECT_EQ(top->Record().angle, 30.0f);
    // Both texts stay selected, so the announcement still reports a multiple selection although
    // only one was reset.
    EXPECT_EQ(LastAnnouncement(), std::make_pair(15, static_cast<int32_t>(SelectionKind::MultiSelection)));
}

TEST_F(CanvasResetsTest, EveryResetIsOneUndoStepThatRestoresTheDocumentExactly)
{
    for (int32_t code = FirstResetCode; code <= LastResetCode; ++code) {
        SCOPED_TRACE(code);
        // Starts with an empty undo list, so the count of 1 below belongs to this code alone.
        SetUp();
        TextObject* text = AddText(TextKind::Wave, 200.0f, 150.0f, true);
        // A second selected object above the first; the reset still goes to the wave text, which
        // was added earlier.
        AddText(TextKind::Simple, 100.0f, 100.0f, true);
        ObjectRecord& record = text->Record();
        // The values from here on move every group away from its default, so that CanReset answers
        // 1 whichever code is being tried.
        record.angle = 15.0f;
        record.contrast = 0.25f;
        // An image brush counts as the fill's default, any other as the image fill's.
        const bool imageFill = code == static_cast<int32_t>(PropertyCode::ResetImageBrush);
        record.brush.kind = static_cast<int32_t>(imageFill ? BrushKind::Image : BrushKind::RadialGradient);
        record.shadowOn = 1;
        text->GetTextRecord().outlineOn = 1;
        text->GetTextRecord().outlineWidth = 3.0f;
        EffectRecord* blur = text->Effects().CreateEffect(EffectId::Blur);
        ASSERT_NE(blur, nullptr);
        blur->SetFloat(8, 2.0f);
        ASSERT_NE(text->Effects().CreateEffect(EffectId::Emboss3x3), nullptr);
        // Two parameter bytes follow the name, so undo has to restore the plug-in's data as well
        // as its record.
        EffectRecord* plugin = text->Effects().Create(EffectId::Plugin, EffectRecord::PluginParamsOffset + 2);
        ASSERT_NE(plugin, nullptr);
        plugin->SetPluginFileName("Pixelate.dll");
        plugin->GetPluginParams()[0] = 1;
        plugin->GetPluginParams()[1] = 2;

        const std::vector<uint8_t> before = DocumentBytes();
        ASSERT_EQ(view->CanReset(static_cast<PropertyCode>(code)), 1);
        view->Reset(static_cast<PropertyCode>(code));
        EXPECT_EQ(view->undo.GetCount(), 1);
        EXPECT_EQ(view->CanReset(static_cast<PropertyCode>(code)), 0);
        // Without this check, a reset that changed nothing would pass the comparison after undo.
        EXPECT_NE(DocumentBytes(), before);
        EXPECT_TRUE(view->undo.Undo(view->objects, view->multiAngle));
        EXPECT_EQ(DocumentBytes(), before);
    }
}

} // namespace
