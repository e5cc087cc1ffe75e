#pragma once
#include "UIModelessDialog.h"

#include <memory>

class SkinImage;

// The picture shown in a borderless window with round corners in the middle
// of the screen while the editor starts.
class SplashWindow : public UIModelessDialog
{
public:
    SplashWindow();
    ~SplashWindow() override;

    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnInitDialog(WindowMessage* msg) override;

    // The picture's size: the window's.
    int GetImageWidth() const;
    int GetImageHeight() const;

private:
    std::unique_ptr<SkinImage> image;
};

// Shows the splash at once and keeps it at least minimumMs milliseconds from now.
void ShowSplash(unsigned minimumMs);
// Waits out the rest of the minimum time (busily: start-up does nothing
// else meanwhile), then closes the splash. Nothing when none shows.
void CloseSplash();
// The splash while it shows, else null.
SplashWindow* GetSplash();
