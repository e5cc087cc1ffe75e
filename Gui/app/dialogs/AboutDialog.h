#pragma once
#include "ThemedDialog.h"

// The About box: the program's name, version and icon, and the end-user
// agreement, which opens beside it.
class AboutDialog : public ThemedDialog
{
public:
    ~AboutDialog() override;

    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnInitDialog(WindowMessage* msg) override;

private:
    void ShowAgreement();
};
