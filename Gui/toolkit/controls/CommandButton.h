#pragma once
#include "UIWindowButton.h"

// The push button the pages, the palette combo box and the font chooser
// create.
class CommandButton : public UIWindowButton
{
public:
    CommandButton(int id, int captionId, const char* iconFile, const char* face, int height, int weight);
    ~CommandButton() override;
};
