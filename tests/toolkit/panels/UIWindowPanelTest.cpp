/*
 * Checks how switching between panels asks, hides and shows them, and which panel counts as active
 * afterwards. Each ProbePanel logs its activation calls in the shared calls list and can refuse
 * either direction. SetUp creates panels a, b and c on one frame, activates a and clears the log,
 * so each test starts from that state; TearDown removes them while the frame, shared by the suite,
 * still exists.
 */
#include "MessagePump.h"
#include "UIWindowPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the activation calls every panel receives, in order.
std::vector<std::string> calls;

class ProbePanel : public UIWindowPanel
{
public:
    ProbePanel(int id, const char* name) : UIWindowPanel(id), name(name) {}
    ~ProbePanel() override { Destroy(); }

    bool OnPanelActivate(bool active) override
    {
        // Logged before the answer is given, so a refused request shows up too.
        calls.push_back(name + (active ? "+" : "-"));
        return active ? !refuseShow : !refuseHide;
    }

    std::string name;
    bool refuseShow = false;
    bool refuseHide = false;
};

class UIWindowPanelTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        frame = new UIWnd;
        ASSERT_EQ(1, frame->Create(nullptr, nullptr, WS_POPUP));
    }
    static void TearDownTestSuite()
    {
        frame->Destroy();
        delete frame;
    }

    void SetUp() override
    {
        calls.clear();
        for (int i = 0; i < 3; ++i) {
            // Ids 701, 702 and 703 go with the letters a, b and c.
            panels[i] = std::make_unique<ProbePanel>(701 + i, std::string(1, static_cast<char>('a' + i)).c_str());
            ASSERT_EQ(1, panels[i]->Create(frame, nullptr, -1));
        }
        ASSERT_TRUE(ActivatePanel(701));
        calls.clear();
    }
    void TearDown() override
    {
        for (auto& panel : panels)
            panel.reset();
        PumpPendingMessages();
    }

    // Which panels are shown, as letters.
    std::string Shown() const
    {
        // Reads each panel's own style bit; IsWindowVisible would also require a visible parent,
        // and the frame is created without WS_VISIBLE.
        std::string shown;
        for (const auto& panel : panels)
            if (panel && (GetWindowLongA(panel->hwnd, GWL_STYLE) & WS_VISIBLE))
                shown += panel->name;
        return shown;
    }

    static UIWnd* frame;
    std::unique_ptr<ProbePanel> panels[3];
};

UIWnd* UIWindowPanelTest::frame = nullptr;

TEST_F(UIWindowPanelTest, ActivatingShowsOnePanelAfterAskingTheOldOneAndTheNewOne)
{
    EXPECT_EQ("a", Shown());
    EXPECT_TRUE(ActivatePanel(703));
    EXPECT_EQ((std::vector<std::string>{"a-", "c+"}), calls);
    EXPECT_EQ("c", Shown());
    EXPECT_EQ(panels[2].get(), GetActivePanel());

    calls.clear();
    EXPECT_TRUE(ActivatePanelObject(panels[2].get()));  // already active: nobody is asked
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ActivatePanel(799));                  // no such panel
    EXPECT_EQ("c", Shown());
}

TEST_F(UIWindowPanelTest, ARefusalStopsTheSwitchWhereItHappens)
{
    panels[0]->refuseHide = true;
    EXPECT_FALSE(ActivatePanel(702));
    EXPECT_EQ("a", Shown());
    EXPECT_EQ(panels[0].get(), GetActivePanel());

    panels[0]->refuseHide = false;
    panels[1]->refuseShow = true;
    // The old panel agreed and is already hidden when b refuses, so nothing is shown, yet b is the
    // active panel.
    EXPECT_FALSE(ActivatePanel(702));
    EXPECT_EQ("", Shown());
    EXPECT_EQ(panels[1].get(), GetActivePanel());
}

TEST_F(UIWindowPanelTest, RemovingAPanelNeverMovesTheActivationToAnother)
{
    ASSERT_TRUE(ActivatePanel(702));
    // The activation must follow the panel object, not its place among the panels: dropping a
    // moves b from second to first.
    panels[0].reset();  // before the active one
    EXPECT_EQ(panels[1].get(), GetActivePanel());
    panels[2].reset();  // after it
    EXPECT_EQ(panels[1].get(), GetActivePanel());
    panels[1].reset();  // the active one itself
    EXPECT_EQ(nullptr, GetActivePanel());
}

TEST_F(UIWindowPanelTest, APanelSharingAnIdStaysRegisteredWhenTheOtherGoes)
{
    const int before = GetPanelCount();
    {
        // Constructing the panel is enough to register it, without Create; leaving the block
        // unregisters it.
        ProbePanel twin(702, "t");
        EXPECT_EQ(before + 1, GetPanelCount());
    }
    EXPECT_EQ(before, GetPanelCount());
    EXPECT_TRUE(ActivatePanel(702));
    EXPECT_EQ(panels[1].get(), GetActivePanel());
}

} // namespace
