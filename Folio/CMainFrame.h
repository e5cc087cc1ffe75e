#pragma once
#include "FrameworkWindow.h"

#include <memory>

class CFolioApp;
class CFolioView;

// The program's fixed-size frame around the view; it routes the framework's
// commands.
class CMainFrame : public FrameworkWindow
{
public:
    explicit CMainFrame(CFolioApp& app);
    ~CMainFrame() override;

    bool Create();
    CFolioView* View() const { return view_.get(); }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnCreate();
    LRESULT OnSize();
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy();

    CFolioApp& app_;
    std::unique_ptr<CFolioView> view_;
};
