/*
 * Runs the canvas's edit operations (grouping, clipboard, stacking order, alignment, nudging,
 * locking, hiding and the context menu) on small documents of probe objects, mostly by calling the
 * view directly. Tables pair a selection with an operation, and the loops over them call SetUp for
 * each case, so that it starts from an empty document and history. Results are judged by the
 * document's saved bytes, the kind and number of undo steps, the painted pixels and the
 * announcements to the side bar. The menu goes through a hook that records its entries and posts
 * the chosen command back to the window.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Angles.h"
#include "CanvasObjects.h"
#include "CanvasSuite.h"
#include "CanvasView.h"
#include "DocumentFile.h"
#include "EditProbe.h"
#include "GroupObject.h"
#include "MemorySink.h"
#include "MessagePump.h"
#include "PixelCanvas.h"
#include "ScopedPlatformHooks.h"

namespace {

using Bytes = std::vector<uint8_t>;

// What reached the canvas as WM_COMMAND (low words).
std::vector<WORD> canvasCommands;

// The suite makes its window from this class, so commands are seen as the real window receives
// them, and CanvasView still acts on each one.
class RecordingCanvas : public CanvasView {
public:
    LRESULT OnCommand(WindowMessage* msg) override
    {
        // Recorded before it is handled, so the list keeps the order of arrival even if handling
        // one command sends another.
        canvasCommands.push_back(LOWORD(msg->wParam));
        return CanvasView::OnCommand(msg);
    }
};

// The context menu as the stand-in for the system's menu saw it.
struct MenuLine {
    std::string text;
    UINT id;
    bool separator;
    bool grayed;
};
// Global, because the hook below is a plain function and has no test object to write to. It holds
// the last menu shown.
std::vector<MenuLine> shownMenu;
// The id to answer with; 0 closes the menu without a choice, and nothing is posted.
UINT menuChoice = 0;

// Takes the place of the system's popup call, which would wait for a user. The entries are copied
// out at once, so the tests do not need the menu handle afterwards.
BOOL ReadMenuAndChoose(HMENU menu, UINT, int, int, HWND owner)
{
    shownMenu.clear();
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // Zeroed, because a separator has no text to copy and must come out as an empty string.
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        shownMenu.push_back(MenuLine{text, GetMenuItemID(menu, i), (state & MF_SEPARATOR) != 0,
                                     (state & MF_GRAYED) != 0});
    }
    // The system hands the choice to the owner the same way.
    if (menuChoice)
        PostMessageA(owner, WM_COMMAND, MAKEWPARAM(menuChoice, 0), 0);
    // A posted choice is still in the queue here; it reaches the owner when the test pumps
    // messages.
    return TRUE;
}

// Holds Shift down, as the thread's keyboard state sees it, for one scope.
class ShiftHeld {
public:
    // With held false the key is put up explicitly, so a test does not depend on the keyboard
    // state it finds.
    explicit ShiftHeld(bool held)
    {
        GetKeyboardState(saved_);
        BYTE state[256];
        memcpy(state, saved_, sizeof(state));
        // The high bit, 0x80, marks a key as down. The left key is set along with the general one
        // so that the two agree.
        state[VK_SHIFT] = held ? 0x80 : 0;
        state[VK_LSHIFT] = held ? 0x80 : 0;
        SetKeyboardState(state);
    }
    ~ShiftHeld() { SetKeyboardState(saved_); }
    // A copy would restore the saved table a second time, perhaps over a later change.
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;

private:
    BYTE saved_[256];
};

class CanvasViewEditTest : public CanvasSuite<RecordingCanvas> {
protected:
    void SetUp() override
    {
        // Tests call SetUp again inside a loop to begin each case anew, so what a case leaves
        // behind has to be reset here or in the base class.
        CanvasSuite::SetUp();
        PlatformHooks::trackPopupMenu = ReadMenuAndChoose;
        canvasCommands.clear();
        shownMenu.clear();
        menuChoice = 0;
    }
    void TearDown() override
    {
        CanvasSuite::TearDown();
        // None of these tests may bring up a message box. What follows << is evaluated only when
        // the check fails, so front is not called on an empty list.
        EXPECT_TRUE(shown.empty()) << shown.front();
    }

    // The colour comes from the place, so that neighbours usually differ in a painted picture: at
    // (60, 50) it is 60 * 7 + 50 = 470 added to opaque black. Adding an object this way records no
    // undo step.
    static EditProbe* Add(float x, float y, int32_t width = 40, int32_t height = 20)
    {
        auto* probe = new EditProbe(width, height, 0xFF000000u + static_cast<uint32_t>(x * 7 + y));
        probe->Record().centerX = x;
        probe->Record().centerY = y;
        EXPECT_TRUE(view->objects.Append(probe));
        // The answer must be the full count, so that no object is left unprepared when a test
        // looks at it.
        EXPECT_EQ(view->objects.PrepareAll(), view->objects.GetCount());
        return probe;
    }
    // Looked up afresh on each call, since an undo, a delete or a grouping can put another object
    // at the index.
    static ObjectRecord& At(int32_t i) { return view->objects.GetAt(i)->Record(); }
    // '1' selects the object at that index.
    static void Select(const std::string& flags)
    {
        // Writes to the records directly, past the rules for locked objects and without an
        // announcement. Objects beyond the end of flags keep their state; more flags than objects
        // would index past the list.
        for (size_t i = 0; i < flags.size(); ++i)
            At(static_cast<int32_t>(i)).selected = flags[i] == '1' ? 1 : 0;
    }
    static std::vector<float> Xs()
    {
        // The centre's x serves as an object's label: the list, bottom object first, shows both
        // which objects are left and how they are stacked.
        std::vector<float> xs;
        for (int32_t i = 0; i < view->objects.GetCount(); ++i)
            xs.push_back(At(i).centerX);
        return xs;
    }
    // Needs at least one recorded step, or the index would be -1.
    static UndoKind LastStep() { return view->undo.GetAt(view->undo.GetCount() - 1)->kind; }
    // Every pixel of the client as a paint after a change shows it.
    static std::vector<COLORREF> PaintedAfterChange()
    {
        // Tests write to the records behind the view's back, so it has to be told before it
        // paints.
        view->DocumentChanged();
        PixelCanvas canvas(400, 300, RGB(1, 2, 3));
        view->PaintClient(canvas.Get());
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x)
                pixels.push_back(canvas.At(x, y));
        }
        return pixels;
    }
    // The same with every object drawn afresh: a page of another size in
    // between leaves nothing of the renders before.
    static std::vector<COLORREF> PaintedAfresh()
    {
        PageRecord& page = view->page.Record();
        ++page.width;
        // The picture is thrown away; what counts is that this paint replaces the renders. The
        // width must be back before the second paint, or the pictures to compare would be of two
        // different pages.
        PaintedAfterChange();
        --page.width;
        return PaintedAfterChange();
    }

    // Four pictures, a group of two more on top; object 2 locked, object 3
    // hidden (and so locked).
    static void AddDocument()
    {
        // These four get the indices 0 to 3 from the bottom up, and the group gets 4, the last
        // character of the five-character selections.
        Add(60, 50);
        Add(150, 80);
        Add(240, 120, 60, 30);
        Add(300, 200);
        auto* group = static_cast<GroupObject*>(view->objects.CreateGroup());
        ASSERT_NE(group, nullptr);
        for (const float x : {100.0f, 160.0f}) {
            auto* child = new EditProbe(30, 30, 0xFF00FF00u);
            child->Record().centerX = x;
            child->Record().centerY = 220.0f;
            ASSERT_TRUE(group->Children().Append(child));
        }
        // Halfway between the children at x 100 and 160, where grouping them would put it.
        group->Record().centerX = 130.0f;
        group->Record().centerY = 220.0f;
        // Set on the records directly, so the history is still empty when a test begins to count
        // steps.
        At(2).locked = 1;
        At(3).hidden = 1;
        At(3).locked = 1;
        ASSERT_EQ(view->objects.PrepareAll(), view->objects.GetCount());
    }

};

// A named operation with the selection it starts from, written as flags for Select. run answers
// whether the operation succeeded, which is also true when it found nothing to do.
struct OperationCase {
    const char* name;
    const char* selection;
    std::function<bool(CanvasView&)> run;
};

// Calls an operation through a member pointer, so it fits those that take no argument and answer
// bool.
bool Run(CanvasView& view, bool (CanvasView::*operation)())
{
    return (view.*operation)();
}

// Each entry has to change the document that AddDocument builds and record exactly one step. The
// layer cases rely on its fixed indices: 0 and 1 are visible and unlocked, so toggling locks or
// hides them, while 2 is locked and 3 is hidden, so the same codes reverse that. With LockAll and
// ShowAll the second argument is no index but 1 for on and 0 for off. Objects 2 and 3 also give
// "unlock all" and "unhide all" something to do.
const OperationCase OperationCases[] = {
    {"group", "11000", [](CanvasView& v) { return v.Group(); }},
    {"ungroup", "00001", [](CanvasView& v) { return v.Ungroup(); }},
    {"ungroup all", "00000", [](CanvasView& v) { return v.UngroupAll(); }},
    {"cut", "01000", [](CanvasView& v) { return v.CutSelection(); }},
    {"delete one", "01000", [](CanvasView& v) { return v.DeleteSelection(); }},
    {"delete several", "11001", [](CanvasView& v) { return v.DeleteSelection(); }},
    {"paste one", "01000", [](CanvasView& v) { return v.CopySelection() && v.Paste(); }},
    {"paste several", "11001", [](CanvasView& v) { return v.CopySelection() && v.Paste(); }},
    {"send backward", "01001", [](CanvasView& v) { return Run(v, &CanvasView::SendBackward); }},
    {"bring forward", "11000", [](CanvasView& v) { return Run(v, &CanvasView::BringForward); }},
    {"send to back", "01001", [](CanvasView& v) { return Run(v, &CanvasView::SendToBack); }},
    {"bring to front", "11000", [](CanvasView& v) { return Run(v, &CanvasView::BringToFront); }},
    {"align top one", "01000", [](CanvasView& v) { return v.AlignTop(); }},
    {"align bottom several", "11001", [](CanvasView& v) { return v.AlignBottom(); }},
    {"align left several", "11000", [](CanvasView& v) { return v.AlignLeft(); }},
    {"align right one", "00001", [](CanvasView& v) { return v.AlignRight(); }},
    {"centre vertically", "11000", [](CanvasView& v) { return v.CenterVertically(); }},
    {"centre horizontally", "01000", [](CanvasView& v) { return v.CenterHorizontally(); }},
    {"lock", "11000", [](CanvasView& v) { return v.LockSelection(); }},
    {"hide", "01001", [](CanvasView& v) { return v.HideSelection(); }},
    {"unlock all", "10000", [](CanvasView& v) { return v.UnlockAll(); }},
    {"unhide all", "10000", [](CanvasView& v) { return v.UnhideAll(); }},
    {"lock all", "00000", [](CanvasView& v) { return v.LockAll(); }},
    {"hide all", "00000", [](CanvasView& v) { return v.HideAll(); }},
    {"layer hide", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleHidden, 1); }},
    {"layer show", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleHidden, 3); }},
    {"layer lock", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleLocked, 0); }},
    {"layer unlock", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleLocked, 2); }},
    {"layer lock all", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::LockAll, 1); }},
    {"layer unlock all", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::LockAll, 0); }},
    {"layer show all", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::ShowAll, 1); }},
    {"layer hide all", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::ShowAll, 0); }},
    {"layer select all", "00000", [](CanvasView& v) { return v.LayerCommand(PropertyCode::SelectAll, 1); }},
    {"layer select locked", "00000",
     [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleSelected, 3); }},
    {"nudge right", "11000",
     [](CanvasView& v) { return v.ExecuteCommand(CommandId::NudgeRight) == 1; }},
    {"nudge up", "01001", [](CanvasView& v) { return v.ExecuteCommand(CommandId::NudgeUp) == 1; }},
};

bool ChangeProperty(CanvasView& view, PropertyCode code)
{
    // The snapshot must come first, as it is the state that Undo returns to; if it fails, && keeps
    // the property from being changed.
    return view.SnapshotForProperty() && view.ApplyProperty(code) == 1;
}

// Property changes over objects moved to overlap the next one and a text
// (object 5) over both; blur and filters change the effect list, not the record.
const OperationCase PropertyCases[] = {
    {"opacity", "11000",
     [](CanvasView& v) {
         // ApplyProperty is given just the code, so the new value goes into selectionProperties
         // first. SetUp resets it for the next case.
         selectionProperties.opacity = 100;
         return ChangeProperty(v, PropertyCode::Opacity);
     }},
    {"rotation", "01000",
     [](CanvasView& v) {
         selectionProperties.rotation = 30;
         return ChangeProperty(v, PropertyCode::Rotation);
     }},
    {"flip", "10000",
     [](CanvasView& v) {
         selectionProperties.flipHorizontal = 1;
         return ChangeProperty(v, PropertyCode::FlipHorizontal);
     }},
    {"shadow", "01000",
     [](CanvasView& v) {
         selectionProperties.shadowOpacity = 128;
         selectionProperties.shadowOffsetX = 12;
         return ChangeProperty(v, PropertyCode::ShadowOpacity);
     }},
    {"blur", "000001",
     [](CanvasView& v) {
         // The sixth flag is the text, which is added for these cases alone.
         selectionProperties.blurRadius = 12;
         return ChangeProperty(v, PropertyCode::BlurRadius);
     }},
    {"invert", "000001",
     [](CanvasView& v) {
         selectionProperties.invertFilter = 1;
         return ChangeProperty(v, PropertyCode::InvertFilter);
     }},
};

// The canvas keeps renders between paints, so a change that fails to renew one would leave an old
// picture on the screen. An ordinary paint is therefore compared with one made after the renders
// were dropped, for the change and for its undo.
TEST_F(CanvasViewEditTest, ARenderAfterAChangeOrItsUndoShowsWhatAFreshRenderShows)
{
    // An ASSERT inside the lambda returns from the lambda alone, so a failing case does not stop
    // the ones after it.
    const auto check = [this](const OperationCase& c, bool overlapping) {
        SetUp();
        AddDocument();
        if (overlapping) {
            // Moves object 1 from (150, 80) onto object 0: the 40 x 20 frames now cover x 60..100
            // and 40..80, y 50..70 and 40..60, so they share a 20 x 10 corner below the text. A
            // change to one then shows in the picture of the others.
            At(1).centerX = 80.0f;
            At(1).centerY = 60.0f;
            AddLaidOutText(*view, TextKind::Simple, 80.0f, 55.0f, false);
        }
        Select(c.selection);
        // Paints the state before the change, so that there are old renders for the operation to
        // leave behind.
        PaintedAfterChange();

        ASSERT_TRUE(c.run(*view)) << c.name;
        EXPECT_TRUE(PaintedAfterChange() == PaintedAfresh()) << c.name;
        ASSERT_TRUE(view->Undo()) << c.name;
        EXPECT_TRUE(PaintedAfterChange() == PaintedAfresh()) << c.name << " undone";
    };
    for (const OperationCase& c : OperationCases)
        check(c, false);
    for (const OperationCase& c : PropertyCases)
        check(c, true);
}

TEST_F(CanvasViewEditTest, EveryOperationIsOneUndoStepThatUndoAndRedoTurnAround)
{
    for (const OperationCase& c : OperationCases) {
        SetUp();
        AddDocument();
        Select(c.selection);
        // The saved bytes cover the page and the objects' records, so a stored field that undo
        // fails to restore shows up without being named here.
        const Bytes before = DocumentBytes();

        ASSERT_TRUE(c.run(*view)) << c.name;
        const Bytes after = DocumentBytes();
        EXPECT_NE(before, after) << c.name;
        // An operation made of several parts, such as ungrouping or deleting several objects, must
        // still be one step for the user.
        EXPECT_EQ(view->undo.GetCount(), 1) << c.name;

        EXPECT_TRUE(view->Undo()) << c.name;
        EXPECT_EQ(before, DocumentBytes()) << c.name;
        EXPECT_TRUE(view->Redo()) << c.name;
        // Redo has to arrive at the very bytes of the first run, including the names and positions
        // given out then.
        EXPECT_EQ(after, DocumentBytes()) << c.name;
    }
}

TEST_F(CanvasViewEditTest, OperationsWithNothingToDoRecordNothing)
{
    // Each entry meets a limit of the document: objects 0 and 1 already lie at the bottom, 4 at
    // the top, 3 is hidden and so keeps its lock, and 99 is beyond the list. A step recorded here
    // would be an undo that seems to do nothing.
    const OperationCase cases[] = {
        {"group of one", "10000", [](CanvasView& v) { return v.Group(); }},
        {"ungroup without a group", "11000", [](CanvasView& v) { return v.Ungroup(); }},
        {"delete nothing", "00000", [](CanvasView& v) { return v.DeleteSelection(); }},
        {"paste an empty clipboard", "11000", [](CanvasView& v) { return v.Paste(); }},
        {"copy", "11000", [](CanvasView& v) { return v.CopySelection(); }},
        {"send the bottom backward", "11000", [](CanvasView& v) { return v.SendBackward(); }},
        {"bring the top forward", "00001", [](CanvasView& v) { return v.BringForward(); }},
        {"align nothing", "00000", [](CanvasView& v) { return v.AlignLeft(); }},
        {"lock nothing", "00000", [](CanvasView& v) { return v.LockSelection(); }},
        {"layer lock of a hidden object", "00000",
         [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleLocked, 3); }},
        {"layer index out of range", "00000",
         [](CanvasView& v) { return v.LayerCommand(PropertyCode::ToggleHidden, 99); }},
        {"nudge nothing", "00000", [](CanvasView& v) { return v.ExecuteCommand(CommandId::NudgeDown) == 1; }},
    };
    for (const OperationCase& c : cases) {
        SetUp();
        AddDocument();
        Select(c.selection);
        const Bytes before = DocumentBytes();
        // Nothing to do counts as success, so the answer is true although no step is recorded.
        EXPECT_TRUE(c.run(*view)) << c.name;
        EXPECT_EQ(before, DocumentBytes()) << c.name;
        EXPECT_EQ(view->undo.GetCount(), 0) << c.name;
    }
}

TEST_F(CanvasViewEditTest, GroupOfThreeLiesOnTopSelectedAtTheSelectionCentre)
{
    Add(60, 50);
    Add(150, 100, 40, 40);
    Add(20, 20);
    Add(100, 200);
    Select("1101");
    // The view is zoomed and scrolled, so a centre worked out in client coordinates would miss the
    // expected one, which is in document coordinates.
    view->zoom = 2.0f;
    view->scrollX = -10;
    view->scrollY = 15;

    ASSERT_TRUE(view->Group());

    ASSERT_EQ(view->objects.GetCount(), 2);
    // The object left out drops to index 0 and the group lies above it, although object 0, a
    // member, was the lowest of all.
    auto* group = dynamic_cast<GroupObject*>(view->objects.GetAt(1));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->Record().selected);
    EXPECT_FALSE(At(0).selected);
    EXPECT_STREQ(group->Record().name, "Group 1");
    // The frames span x 40..170 and y 40..210.
    EXPECT_NEAR(group->Record().centerX, 105.0f, 0.01f);
    // Half of 40 + 170 is 105 and half of 40 + 210 is 125. The unselected object at (20, 20) would
    // have pulled the centre away.
    EXPECT_NEAR(group->Record().centerY, 125.0f, 0.01f);
    EXPECT_FALSE(group->Record().shadowOn);
    EXPECT_EQ(group->Record().shadowColor, 0x80000000u);
    EXPECT_EQ(group->Record().shadowOffsetX, 10.0f);
    EXPECT_EQ(group->Record().shadowRadius, 5.5f);
    const ObjectList& children = group->Children();
    ASSERT_EQ(children.GetCount(), 3);
    // The children keep their document positions and their order; nothing is made relative to the
    // group's centre.
    EXPECT_EQ(children.GetAt(0)->Record().centerX, 60.0f);
    EXPECT_EQ(children.GetAt(1)->Record().centerX, 150.0f);
    EXPECT_EQ(children.GetAt(2)->Record().centerX, 100.0f);
    EXPECT_EQ(LastStep(), UndoKind::ListSnapshot);

    // Undo also has to put the unselected object back at index 2, between members of the group.
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Xs(), (std::vector<float>{60, 150, 20, 100}));
}

TEST_F(CanvasViewEditTest, UngroupPutsTheChildrenBackWhereTheyWereGrouped)
{
    Add(10, 10);
    Add(60, 50);
    Add(150, 100);
    Select("011");
    ASSERT_TRUE(view->Group());
    // Moves and turns the group after it was made, so that its present place differs from the one
    // where it was grouped.
    At(1).centerX += 50.0f;
    At(1).centerY -= 30.0f;
    At(1).angle = 45.0f;
    // Lies above the group, to show that the children take over the group's place in the order
    // instead of going to the top.
    Add(300, 300);
    Select("010");

    ASSERT_TRUE(view->Ungroup());

    EXPECT_EQ(Xs(), (std::vector<float>{10, 60, 150, 300}));
    // The group's move of 50 and -30 and its 45 degrees are not passed on to the children.
    EXPECT_EQ(At(1).centerY, 50.0f);
    EXPECT_EQ(At(2).centerY, 100.0f);
    EXPECT_EQ(At(1).angle, 0.0f);
    EXPECT_EQ(view->objects.CountSelected(), 0);
    EXPECT_EQ(view->objects.CountGroups(), 0);
}

TEST_F(CanvasViewEditTest, EachPasteLandsFurtherRightAndDown)
{
    Add(60, 50);
    Add(100, 80);
    Add(200, 90);
    Select("110");
    ASSERT_TRUE(view->CopySelection());
    // The offset grows by 32 with each paste of the same copy: the object from x 60 lands at 92,
    // 124 and 156, so the copies do not cover each other.
    for (int paste = 1; paste <= 3; ++paste) {
        ASSERT_TRUE(view->Paste());
        EXPECT_EQ(LastStep(), UndoKind::ListSnapshot);
        const int32_t first = view->objects.GetCount() - 2;
        EXPECT_EQ(At(first).centerX, 60.0f + 32.0f * paste);
        EXPECT_EQ(At(first).centerY, 50.0f + 32.0f * paste);
        EXPECT_EQ(At(first + 1).centerX, 100.0f + 32.0f * paste);
        EXPECT_EQ(At(first + 1).centerY, 80.0f + 32.0f * paste);
        EXPECT_EQ(view->objects.CountSelected(), 2);
        EXPECT_TRUE(At(first).selected && At(first + 1).selected);
    }
    EXPECT_EQ(view->objects.GetCount(), 9);
    // Six objects were pasted and the last one has number 6, so the three put in by Add took no
    // numbers.
    EXPECT_STREQ(At(8).name, "Image 6");

    Select("001000000");
    // A new copy starts the offset over: 200 + 32 = 232, and not the fourth place, 200 + 128. A
    // single pasted object is recorded as an append, several as a snapshot.
    ASSERT_TRUE(view->CopySelection());
    ASSERT_TRUE(view->Paste());
    EXPECT_EQ(LastStep(), UndoKind::ObjectAppended);
    EXPECT_EQ(At(9).centerX, 232.0f);
}

TEST_F(CanvasViewEditTest, AFailedCopyOrPasteLeavesDocumentClipboardAndHistoryAsTheyWere)
{
    Add(60, 50);
    const Bytes before = DocumentBytes();
    // With two objects the first can be copied and the second cannot, so the paste fails halfway
    // and must take back what it already did.
    for (const bool several : {false, true}) {
        view->clipboard.Clear();
        if (several) {
            ASSERT_TRUE(view->clipboard.Append(new EditProbe(10, 10, 0xFF0000FFu)));
        }
        // A swatch cannot be copied, as when memory runs out.
        ASSERT_TRUE(view->clipboard.Append(new SwatchObject(10, 10, 0xFF00FF00u, 0xFF00FF00u)));
        EXPECT_FALSE(view->Paste()) << several;
        EXPECT_EQ(before, DocumentBytes()) << several;
        EXPECT_EQ(view->undo.GetCount(), 0) << several;
        // Undo with an empty history answers true and changes nothing.
        EXPECT_TRUE(view->Undo());
        EXPECT_EQ(before, DocumentBytes()) << several;
    }

    auto* swatch = new SwatchObject(10, 10, 0xFF00FF00u, 0xFF00FF00u);
    ASSERT_TRUE(view->objects.Append(swatch));
    Select("11");
    EXPECT_FALSE(view->CopySelection());
    // These are the two objects from the last round of the loop: a failed copy must not have
    // emptied the clipboard.
    EXPECT_EQ(view->clipboard.GetCount(), 2);
    EXPECT_EQ(view->undo.GetCount(), 0);
}

TEST_F(CanvasViewEditTest, DeleteRecordsOneRemovalOrOneSnapshot)
{
    Add(60, 50);
    Add(100, 80);
    Add(200, 90);
    Add(250, 90);
    // One deleted object is recorded as a removal, several as a snapshot of the list. The undos at
    // the end go back through both kinds, the last step first.
    Select("0100");
    ASSERT_TRUE(view->DeleteSelection());
    EXPECT_EQ(LastStep(), UndoKind::ObjectRemoved);
    EXPECT_EQ(Xs(), (std::vector<float>{60, 200, 250}));

    Select("101");
    ASSERT_TRUE(view->DeleteSelection());
    EXPECT_EQ(LastStep(), UndoKind::ListSnapshot);
    EXPECT_EQ(Xs(), (std::vector<float>{200}));

    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Xs(), (std::vector<float>{60, 200, 250}));
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Xs(), (std::vector<float>{60, 100, 200, 250}));
}

TEST_F(CanvasViewEditTest, SendBackwardMovesASelectedBlockOnePlace)
{
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f})
        Add(50 + x, 50);
    Select("1000");
    // Already at the bottom, so the answer is true but no step is recorded.
    ASSERT_TRUE(view->SendBackward());
    EXPECT_EQ(view->undo.GetCount(), 0);

    Select("0110");
    // The selected block stays together and the object beneath it moves above both: 50 51 52 53
    // becomes 51 52 50 53.
    ASSERT_TRUE(view->SendBackward());
    EXPECT_EQ(Xs(), (std::vector<float>{51, 52, 50, 53}));
    EXPECT_TRUE(At(0).selected && At(1).selected && !At(2).selected);
    EXPECT_EQ(LastStep(), UndoKind::Order);

    // The selection went along with the objects, so the same two now move back over 50.
    ASSERT_TRUE(view->BringForward());
    EXPECT_EQ(Xs(), (std::vector<float>{50, 51, 52, 53}));
}

TEST_F(CanvasViewEditTest, AlignLeftPutsTheLeftMostCornerOnThePageEdge)
{
    struct Case {
        float zoom;
        int32_t scrollX;
        float angle;
    };
    const Case cases[] = {{1.0f, 0, 0.0f}, {1.5f, 37, 0.0f}, {0.5f, -80, 0.0f}, {2.0f, 11, 30.0f}};
    for (const Case& c : cases) {
        SetUp();
        Add(300, 200, 100, 40)->Record().angle = c.angle;
        Select("1");
        // The page's left edge is x 0 in the document at any zoom or scroll, so the expected place
        // does not depend on them.
        view->zoom = c.zoom;
        view->scrollX = c.scrollX;
        ASSERT_TRUE(view->AlignLeft());
        // The corner's x of a frame turned by the angle: half the turned width.
        const double radians = c.angle * DegreesToRadians;
        // For the 100 x 40 frame this is 50 at angle 0 and 50 * 0.866 + 20 * 0.5 = 53.3 at 30
        // degrees: the centre's distance from the edge when the outermost corner touches it.
        const double halfWidth = 50.0 * std::cos(radians) + 20.0 * std::sin(radians);
        EXPECT_NEAR(At(0).centerX, halfWidth, 0.001) << c.zoom << " " << c.scrollX << " " << c.angle;
        EXPECT_EQ(At(0).centerY, 200.0f);
    }
}

TEST_F(CanvasViewEditTest, SeveralObjectsAlignToEachOther)
{
    Add(60, 50);
    Add(150, 130, 40, 60);
    Add(300, 250);
    Select("110");
    // An angle of the whole selection, to see that aligning clears it and undo restores it.
    view->multiAngle = 25.0f;

    ASSERT_TRUE(view->CenterVertically());
    EXPECT_EQ(At(0).centerY, At(1).centerY);
    // The selection spans y 40..160.
    EXPECT_FLOAT_EQ(At(0).centerY, 100.0f);
    // Not selected, so it neither moves nor counts toward the span.
    EXPECT_EQ(At(2).centerY, 250.0f);
    EXPECT_EQ(view->multiAngle, 0.0f);

    ASSERT_TRUE(view->AlignRight());
    // The rightmost edge is 150 + 20 = 170; both objects are 40 wide, so both centres end at 170 -
    // 20 = 150.
    EXPECT_FLOAT_EQ(At(0).centerX, 150.0f);
    EXPECT_FLOAT_EQ(At(1).centerX, 150.0f);

    ASSERT_TRUE(view->Undo());
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(At(0).centerY, 50.0f);
    EXPECT_EQ(view->multiAngle, 25.0f);
}

TEST_F(CanvasViewEditTest, NudgeStepsAndStopsAtTheTopLeftEdge)
{
    struct Case {
        CommandId command;
        bool shift;
        float x;
        float y;
        float expectedX;
        float expectedY;
        int32_t steps;
    };
    // A press moves by 10, or by 1 with Shift. The stop at 0 applies to the centre, and to the
    // left and top only: up from 4 gives 0 and not -6, while right from 395 gives 405, past the
    // page's 400. An object already beyond the edge, at -5, stays there and is not pulled back.
    const Case cases[] = {
        {CommandId::NudgeLeft, true, 0.5f, 50.0f, 0.0f, 50.0f, 1},
        {CommandId::NudgeLeft, true, 0.0f, 50.0f, 0.0f, 50.0f, 0},
        {CommandId::NudgeLeft, false, 25.0f, 50.0f, 15.0f, 50.0f, 1},
        {CommandId::NudgeLeft, false, -5.0f, 50.0f, -5.0f, 50.0f, 0},
        {CommandId::NudgeUp, false, 25.0f, 4.0f, 25.0f, 0.0f, 1},
        {CommandId::NudgeRight, false, 395.0f, 50.0f, 405.0f, 50.0f, 1},
        {CommandId::NudgeDown, true, 25.0f, 50.0f, 25.0f, 51.0f, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Add(c.x, c.y);
        Select("1");
        // Ends with each round, so the Shift of one case does not reach the next.
        ShiftHeld shift(c.shift);
        EXPECT_EQ(view->ExecuteCommand(c.command), 1);
        EXPECT_EQ(At(0).centerX, c.expectedX) << static_cast<int>(c.command) << " " << c.x;
        EXPECT_EQ(At(0).centerY, c.expectedY) << static_cast<int>(c.command) << " " << c.y;
        EXPECT_EQ(view->undo.GetCount(), c.steps) << static_cast<int>(c.command) << " " << c.x;
    }

    // A second press at the edge records nothing more.
    SetUp();
    Add(0.5f, 50.0f);
    Select("1");
    ShiftHeld shift(true);
    view->ExecuteCommand(CommandId::NudgeLeft);
    view->ExecuteCommand(CommandId::NudgeLeft);
    EXPECT_EQ(At(0).centerX, 0.0f);
    EXPECT_EQ(view->undo.GetCount(), 1);
}

TEST_F(CanvasViewEditTest, LockedAndHiddenObjectsLeaveTheSelection)
{
    AddDocument();
    Select("11001");
    ASSERT_TRUE(view->LockSelection());
    EXPECT_TRUE(At(0).locked && At(1).locked && At(4).locked);
    EXPECT_EQ(view->objects.CountSelected(), 0);

    // All five objects are locked by now, 0, 1 and 4 by the call above and 2 and 3 from the start,
    // so there is nothing to select.
    ASSERT_TRUE(view->SelectAllUnlocked());
    EXPECT_EQ(view->objects.CountSelected(), 0);

    // Selecting a hidden object from the layer list shows and unlocks it as well.
    ASSERT_TRUE(view->LayerCommand(PropertyCode::ToggleSelected, 3));
    EXPECT_FALSE(At(3).hidden || At(3).locked);
    EXPECT_TRUE(At(3).selected);

    // Hiding also locks and deselects; the second toggle reverses all three.
    ASSERT_TRUE(view->LayerCommand(PropertyCode::ToggleHidden, 3));
    EXPECT_TRUE(At(3).hidden && At(3).locked && !At(3).selected);
    ASSERT_TRUE(view->LayerCommand(PropertyCode::ToggleHidden, 3));
    EXPECT_TRUE(!At(3).hidden && !At(3).locked && At(3).selected);

    ASSERT_TRUE(view->LayerCommand(PropertyCode::SelectOnly, 1));
    EXPECT_EQ(view->objects.CountSelected(), 1);  // object 1 is locked: nothing changed
    EXPECT_TRUE(At(3).selected);

    // Unlike SelectAllUnlocked, this reaches the locked and hidden objects too, by unlocking and
    // showing them.
    ASSERT_TRUE(view->LayerCommand(PropertyCode::SelectAll, 1));
    EXPECT_TRUE(view->objects.AllSelected());
    EXPECT_EQ(view->objects.CountLockedVisible() + view->objects.CountHidden(), 0);
}

TEST_F(CanvasViewEditTest, LayerLockOfAHiddenObjectStillAnnouncesTheSelection)
{
    AddDocument();
    const Bytes before = DocumentBytes();
    ASSERT_TRUE(view->LayerCommand(PropertyCode::ToggleLocked, 3));
    EXPECT_EQ(before, DocumentBytes());
    EXPECT_TRUE(At(3).hidden && At(3).locked && !At(3).selected);
    // SetUp emptied the list, so what is found here was sent by the refused toggle. Canvas is the
    // kind announced when nothing is selected.
    ASSERT_FALSE(sideBar->received.empty());
    EXPECT_EQ(LastAnnouncement(), Announcement(static_cast<int32_t>(CanvasCommand::SelectionChanged),
                                               static_cast<int32_t>(SelectionKind::Canvas)));
}

TEST_F(CanvasViewEditTest, CommandsAnnounceTheNewSelection)
{
    Add(60, 50);
    Add(150, 80);
    Select("11");
    EXPECT_EQ(view->ExecuteCommand(CommandId::Group), 1);
    ASSERT_FALSE(sideBar->received.empty());
    EXPECT_EQ(LastAnnouncement().second, static_cast<int32_t>(SelectionKind::Group));
    EXPECT_EQ(view->ExecuteCommand(CommandId::Undo), 1);
    EXPECT_EQ(view->objects.GetCount(), 2);
    EXPECT_EQ(view->ExecuteCommand(CommandId::Redo), 1);
    EXPECT_EQ(view->objects.GetCount(), 1);
    // An id that is no command answers 0, unlike a known command such as a nudge, which answers 1
    // even when nothing moves.
    EXPECT_EQ(view->ExecuteCommand(static_cast<CommandId>(1050)), 0);
}

TEST_F(CanvasViewEditTest, ObjectsLostAboveOrLeftOfThePageComeBack)
{
    struct Case {
        float x;
        float y;
        float expectedX;
        float expectedY;
    };
    // 40 x 20 objects on a 400 x 300 page.
    const Case cases[] = {
        {-30.0f, -30.0f, 0.0f, 0.0f},
        {-25.0f, 100.0f, 0.0f, 100.0f},
        {100.0f, -12.0f, 100.0f, 0.0f},
        {-10.0f, 100.0f, -10.0f, 100.0f},  // still reaches onto the page
        {500.0f, 400.0f, 500.0f, 400.0f},  // beyond the right and bottom edges
    };
    // The frames reach 20 to each side and 10 up and down from the centre. At x -30 the right edge
    // is at -10, wholly off the page, so the centre goes to 0; at x -10 it is at 10 and the object
    // stays. Each axis is handled alone: at (-25, 100) just x changes.
    for (const Case& c : cases) {
        SetUp();
        Add(c.x, c.y);
        // Cleared first, as building the document may have set it; afterwards it tells whether
        // bringing an object back asked for a new render.
        view->reRender = 0;
        const bool moves = c.x != c.expectedX || c.y != c.expectedY;
        EXPECT_EQ(view->KeepObjectsOnPage(), moves ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(At(0).centerX, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(At(0).centerY, c.expectedY) << c.x << "," << c.y;
        EXPECT_EQ(view->reRender != 0, moves) << c.x << "," << c.y;
    }

    // Every paint brings them back.
    SetUp();
    Add(-30.0f, 150.0f);
    // Sent and not posted, so the paint is over when the next line checks its effect.
    SendMessageA(view->hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(At(0).centerX, 0.0f);
    EXPECT_EQ(view->undo.GetCount(), 0);
}

TEST_F(CanvasViewEditTest, ContextMenuGreysWhatCannotBeDone)
{
    Add(60, 50);
    view->ShowContextMenu();
    const std::vector<std::string> texts = {"Cut          \tCtrl+X", "Copy          \tCtrl+C",
                                            "Paste          \tCtrl+V", "",
                                            "Delete          \tDel", "",
                                            "Undo          \tCtrl+Z", "Redo          \tCtrl+Y"};
    // The zeros hold the places of the separators and are not compared.
    const std::vector<UINT> ids = {1009, 1010, 1011, 0, 1012, 0, 1007, 1008};
    ASSERT_EQ(shownMenu.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(shownMenu[i].text, texts[i]) << i;
        EXPECT_EQ(shownMenu[i].separator, texts[i].empty()) << i;
        if (!texts[i].empty()) {
            EXPECT_EQ(shownMenu[i].id, ids[i]) << i;
            EXPECT_TRUE(shownMenu[i].grayed) << i;  // nothing selected, copied or done
        }
    }

    Select("1");
    ASSERT_TRUE(view->CopySelection());
    ASSERT_TRUE(view->Paste());
    Select("00");
    view->ShowContextMenu();
    ASSERT_EQ(shownMenu.size(), texts.size());
    // There is now something to paste and to undo, but nothing selected for Cut, Copy and Delete,
    // and nothing undone for Redo. The values at the separators are skipped.
    const bool grayed[] = {true, true, false, false, true, false, false, true};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!shownMenu[i].separator) {
            EXPECT_EQ(shownMenu[i].grayed, grayed[i]) << i;
        }
    }

    Select("01");
    view->ShowContextMenu();
    // Entries 0, 1 and 4 are Cut, Copy and Delete, the ones that need a selection.
    EXPECT_FALSE(shownMenu[0].grayed || shownMenu[1].grayed || shownMenu[4].grayed);
}

TEST_F(CanvasViewEditTest, RightButtonReleaseShowsTheMenuAndSendsTheChoiceBack)
{
    Add(60, 50);
    Select("1");
    ASSERT_TRUE(view->CopySelection());
    // The id of Paste, as the menu test above lists it.
    menuChoice = 1011;
    // A cursor other than the arrow, to see that the button's release puts the arrow back.
    view->SetGestureCursor(CanvasCursor::Move);
    SendMessageA(view->hwnd, WM_RBUTTONUP, 0, MAKELPARAM(20, 30));
    // Without this the paste would still be waiting in the queue and the list would hold one
    // object.
    PumpPendingMessages();
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Arrow);
    EXPECT_EQ(shownMenu.size(), 8u);
    EXPECT_EQ(canvasCommands, std::vector<WORD>{1011});
    ASSERT_EQ(view->objects.GetCount(), 2);
    EXPECT_EQ(At(1).centerX, 92.0f);
}

} // namespace
