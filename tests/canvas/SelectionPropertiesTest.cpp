/*
 * Drives the selection's properties as a side bar does. A fill copies the selection into the
 * shared selectionProperties, a test edits that structure, and ApplyProperty carries the part
 * named by a code back into the objects. The global snapshotOnly splits a change in two: Change
 * first runs the pass that records the undo step, then the pass that writes the value. In the
 * opposite order the step would hold the document as it is after the change. The results are read
 * from the records, the undo list, painted pixels or the last announcement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Angles.h"
#include "PixelCanvas.h"
#include "SelectionCanvas.h"
#include "SwatchObject.h"

namespace {

// The three channels differ from each other, so a swap of red and blue shows up. COLORREF keeps
// red in its low byte, while the records keep colours as ARGB.
constexpr COLORREF Teal = RGB(10, 200, 30);
constexpr COLORREF Plum = RGB(130, 20, 140);

using Field = int32_t SelectionProperties::*;
using ColourField = COLORREF SelectionProperties::*;

// A code with the edit made before it is sent and the fields that prove it arrived. The kind
// matters because a layout code is taken only by a text of that layout.
struct PropertyCase {
    PropertyCode code;
    TextKind kind;
    std::function<void(SelectionProperties&)> write;
    // The fields that must read back as written.
    std::vector<Field> fields;
    // Kept apart from the other fields because COLORREF is unsigned and so needs a different type
    // of member pointer.
    std::vector<ColourField> colours;
};

class SelectionPropertiesTest : public SelectionCanvas
{
};

// Each row must survive the way into the record and back. A channel code lists all three channels,
// so sending red = 10 also has to leave green and blue as they were filled. A colour code carries
// its opacity along with the colour.
TEST_F(SelectionPropertiesTest, EveryCodeWritesItsValueAndFillingReadsItBack)
{
    using S = SelectionProperties;
    const PropertyCase cases[] = {
        {PropertyCode::Opacity, TextKind::Simple, [](S& s) { s.opacity = 128; }, {&S::opacity}, {}},
        {PropertyCode::Rotation, TextKind::Simple, [](S& s) { s.rotation = 300; }, {&S::rotation}, {}},
        {PropertyCode::FlipHorizontal, TextKind::Simple, [](S& s) { s.flipHorizontal = 1; }, {&S::flipHorizontal}, {}},
        {PropertyCode::FlipVertical, TextKind::Simple, [](S& s) { s.flipVertical = 1; }, {&S::flipVertical}, {}},
        {PropertyCode::CharSpacing, TextKind::Simple, [](S& s) { s.charSpacing = 7; }, {&S::charSpacing}, {}},
        {PropertyCode::CharAngle, TextKind::Simple, [](S& s) { s.charAngle = -15; }, {&S::charAngle}, {}},
        {PropertyCode::CircleRadius, TextKind::Circular, [](S& s) { s.circleRadius = 150; }, {&S::circleRadius}, {}},
        {PropertyCode::ConcaveAmount, TextKind::Concave, [](S& s) { s.concaveAmount = -30; }, {&S::concaveAmount}, {}},
        {PropertyCode::ConcaveSide, TextKind::Concave, [](S& s) { s.concaveSide = 2; }, {&S::concaveSide}, {}},
        {PropertyCode::WaveFrequency, TextKind::Wave, [](S& s) { s.waveFrequency = 250; }, {&S::waveFrequency}, {}},
        {PropertyCode::WavePhase, TextKind::Wave, [](S& s) { s.wavePhase = 90; }, {&S::wavePhase}, {}},
        {PropertyCode::WaveAmplitude, TextKind::Wave, [](S& s) { s.waveAmplitude = 40; }, {&S::waveAmplitude}, {}},
        {PropertyCode::WaveVertical, TextKind::Wave, [](S& s) { s.waveVertical = 1; }, {&S::waveVertical}, {}},
        {PropertyCode::Contrast, TextKind::Simple, [](S& s) { s.contrast = -40; }, {&S::contrast}, {}},
        {PropertyCode::Brightness, TextKind::Simple, [](S& s) { s.brightness = 25; }, {&S::brightness}, {}},
        {PropertyCode::Saturation, TextKind::Simple, [](S& s) { s.saturation = 60; }, {&S::saturation}, {}},
        {PropertyCode::Hue, TextKind::Simple, [](S& s) { s.hue = 120; }, {&S::hue}, {}},
        {PropertyCode::RedChannel, TextKind::Simple, [](S& s) { s.red = 10; }, {&S::red, &S::green, &S::blue}, {}},
        {PropertyCode::GreenChannel, TextKind::Simple, [](S& s) { s.green = 20; }, {&S::red, &S::green, &S::blue}, {}},
        {PropertyCode::BlueChannel, TextKind::Simple, [](S& s) { s.blue = 30; }, {&S::red, &S::green, &S::blue}, {}},
        {PropertyCode::GradientFromColor, TextKind::Simple,
         [](S& s) {
             // The colour and its opacity travel under this one code, so both are set before it is
             // sent.
             s.gradientFromColor = Teal;
             s.gradientFromOpacity = 77;
         },
         {&S::gradientFromOpacity}, {&S::gradientFromColor}},
        {PropertyCode::GradientFromOpacity, TextKind::Simple, [](S& s) { s.gradientFromOpacity = 0; },
         {&S::gradientFromOpacity}, {}},
        {PropertyCode::GradientToColor, TextKind::Simple,
         [](S& s) {
             s.gradientToColor = Plum;
             s.gradientToOpacity = 201;
         },
         {&S::gradientToOpacity}, {&S::gradientToColor}},
        {PropertyCode::GradientToOpacity, TextKind::Simple, [](S& s) { s.gradientToOpacity = 255; },
         {&S::gradientToOpacity}, {}},
        {PropertyCode::GradientAngle, TextKind::Simple, [](S& s) { s.gradientAngle = 30; }, {&S::gradientAngle}, {}},
        {PropertyCode::GradientCycles, TextKind::Simple, [](S& s) { s.gradientCycles = 250; }, {&S::gradientCycles}, {}},
        {PropertyCode::GradientRadial, TextKind::Simple, [](S& s) { s.gradientRadial = 1; }, {&S::gradientRadial}, {}},
        {PropertyCode::GradientGamma, TextKind::Simple, [](S& s) { s.gradientGamma = 1; }, {&S::gradientGamma}, {}},
        {PropertyCode::GradientMode, TextKind::Simple, [](S& s) { s.gradientMode = 0; }, {&S::gradientMode}, {}},
        {PropertyCode::SolidColor, TextKind::Simple,
         [](S& s) {
             s.solidColor = Plum;
             s.solidOpacity = 99;
         },
         {&S::solidOpacity}, {&S::solidColor}},
        {PropertyCode::SolidOpacity, TextKind::Simple, [](S& s) { s.solidOpacity = 1; }, {&S::solidOpacity}, {}},
        {PropertyCode::SolidMode, TextKind::Simple, [](S& s) { s.solidMode = 0; }, {&S::solidMode}, {}},
        {PropertyCode::ImageBrushFile, TextKind::Simple,
         [](S& s) {
             // The path is a character array, which a Field cannot point to, so this row compares
             // the tiled flag only.
             std::strcpy(s.imageBrushPath, "C:\\pictures\\brush.png");
             s.imageBrushTiled = 1;
         },
         {&S::imageBrushTiled}, {}},
        {PropertyCode::ShadowColor, TextKind::Simple,
         [](S& s) {
             s.shadowColor = Teal;
             s.shadowOpacity = 150;
         },
         {&S::shadowOpacity}, {&S::shadowColor}},
        {PropertyCode::ShadowOpacity, TextKind::Simple, [](S& s) { s.shadowOpacity = 0; }, {&S::shadowOpacity}, {}},
        {PropertyCode::ShadowOffsetX, TextKind::Simple, [](S& s) { s.shadowOffsetX = -20; }, {&S::shadowOffsetX}, {}},
        {PropertyCode::ShadowOffsetY, TextKind::Simple, [](S& s) { s.shadowOffsetY = 30; }, {&S::shadowOffsetY}, {}},
        {PropertyCode::ShadowRadius, TextKind::Simple, [](S& s) { s.shadowRadius = 22; }, {&S::shadowRadius}, {}},
        {PropertyCode::BlurRadius, TextKind::Simple, [](S& s) { s.blurRadius = 10; }, {&S::blurRadius}, {}},
        {PropertyCode::OutlineColor, TextKind::Simple,
         [](S& s) {
             s.outlineColor = Plum;
             s.outlineOpacity = 180;
         },
         {&S::outlineOpacity}, {&S::outlineColor}},
        {PropertyCode::OutlineOpacity, TextKind::Simple, [](S& s) { s.outlineOpacity = 40; }, {&S::outlineOpacity}, {}},
        {PropertyCode::OutlineSize, TextKind::Simple, [](S& s) { s.outlineSize = 3; }, {&S::outlineSize}, {}},
        {PropertyCode::Mean3x3Filter, TextKind::Simple, [](S& s) { s.meanFilter = 1; }, {&S::meanFilter}, {}},
        {PropertyCode::Sharp3x3Filter, TextKind::Simple, [](S& s) { s.sharpFilter = 1; }, {&S::sharpFilter}, {}},
        {PropertyCode::Emboss3x3Filter, TextKind::Simple, [](S& s) { s.embossFilter = 1; }, {&S::embossFilter}, {}},
        {PropertyCode::Edge3x3Filter, TextKind::Simple, [](S& s) { s.edgeFilter = 1; }, {&S::edgeFilter}, {}},
        {PropertyCode::InvertFilter, TextKind::Simple, [](S& s) { s.invertFilter = 1; }, {&S::invertFilter}, {}},
        {PropertyCode::GrayScaleFilter, TextKind::Simple, [](S& s) { s.grayScaleFilter = 1; },
         {&S::grayScaleFilter}, {}},
        {PropertyCode::SphereFilter, TextKind::Simple, [](S& s) { s.sphereFilter = 1; }, {&S::sphereFilter}, {}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Set up again for each code, since the check for a single undo step below needs an empty
        // undo list and one selected object to begin with.
        SetUp();
        AddText(c.kind, 200.0f, 150.0f, true);
        // Filling before the edit gives the fields that the row leaves alone the object's own
        // values.
        view->FillSelectionProperties();
        c.write(selectionProperties);
        // The copy is needed because the second fill overwrites the shared structure, which would
        // otherwise be compared with itself.
        const SelectionProperties written = selectionProperties;
        EXPECT_EQ(Change(c.code), 1);
        // The snapshot pass adds the step and the value pass adds none, so a change made in two
        // calls is undone in one.
        EXPECT_EQ(view->undo.GetCount(), 1);
        view->FillSelectionProperties();
        for (const Field field : c.fields)
            EXPECT_EQ(selectionProperties.*field, written.*field);
        for (const ColourField colour : c.colours)
            EXPECT_EQ(selectionProperties.*colour, written.*colour);
    }
}

TEST_F(SelectionPropertiesTest, ChangesShowOnThePageAtTheNextPaint)
{
    // Red on the left, green on the right, over the blue page.
    auto* swatch = new SwatchObject(40, 20, 0xFFFF0000u, 0xFF00FF00u);
    // The swatch is 40 pixels wide about x = 200 and covers 180 to 220, so 190 samples its left
    // half and 210 its right half.
    swatch->PlaceAt(200.0f, 150.0f);
    swatch->Record().selected = 1;
    ASSERT_TRUE(view->objects.Append(swatch));
    view->DocumentChanged();
    PixelCanvas canvas(400, 300, RGB(1, 2, 3));
    view->PaintClient(canvas.Get());
    EXPECT_EQ(canvas.At(190, 150), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(210, 150), RGB(0, 255, 0));

    // The calls go straight to the value pass and no prepare is requested, so the next paint
    // itself has to bring the object up to date.
    selectionProperties.opacity = 128;
    EXPECT_EQ(view->ApplyProperty(PropertyCode::Opacity), 1);
    selectionProperties.flipHorizontal = 1;
    EXPECT_EQ(view->ApplyProperty(PropertyCode::FlipHorizontal), 1);
    view->PaintClient(canvas.Get());
    // The flip brings the green half to the left. At opacity 128 it contributes 128 of green, and
    // the blue page behind it keeps 255 - 128 = 127. The margin of 2 allows for rounding in the
    // blend.
    const COLORREF left = canvas.At(190, 150);
    EXPECT_NEAR(GetRValue(left), 0, 2);
    EXPECT_NEAR(GetGValue(left), 128, 2);
    EXPECT_NEAR(GetBValue(left), 127, 2);
    const COLORREF right = canvas.At(210, 150);
    EXPECT_NEAR(GetRValue(right), 128, 2);
    EXPECT_NEAR(GetBValue(right), 127, 2);
}

TEST_F(SelectionPropertiesTest, ThePagesSendTheirCodesThroughTheChannel)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    // SendCanvasCommand takes no view and works on the global canvasView, so that is pointed at
    // the test's view and put back afterwards. The sends in between use EXPECT, since an ASSERT
    // that returned early would skip putting it back.
    CanvasView* const kept = canvasView;
    canvasView = view;
    selectionProperties.opacity = 90;
    snapshotOnly = 1;
    EXPECT_EQ(SendCanvasCommand(CanvasCommand::PropertyChanged, 100), 1);
    snapshotOnly = 0;
    EXPECT_EQ(SendCanvasCommand(CanvasCommand::PropertyChanged, 100), 1);
    // 157 lies outside the property codes, so the answer 0 has to come back through the channel as
    // well.
    EXPECT_EQ(SendCanvasCommand(CanvasCommand::PropertyChanged, 157), 0);
    canvasView = kept;
    // The opacity is stored in the top byte of the modulating colour. Both sends of code 100
    // arrived, yet they left a single undo step.
    EXPECT_EQ(text->Record().modulateColor >> 24, 90u);
    EXPECT_EQ(view->undo.GetCount(), 1);
}

// Filling and writing look at opposite ends of the selection: the fill shows the text of the
// top-most object, while font and text are written to the bottom-most one. Objects appended
// earlier lie lower.
TEST_F(SelectionPropertiesTest, FontAndTextReachTheBottomMostTextOnly)
{
    TextObject* bottom = AddText(TextKind::Simple, 100.0f, 100.0f, true);
    TextObject* top = AddText(TextKind::Simple, 250.0f, 100.0f, true, L"Top");
    view->FillSelectionProperties();
    EXPECT_STREQ(selectionProperties.text, "Top");

    selectionProperties.font.lfWeight = FW_BOLD;
    selectionProperties.font.lfItalic = 1;
    std::strcpy(selectionProperties.text, "Changed");
    EXPECT_EQ(Change(PropertyCode::Font), 1);
    EXPECT_EQ(Change(PropertyCode::Text), 1);

    EXPECT_EQ(bottom->GetTextRecord().font.lfWeight, FW_BOLD);
    EXPECT_EQ(bottom->GetTextRecord().font.lfItalic, 1);
    EXPECT_STREQ(bottom->GetTextRecord().text, L"Changed");
    EXPECT_EQ(top->GetTextRecord().font.lfWeight, FW_NORMAL);
    EXPECT_STREQ(top->GetTextRecord().text, L"Top");
    // Both were prepared at once, in the new font and text.
    EXPECT_FALSE(bottom->NeedsPrepare());
    EXPECT_NE(bottom->GetFinalBitmap(), nullptr);
}

TEST_F(SelectionPropertiesTest, ALongerTextIsPulledBackInsideThePage)
{
    // The page is 400 pixels wide, so 30 pixels remain between the text's centre and the right
    // edge.
    TextObject* text = AddText(TextKind::Simple, 370.0f, 150.0f, true);
    std::strcpy(selectionProperties.text, "A much longer logo text");
    EXPECT_EQ(Change(PropertyCode::Text), 1);
    const float halfWidth = text->GetContentRect().Width / 2.0f;
    // A half width above 30 proves that the new text would have stuck out at 370. Without this
    // check a narrow text could pass without having been moved. The half pixel allowed below
    // covers rounding.
    EXPECT_GT(halfWidth, 30.0f);
    EXPECT_LE(text->GetX() + halfWidth, 400.5f);
    EXPECT_GE(text->GetX() - halfWidth, -0.5f);
}

TEST_F(SelectionPropertiesTest, TheLongestTextSurvivesAFillAndAnEdit)
{
    // One unit of the record's text is kept for the terminator. The different first and last
    // letters reveal a text that is cut or shifted at either end.
    std::wstring longest(TextRecord::TextLength - 1, L'x');
    longest[0] = L'A';
    longest.back() = L'Z';
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true, longest.c_str());
    ASSERT_EQ(std::wstring(text->GetTextRecord().text), longest);

    view->FillSelectionProperties();
    EXPECT_EQ(std::strlen(selectionProperties.text), longest.size());
    EXPECT_EQ(Change(PropertyCode::Text), 1);
    EXPECT_EQ(std::wstring(text->GetTextRecord().text), longest);

    // One unit more than the record holds is refused, not cut.
    std::memset(selectionProperties.text, 'y', TextRecord::TextLength);
    // Ends the text after exactly TextLength letters, one more than fits beside the record's
    // terminator. Change still returns 1, so that answer means the code is known, not that the
    // value was accepted.
    selectionProperties.text[TextRecord::TextLength] = 0;
    EXPECT_EQ(Change(PropertyCode::Text), 1);
    EXPECT_EQ(std::wstring(text->GetTextRecord().text), longest);

    // So is a field without its terminator, which is read no further than its size.
    std::memset(selectionProperties.text, 'y', sizeof(selectionProperties.text));
    // Here no zero lies within the field, so its length must be searched for with a limit. A plain
    // strlen would run on into whatever follows.
    EXPECT_EQ(Change(PropertyCode::Text), 1);
    EXPECT_EQ(std::wstring(text->GetTextRecord().text), longest);
}

TEST_F(SelectionPropertiesTest, AShapeShowsItsPathAsItsText)
{
    TextObject* shape = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    TextRecord& record = shape->GetTextRecord();
    // The old text is cleared first, so the string found after the fill can only be the shape's
    // path.
    std::memset(record.text, 0, sizeof(record.text));
    record.SetShapePath(L"C:\\shapes\\star.shp");
    std::strcpy(record.shapeFolder, "Stars");
    record.isShape = 1;
    view->FillSelectionProperties();
    EXPECT_STREQ(selectionProperties.text, "C:\\shapes\\star.shp");
}

// Text codes are aimed at the bottom-most selected object, and what that object is decides, not
// the type in its record. As it is a picture here, nothing is written at all: the wave text above
// it stays unchanged although it is selected too. The codes are still answered with 1.
TEST_F(SelectionPropertiesTest, TextCodesLeaveAnythingButATextAlone)
{
    // Bottom-most: a picture that claims to be a text in its record.
    auto* picture = new SwatchObject(40, 20, 0xFFFF0000u, 0xFF0000FFu);
    picture->Record().type = static_cast<int32_t>(ObjectType::Text);
    picture->Record().selected = 1;
    picture->PlaceAt(100.0f, 100.0f);
    ASSERT_TRUE(view->objects.Append(picture));
    TextObject* top = AddText(TextKind::Wave, 250.0f, 100.0f, true);
    const TextRecord before = top->GetTextRecord();
    // Copied as raw bytes because the check below is that no byte of the record changes.
    std::vector<uint8_t> pictureBefore(sizeof(ObjectRecord));
    std::memcpy(pictureBefore.data(), &picture->Record(), sizeof(ObjectRecord));

    view->FillSelectionProperties();
    selectionProperties.font.lfWeight = FW_HEAVY;
    std::strcpy(selectionProperties.text, "Other");
    selectionProperties.charSpacing = 9;
    selectionProperties.charAngle = 9;
    selectionProperties.circleRadius = 9;
    selectionProperties.concaveAmount = 9;
    selectionProperties.concaveSide = 1;
    selectionProperties.waveFrequency = 9;
    selectionProperties.wavePhase = 9;
    selectionProperties.waveAmplitude = 9;
    selectionProperties.waveVertical = 1;
    selectionProperties.outlineSize = 9;
    selectionProperties.outlineOpacity = 9;
    for (const int32_t code : {105, 106, 107, 108, 109, 110, 112, 113, 114, 115, 142, 143, 144, 153}) {
        // The flag must be 0 here. With 1 the calls would write nothing, and the test would pass
        // without having tried a value.
        snapshotOnly = 0;
        EXPECT_EQ(view->ApplyProperty(static_cast<PropertyCode>(code)), 1) << code;
    }
    EXPECT_EQ(std::memcmp(&top->GetTextRecord(), &before, sizeof(before)), 0);
    EXPECT_EQ(std::memcmp(pictureBefore.data(), &picture->Record(), sizeof(ObjectRecord)), 0);
}

// These values are whole numbers in the side bar but floats in the record. Many hundredths have no
// exact float, so a fill that truncated could return one less than was sent, and a slider would
// creep each time its page is refilled.
TEST_F(SelectionPropertiesTest, HundredthsAndQuartersReadBackAsSent)
{
    AddText(TextKind::Wave, 200.0f, 150.0f, true);
    const struct {
        PropertyCode code;
        int32_t SelectionProperties::*field;
    } scaled[] = {
        {PropertyCode::GradientCycles, &SelectionProperties::gradientCycles},
        {PropertyCode::WaveFrequency, &SelectionProperties::waveFrequency},
        {PropertyCode::WaveAmplitude, &SelectionProperties::waveAmplitude},
        {PropertyCode::ShadowRadius, &SelectionProperties::shadowRadius},
        {PropertyCode::Contrast, &SelectionProperties::contrast},
        {PropertyCode::Saturation, &SelectionProperties::saturation},
        {PropertyCode::Brightness, &SelectionProperties::brightness},
    };
    for (const auto& c : scaled) {
        const bool percent = c.code == PropertyCode::Contrast || c.code == PropertyCode::Saturation ||
                             c.code == PropertyCode::Brightness;
        // Percentages are tried across their whole range of -100 to 100, the others from 0 to
        // 1000. ApplyProperty is called directly, so the loop does not pile up undo steps.
        for (int32_t value = percent ? -100 : 0; value <= (percent ? 100 : 1000); ++value) {
            selectionProperties.*c.field = value;
            view->ApplyProperty(c.code);
            view->FillSelectionProperties();
            // An assertion ends the test at the first mismatch, where an expectation could repeat
            // the failure for each of the values that follow.
            ASSERT_EQ(selectionProperties.*c.field, value) << static_cast<int>(c.code);
        }
    }
}

// The layouts share the record's parameters, so a code of another layout must be dropped: a wave
// phase written into a concave text would overwrite its side, as both live in parameter 3.
TEST_F(SelectionPropertiesTest, LayoutCodesChangeOnlyTextsOfTheirLayout)
{
    struct {
        TextKind kind;
        std::vector<PropertyCode> ignored;
        PropertyCode taken;
    } const cases[] = {
        {TextKind::Concave,
         {PropertyCode::CircleRadius, PropertyCode::WaveFrequency, PropertyCode::WavePhase,
          PropertyCode::WaveAmplitude, PropertyCode::WaveVertical},
         PropertyCode::ConcaveSide},
        {TextKind::Wave, {PropertyCode::CircleRadius, PropertyCode::ConcaveAmount, PropertyCode::ConcaveSide},
         PropertyCode::WavePhase},
        {TextKind::Simple, {PropertyCode::CircleRadius, PropertyCode::ConcaveSide, PropertyCode::WaveVertical},
         PropertyCode::CharSpacing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SetUp();
        TextObject* text = AddText(c.kind, 200.0f, 150.0f, true);
        const TextRecord before = text->GetTextRecord();
        view->FillSelectionProperties();
        // The same 7 goes into all the layout fields, so whichever code is sent carries a value.
        // ConcaveSide accepts 0 to 2 and therefore stores 2 for it.
        selectionProperties.circleRadius = 7;
        selectionProperties.concaveAmount = 7;
        selectionProperties.concaveSide = 7;
        selectionProperties.waveFrequency = 7;
        selectionProperties.wavePhase = 7;
        selectionProperties.waveAmplitude = 7;
        selectionProperties.waveVertical = 7;
        selectionProperties.charSpacing = 7;
        for (const PropertyCode code : c.ignored)
            EXPECT_EQ(Change(code), 1);
        EXPECT_EQ(std::memcmp(&text->GetTextRecord(), &before, sizeof(before)), 0);
        // A refused code must not mark the text for preparing either, as that would lay it out
        // again for nothing.
        EXPECT_FALSE(text->NeedsPrepare());
        // The counterpart of the loop above: a code that belongs to the layout does change the
        // record, so the unchanged bytes are not due to the values sent.
        EXPECT_EQ(Change(c.taken), 1);
        EXPECT_NE(std::memcmp(&text->GetTextRecord(), &before, sizeof(before)), 0);
    }
}

// For a shape the text field of the side bar shows the path, so sending it back must not turn the
// shape into a text or damage its path. The whole record is compared, including the folder and
// file names.
TEST_F(SelectionPropertiesTest, AShapeTakesNoText)
{
    TextObject* shape = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    TextRecord& record = shape->GetTextRecord();
    std::memset(record.text, 0, sizeof(record.text));
    record.SetShapePath(L"C:\\shapes\\star.shp");
    std::strcpy(record.shapeFolder, "Stars");
    std::strcpy(record.shapeFileName, "star.shp");
    record.isShape = 1;
    // A copy by value. The name record is a reference, so it shows the object's state after the
    // change.
    const TextRecord before = record;
    std::strcpy(selectionProperties.text, "A text over the path");
    EXPECT_EQ(Change(PropertyCode::Text), 1);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof(before)), 0);
}

TEST_F(SelectionPropertiesTest, CodesOutsideTheRangeAnswerZeroAndChangeNothing)
{
    AddText(TextKind::Simple, 200.0f, 150.0f, true);
    const std::vector<uint8_t> before = DocumentBytes();
    // Unknown codes are refused in both passes, so the snapshot pass cannot leave an undo step for
    // a change that never comes.
    for (const int32_t code : {0, 99, 157, 166, 173, -1}) {
        for (const int32_t snapshot : {0, 1}) {
            snapshotOnly = snapshot;
            EXPECT_EQ(view->ApplyProperty(static_cast<PropertyCode>(code)), 0) << code;
        }
    }
    // These codes lie inside the range but have no property behind them. They are answered with 1
    // and still add no undo step. Change sets snapshotOnly itself, so the 1 left over from the
    // loop above does no harm.
    for (const int32_t spare : {101, 111, 129})
        EXPECT_EQ(Change(static_cast<PropertyCode>(spare)), 1);
    EXPECT_EQ(view->undo.GetCount(), 0);
    EXPECT_EQ(DocumentBytes(), before);
}

TEST_F(SelectionPropertiesTest, ASnapshotIsOneUndoStepThatRestoresTheDocumentExactly)
{
    const PropertyCode codes[] = {PropertyCode::Opacity,       PropertyCode::Rotation,     PropertyCode::Font,
                                  PropertyCode::Text,          PropertyCode::WaveVertical, PropertyCode::Contrast,
                                  PropertyCode::GradientRadial, PropertyCode::ShadowOffsetX, PropertyCode::BlurRadius,
                                  PropertyCode::OutlineSize,   PropertyCode::InvertFilter};
    // Each code runs once with a single selected text and once with two, because the undo step may
    // be of a different kind for several objects.
    for (const bool several : {false, true}) {
        for (const PropertyCode code : codes) {
            // Code and selection are joined into one number for the failure message: code 100 with
            // two objects shows as 1001.
            SCOPED_TRACE(static_cast<int>(code) * 10 + several);
            SetUp();
            AddText(TextKind::Wave, 120.0f, 100.0f, true);
            AddText(TextKind::Wave, 280.0f, 200.0f, several);
            view->FillSelectionProperties();
            // Taken after the fill, so the comparisons below also show that the snapshot pass
            // changes nothing in the document.
            const std::vector<uint8_t> before = DocumentBytes();
            // All the values are set whatever the code, so a code that wrote more than its own
            // property would still have to be undone exactly.
            SelectionProperties& s = selectionProperties;
            s.opacity = 50;
            s.rotation = 45;
            s.font.lfItalic = 1;
            std::strcpy(s.text, "Undo me");
            s.waveVertical = 1;
            s.contrast = 30;
            s.gradientRadial = 1;
            s.shadowOffsetX = 15;
            s.blurRadius = 8;
            s.outlineSize = 4;
            s.outlineOpacity = 255;
            s.invertFilter = 1;

            snapshotOnly = 1;
            EXPECT_EQ(view->ApplyProperty(code), 1);
            EXPECT_EQ(view->undo.GetCount(), 1);
            EXPECT_EQ(DocumentBytes(), before);
            // The command state must already show the new step after the snapshot pass, before any
            // value is written.
            EXPECT_EQ(commandState.flags[0], 1);
            snapshotOnly = 0;
            EXPECT_EQ(view->ApplyProperty(code), 1);
            EXPECT_EQ(view->undo.GetCount(), 1);
            // Guards the comparison after the undo: had the value pass changed nothing, restored
            // bytes would prove nothing.
            EXPECT_NE(DocumentBytes(), before);

            // The angle of the multi-selection goes in by reference because a step can restore it
            // together with the objects.
            EXPECT_TRUE(view->undo.Undo(view->objects, view->multiAngle));
            EXPECT_EQ(DocumentBytes(), before);
        }
    }
}

TEST_F(SelectionPropertiesTest, OpacityOfTwoObjectsKeepsTheirColours)
{
    TextObject* first = AddText(TextKind::Simple, 100.0f, 100.0f, true);
    TextObject* second = AddText(TextKind::Simple, 250.0f, 100.0f, true);
    // The objects start with different colours and opacities. Only the top byte may change, to 128
    // = 0x80, so an implementation that copied one object's whole colour to the other would fail.
    first->Record().modulateColor = 0xFF102030u;
    second->Record().modulateColor = 0x40AABBCCu;
    selectionProperties.opacity = 128;
    EXPECT_EQ(Change(PropertyCode::Opacity), 1);
    EXPECT_EQ(first->Record().modulateColor, 0x80102030u);
    EXPECT_EQ(second->Record().modulateColor, 0x80AABBCCu);
    ASSERT_EQ(view->undo.GetCount(), 1);
    // Opacity is undone from a snapshot of the list, whereas a plain rotation needs only a step of
    // positions.
    EXPECT_EQ(view->undo.GetAt(0)->kind, UndoKind::ListSnapshot);
    // Still marked as changed, because the adjustments are not rendered again until the objects
    // are next prepared.
    EXPECT_TRUE(first->Dirty().adjustments && second->Dirty().adjustments);
}

// Contrast and saturation become 1 + value / 100, held between 0 and 2, so 0 means unchanged and
// 500 stops at 2. Brightness becomes value / 100 and stops at -1 for -900. Hue is passed on as it
// is.
TEST_F(SelectionPropertiesTest, PercentagesBecomeFactorsWithinTheirRange)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    // A reference, so each case reads what its own change has just written.
    const ObjectRecord& record = text->Record();
    struct {
        PropertyCode code;
        int32_t SelectionProperties::*field;
        int32_t value;
        std::function<float(const ObjectRecord&)> result;
        float expected;
    } const cases[] = {
        {PropertyCode::Contrast, &SelectionProperties::contrast, -100, [](const ObjectRecord& r) { return r.contrast; },
         0.0f},
        {PropertyCode::Contrast, &SelectionProperties::contrast, 0, [](const ObjectRecord& r) { return r.contrast; },
         1.0f},
        {PropertyCode::Contrast, &SelectionProperties::contrast, 500, [](const ObjectRecord& r) { return r.contrast; },
         2.0f},
        {PropertyCode::Brightness, &SelectionProperties::brightness, -100,
         [](const ObjectRecord& r) { return r.brightness; }, -1.0f},
        {PropertyCode::Brightness, &SelectionProperties::brightness, -900,
         [](const ObjectRecord& r) { return r.brightness; }, -1.0f},
        {PropertyCode::Saturation, &SelectionProperties::saturation, 100,
         [](const ObjectRecord& r) { return r.saturation; }, 2.0f},
        {PropertyCode::Hue, &SelectionProperties::hue, -30, [](const ObjectRecord& r) { return r.hue; }, -30.0f},
    };
    for (const auto& c : cases) {
        selectionProperties.*c.field = c.value;
        EXPECT_EQ(Change(c.code), 1);
        EXPECT_FLOAT_EQ(c.result(record), c.expected) << static_cast<int>(c.code) << " " << c.value;
    }
}

TEST_F(SelectionPropertiesTest, OutOfRangeValuesAreBroughtIntoTheirRange)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    text->Record().modulateColor = 0xFF406080u;
    // Out-of-range values stop at the nearest limit and do not wrap: 300 becomes 255, -5 becomes 0
    // and 256 becomes 255, where cutting it to a byte would give 0. Green stays 0x60 although the
    // structure was never filled from this text, so a channel code writes its own channel only.
    selectionProperties.opacity = 300;
    EXPECT_EQ(Change(PropertyCode::Opacity), 1);
    selectionProperties.red = -5;
    EXPECT_EQ(Change(PropertyCode::RedChannel), 1);
    selectionProperties.blue = 256;
    EXPECT_EQ(Change(PropertyCode::BlueChannel), 1);
    EXPECT_EQ(text->Record().modulateColor, 0xFF0060FFu);

    // Starts over with a fresh canvas. The pointer to the first text must not be used after this.
    SetUp();
    TextObject* concave = AddText(TextKind::Concave, 200.0f, 150.0f, true);
    for (const int32_t side : {7, -1}) {
        selectionProperties.concaveSide = side;
        EXPECT_EQ(Change(PropertyCode::ConcaveSide), 1);
        // The side is one of 0, 1 and 2, so 7 ends at 2 and -1 at 0. Preparing the text must still
        // succeed with the value that was stored.
        EXPECT_EQ(concave->GetTextRecord().GetParamInt(3), side < 0 ? 0 : 2);
        EXPECT_TRUE(concave->Prepare()) << side;
    }

    // COLORREF has an unused top byte, set here on purpose. It must not leak into the alpha, which
    // comes from the opacity of 1000 held at 255. Red = 1 moves from the low byte to its ARGB
    // place, giving 0xFF010203.
    selectionProperties.solidColor = 0x01000000u | RGB(1, 2, 3);
    selectionProperties.solidOpacity = 1000;
    EXPECT_EQ(Change(PropertyCode::SolidColor), 1);
    EXPECT_EQ(concave->Record().brush.color1, 0xFF010203u);
}

TEST_F(SelectionPropertiesTest, RotatingOneObjectSetsItsAngleOnly)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    selectionProperties.rotation = 75;
    snapshotOnly = 1;
    EXPECT_EQ(view->ApplyProperty(PropertyCode::Rotation), 1);
    ASSERT_EQ(view->undo.GetCount(), 1);
    // Turning one object alters placement only, so the lighter step of positions is enough to undo
    // it.
    EXPECT_EQ(view->undo.GetAt(0)->kind, UndoKind::Positions);
    snapshotOnly = 0;
    EXPECT_EQ(view->ApplyProperty(PropertyCode::Rotation), 1);
    EXPECT_EQ(text->Record().angle, 75.0f);
    EXPECT_EQ(text->Record().centerX, 200.0f);
    // The angle is applied when the object is drawn, so a rotation leaves the rendered bitmaps
    // valid and marks nothing as changed.
    EXPECT_FALSE(text->Dirty().AnySet());
}

TEST_F(SelectionPropertiesTest, RotatingSeveralTurnsTheirCentresAboutTheSelection)
{
    TextObject* left = AddText(TextKind::Simple, 100.0f, 100.0f, true);
    TextObject* right = AddText(TextKind::Simple, 260.0f, 180.0f, true);
    left->Record().angle = 30.0f;
    right->Record().angle = 30.0f;
    // The turn is the difference between the new angle and the selection's current one, 90 - 30 =
    // 60 degrees, not the new angle itself. The starting angle therefore has to be set here.
    view->multiAngle = 30.0f;
    selectionProperties.rotation = 90;
    EXPECT_EQ(Change(PropertyCode::Rotation), 1);

    // Two equal objects: the selection's centre is the midpoint of theirs.
    const float turn = 60.0f * DegreesToRadiansFloat;
    const float mx = 180.0f;
    const float my = 140.0f;
    const float dx = 100.0f - mx;
    const float dy = 100.0f - my;
    // The left text lies at (-80, -40) from the middle. With cos 60 = 0.5 and sin 60 = 0.866 it
    // moves to about (174.6, 50.7).
    EXPECT_NEAR(left->GetX(), mx + dx * std::cos(turn) - dy * std::sin(turn), 0.05f);
    EXPECT_NEAR(left->GetY(), my + dx * std::sin(turn) + dy * std::cos(turn), 0.05f);
    // The right text lies opposite, at (80, 40), so the signs are reversed. It ends at about
    // (185.4, 229.3), and the midpoint of the two has not moved.
    EXPECT_NEAR(right->GetX(), mx - dx * std::cos(turn) + dy * std::sin(turn), 0.05f);
    EXPECT_NEAR(right->GetY(), my - dx * std::sin(turn) - dy * std::cos(turn), 0.05f);
    EXPECT_EQ(left->Record().angle, 90.0f);
    EXPECT_EQ(right->Record().angle, 90.0f);
    EXPECT_EQ(view->multiAngle, 90.0f);

    EXPECT_TRUE(view->undo.Undo(view->objects, view->multiAngle));
    EXPECT_EQ(left->GetX(), 100.0f);
    // The selection's angle must go back with the objects, or the next rotation would be measured
    // from 90 and not from 30.
    EXPECT_EQ(view->multiAngle, 30.0f);
}

TEST_F(SelectionPropertiesTest, BlurRadiusInQuartersAddsUpdatesAndRemovesOneRecord)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    // The side bar counts the radius in quarters, so 10 is stored as 2.5 and 6 as 1.5. The second
    // round must update the record made by the first instead of adding another.
    for (const int32_t quarters : {10, 6}) {
        selectionProperties.blurRadius = quarters;
        EXPECT_EQ(Change(PropertyCode::BlurRadius), 1);
        ASSERT_EQ(text->Effects().GetCount(), 1);
        const EffectRecord* blur = text->Effects().GetAt(0);
        EXPECT_EQ(blur->GetId(), EffectId::Blur);
        EXPECT_EQ(blur->GetFloat(8), quarters * 0.25f);
        EXPECT_EQ(blur->GetByte(12), 1);
        // The effect has already been rendered when the change returns, unlike an opacity, which
        // waits for the next paint.
        EXPECT_FALSE(text->NeedsPrepare());
    }
    // A radius of 0 removes the record altogether and does not leave a blur without effect behind.
    selectionProperties.blurRadius = 0;
    EXPECT_EQ(Change(PropertyCode::BlurRadius), 1);
    EXPECT_EQ(text->Effects().GetCount(), 0);
}

TEST_F(SelectionPropertiesTest, AFilterIsAddedOnceAndRemovedOneAtATime)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    EffectList& effects = text->Effects();
    // Two equal filters are created directly in the list, a state that switching the property on
    // cannot reach by itself.
    ASSERT_NE(effects.CreateEffect(EffectId::Mean3x3), nullptr);
    ASSERT_NE(effects.CreateEffect(EffectId::Mean3x3), nullptr);
    selectionProperties.meanFilter = 1;
    EXPECT_EQ(Change(PropertyCode::Mean3x3Filter), 1);
    // Switching on a filter that is already there adds nothing, so sending the same value twice is
    // harmless.
    EXPECT_EQ(effects.GetCount(), 2);
    selectionProperties.meanFilter = 0;
    EXPECT_EQ(Change(PropertyCode::Mean3x3Filter), 1);
    // Switching off takes away a single record. With two in the list one remains, and the object
    // is still filtered.
    EXPECT_EQ(effects.GetCount(), 1);
}

TEST_F(SelectionPropertiesTest, FillingFollowsTheTopMostObjectsBrush)
{
    TextObject* bottom = AddText(TextKind::Simple, 100.0f, 100.0f, true);
    TextObject* top = AddText(TextKind::Simple, 250.0f, 100.0f, true);
    // The lower object gets an image brush, so a fill that looked at the wrong end of the
    // selection would answer ImageBrush in the other cases.
    bottom->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
    struct {
        BrushKind kind;
        int32_t mode;
        int32_t radial;
    } const cases[] = {
        {BrushKind::RadialGradient, ColorPageMode::Gradient, 1}, {BrushKind::LinearGradient, ColorPageMode::Gradient, 0},
        {BrushKind::Solid, ColorPageMode::Solid, 0},             {BrushKind::Image, ColorPageMode::ImageBrush, 0},
        {BrushKind::None, ColorPageMode::Adjustment, 0},
    };
    // The brush decides which mode the colour page opens in. Both gradients share one mode and
    // differ in the radial flag, which must go back to 0 after the first case.
    for (const auto& c : cases) {
        top->Record().brush.kind = static_cast<int32_t>(c.kind);
        view->FillSelectionProperties();
        EXPECT_EQ(colorPageMode, c.mode) << static_cast<int>(c.kind);
        EXPECT_EQ(selectionProperties.gradientRadial, c.radial);
    }
}

// Converting a NaN or an out-of-range float to an integer is undefined in C++, so the fill has to
// deal with such values first. NaN becomes 0, and values too large in either direction stop at the
// limits of int32_t.
TEST_F(SelectionPropertiesTest, UnreadableNumbersInTheRecordFillAsNumbers)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    text->Record().angle = nan;
    text->Record().hue = 1e20f;
    text->Record().shadowOffsetX = -1e20f;
    text->GetTextRecord().characterAngle = nan;
    text->GetTextRecord().outlineWidth = std::numeric_limits<float>::infinity();
    text->Record().brush.cycles = nan;
    view->FillSelectionProperties();
    EXPECT_EQ(selectionProperties.rotation, 0);
    EXPECT_EQ(selectionProperties.hue, INT32_MAX);
    EXPECT_EQ(selectionProperties.shadowOffsetX, INT32_MIN);
    EXPECT_EQ(selectionProperties.charAngle, 0);
    EXPECT_EQ(selectionProperties.outlineSize, INT32_MAX);
    EXPECT_EQ(selectionProperties.gradientCycles, 0);

    // Angles are brought into one turn: -725 + 3 * 360 = 355. A plain remainder would leave -5.
    text->Record().angle = -725.0f;
    view->FillSelectionProperties();
    EXPECT_EQ(selectionProperties.rotation, 355);

    // A side is read only where one is kept, and only as one of the three.
    TextObject* wave = AddText(TextKind::Wave, 100.0f, 100.0f, true);
    // Appended last, this text is the top-most one, so the fills below read it. Parameter 3 is a
    // wave's phase as a float but a concave text's side as an integer, so the kind must be checked
    // before the parameter is read.
    wave->GetTextRecord().SetParam(3, 90.0f);
    view->FillSelectionProperties();
    EXPECT_EQ(selectionProperties.wavePhase, 90);
    EXPECT_EQ(selectionProperties.concaveSide, 0);
    wave->GetTextRecord().kind = static_cast<int32_t>(TextKind::Concave);
    // The kind and the stored value are changed directly in the record, as damaged data might have
    // them. 77 is limited to 2 on the way out.
    wave->GetTextRecord().SetParamInt(3, 77);
    view->FillSelectionProperties();
    EXPECT_EQ(selectionProperties.concaveSide, 2);
}

// An option that only makes sense for an image brush skips the selected objects painted otherwise.
// The solid one keeps its record and is not even marked as changed.
TEST_F(SelectionPropertiesTest, ImageBrushOptionsChangeOnlyImageBrushes)
{
    TextObject* solid = AddText(TextKind::Simple, 100.0f, 100.0f, true);
    TextObject* image = AddText(TextKind::Simple, 250.0f, 100.0f, true);
    image->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
    selectionProperties.imageBrushTiled = 1;
    selectionProperties.imageBrushMode = 0;
    EXPECT_EQ(Change(PropertyCode::ImageBrushTiled), 1);
    EXPECT_EQ(image->Record().brush.tiled, 1);
    EXPECT_EQ(image->Record().brush.mode, 1);
    EXPECT_TRUE(image->Dirty().brush);
    EXPECT_EQ(solid->Record().brush.tiled, 0);
    EXPECT_FALSE(solid->Dirty().brush);

    // A path that does not fit the record is refused whole.
    std::memset(selectionProperties.imageBrushPath, 'p', sizeof(selectionProperties.imageBrushPath));
    EXPECT_EQ(Change(PropertyCode::ImageBrushFile), 1);
    EXPECT_EQ(solid->Record().brush.GetKind(), BrushKind::Solid);
}

TEST_F(SelectionPropertiesTest, MovingAShadowThatIsOffTurnsItOn)
{
    TextObject* text = AddText(TextKind::Simple, 200.0f, 150.0f, true);
    text->Record().shadowColor = 0x80000000u;
    // Both offsets are set but only the code for x is sent. The y offset is written along with it,
    // since switching the shadow on needs both.
    selectionProperties.shadowOffsetX = 12;
    selectionProperties.shadowOffsetY = -4;
    EXPECT_EQ(Change(PropertyCode::ShadowOffsetX), 1);
    EXPECT_EQ(text->Record().shadowOn, 1);
    EXPECT_EQ(text->Record().shadowOffsetY, -4.0f);
    // The shadow is rendered by the change itself, without waiting for a paint.
    EXPECT_NE(text->GetShadowBitmap(), nullptr);

    // Refills the structure so that its shadow fields match the record before the opacity is
    // changed. An opacity of 0 then switches the shadow off instead of keeping an invisible one.
    view->FillSelectionProperties();
    selectionProperties.shadowOpacity = 0;
    EXPECT_EQ(Change(PropertyCode::ShadowOpacity), 1);
    EXPECT_EQ(text->Record().shadowOn, 0);
}

// A layout and the kind of selection that the rest of the program is told about when one such text
// is selected.
struct KindCase {
    TextKind kind;
    SelectionKind announced;
};

// The announcement pairs the command's number, 15 for a changed selection and 16 for an inserted
// object, with the kind of what is selected. An elliptical arc is announced as the canvas, just as
// an empty selection is.
TEST_F(SelectionPropertiesTest, TheSelectionIsAnnouncedByItsKind)
{
    const KindCase cases[] = {
        {TextKind::Simple, SelectionKind::SimpleText},   {TextKind::Projective, SelectionKind::ProjectiveText},
        {TextKind::Circular, SelectionKind::CircularText}, {TextKind::EllipticalArc, SelectionKind::Canvas},
        {TextKind::Wave, SelectionKind::WaveText},       {TextKind::Concave, SelectionKind::ConcaveText},
    };
    for (const KindCase& c : cases) {
        SetUp();
        AddText(c.kind, 200.0f, 150.0f, true);
        view->BroadcastSelectionKind(CanvasCommand::SelectionChanged);
        EXPECT_EQ(LastAnnouncement(), std::make_pair(15, static_cast<int32_t>(c.announced)))
            << static_cast<int>(c.kind);
    }

    // Even with a text the side bar has no page for, two are several.
    SetUp();
    AddText(TextKind::EllipticalArc, 200.0f, 150.0f, true);
    AddText(TextKind::Simple, 100.0f, 100.0f, true);
    // The number of selected objects is looked at before the kind of any one of them, so the
    // elliptical arc does not turn the answer into Canvas.
    view->BroadcastSelectionKind(CanvasCommand::ObjectInserted);
    EXPECT_EQ(LastAnnouncement(), std::make_pair(16, static_cast<int32_t>(SelectionKind::MultiSelection)));

    SetUp();
    view->BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    EXPECT_EQ(LastAnnouncement(), std::make_pair(15, static_cast<int32_t>(SelectionKind::Canvas)));
}

} // namespace
