#pragma once
#include "UIWindowApp.h"

#include <array>
#include <memory>

class UIWindowCanvasInfoBar;
class UIWindowMenuBar;
class UIWindowPanel;
class UIWindowTabBar;
class UIWindowToolBar;

// The editor's one top-level window: the menu bar, one tool bar per page
// (only the active page's shows), the page bar whose tabs switch between
// the Edit, Templates and Online resources pages, the canvas info bar and
// the pages themselves. It lays them out from the theme's metrics and
// routes every menu, tool-bar and accelerator command: the file, view and
// help commands to its dispatcher, the edit and zoom commands to the canvas
// view, the browser commands to the active page.
class UIVantorelApp : public UIWindowApp
{
public:
    static const char* const ApplicationTitle;

    // The pages in the order of their tabs, tool bars and accelerator tables.
    enum Page : int
    {
        EditTab = 0,
        TemplatesTab = 1,
        OnlineTab = 2,
        PageCount = 3,
    };

    // Constructs the children's objects; their windows come with the frame's.
    UIVantorelApp();
    ~UIVantorelApp() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    // Opens the command line's file once the message loop runs.
    LRESULT OnCreated(WindowMessage* msg) override;
    // Asks to save changes first; only a finished prompt closes the window.
    LRESULT OnClose(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    // The window text: the application's name and the open document's, or
    // "Untitled".
    void UpdateTitle();

    // Runs a command of the menu, the app tool bar or the accelerators once
    // OnCommand has routed it. Always 0.
    int DispatchCommand(int command);

    // Asks whether to save unsaved changes (Yes/No/Cancel, or Yes/No only)
    // and saves on Yes: 1 go on (saved, nothing to save, or No), 2 Cancel,
    // 0 Yes whose save was cancelled or failed.
    int PromptSaveChanges(int yesNoOnly, int kind);
    void NewDocument(int kind);
    void OpenDocument(int kind);
    void SaveDocument(int kind);
    void SaveDocumentAs(int kind);
    void OpenCommandLineFile();
    // The About box, modally.
    void ShowAbout();
    // Shows the canvas info bar when the info text is on, hides it otherwise.
    void ShowInfoBarOnEditPage();

    // The page whose tab is checked; PageCount before the frame has one.
    Page GetCurrentPage() const;
    UIWindowToolBar* GetAppToolBar() const { return toolBars[EditTab].get(); }
    UIWindowPanel* GetPage(Page page) const { return pages[page].get(); }
    // Enables the app tool bar's Save button while the document has unsaved
    // changes and greys it otherwise; repaints the bar only on a change.
    void UpdateSaveButton();

    std::unique_ptr<UIWindowMenuBar> menuBar;
    std::unique_ptr<UIWindowTabBar> pageBar;
    // The app, templates and online tool bars, by page.
    std::array<std::unique_ptr<UIWindowToolBar>, PageCount> toolBars;
    std::unique_ptr<UIWindowCanvasInfoBar> infoBar;
    // The Edit page, the Templates panel and the Online resources panel.
    std::array<std::unique_ptr<UIWindowPanel>, PageCount> pages;
    // documentPath before the current file command, put back when it fails.
    char previousDocumentPath[MAX_PATH] = {};
    // Set once the print program was given a print image, which it may still
    // be reading when the editor exits.
    bool printImageHandedOver = false;

private:
    bool CreateToolBars();
    bool CreatePageBar();
    bool CreatePages();
    // Checks the page's tab and shows its tool bar, accelerators and info
    // bar, then the page itself; nothing when its tab is checked already.
    void SwitchToPage(int pageId);
    // Saves under a path the user chooses; false when cancelled or failed,
    // documentPath then as it was.
    bool SaveUnderChosenPath(int kind);
    // Saves under documentPath; a failure is reported to the user.
    bool SaveToDocumentPath(int kind);
    // Saves when there are changes, else only beeps.
    void SaveIfModified();
    // The Canvas dialog on the open document's settings; OK applies them.
    void EditCanvasSettings();
    // Renders the print image and hands it to the print program.
    void PrintDocument();
    void ShowHelpContents();
    void ShowHomePage();
};

// The main frame while it exists, else null.
UIVantorelApp* GetMainFrame();
