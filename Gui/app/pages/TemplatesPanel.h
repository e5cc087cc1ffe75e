#pragma once
#include "UIWindowPanel.h"

#include <memory>

class TClient;

// The Templates page of the main frame: a frame around the work area that
// browses the template folders by thumbnail. Its first showing asks the
// work area to load the first folder.
class TemplatesPanel : public UIWindowPanel
{
public:
    static constexpr int PanelId = 2005;
    static constexpr int ClientId = 2009;

    TemplatesPanel();
    ~TemplatesPanel() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    bool OnPanelActivate(bool active) override;

    TClient* GetClient() const { return client.get(); }

private:
    void LayOutWorkArea();

    std::unique_ptr<TClient> client;
    // Set while a size change waits for the page to be shown.
    bool layoutPending = false;
};

// Set once a Templates panel has asked for its first load.
extern int templatesLoadRequested;
