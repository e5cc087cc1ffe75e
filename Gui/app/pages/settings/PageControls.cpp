#include "PageControls.h"

#include "CommandButton.h"
#include "StringIds.h"
#include "UIStatic.h"
#include "UIWindowCheckBox.h"
#include "UIWindowComboButton.h"
#include "UIWindowScaleBarPlus.h"

namespace PageControls {

std::unique_ptr<UIStatic> MakeLabel(int id, int textId)
{
    return std::make_unique<UIStatic>(id, textId, Text, DisabledText, Face, FontHeight, FontWeight);
}

std::unique_ptr<UIWindowCheckBox> MakeCheckBox(int id, int textId)
{
    return std::make_unique<UIWindowCheckBox>(id, textId, Text, DisabledText, Face, FontHeight, FontWeight);
}

std::unique_ptr<UIWindowScaleBarPlus> MakeScaleBar(int id, int minimum, int maximum, int editLength)
{
    return std::make_unique<UIWindowScaleBarPlus>(id, minimum, maximum, editLength, EditBack, EditText);
}

std::unique_ptr<UIStatic> MakeSeparator(int id)
{
    return std::make_unique<UIStatic>(id, SeparatorUpper, SeparatorLower);
}

std::unique_ptr<CommandButton> MakeResetButton(int id)
{
    return std::make_unique<CommandButton>(id, IDS_RESET, nullptr, nullptr, -1, -1);
}

std::unique_ptr<UIWindowComboButton> MakeChoiceButton(int id, int captionId)
{
    if (captionId == 0)
        return std::make_unique<UIWindowComboButton>(id, "", nullptr, Face, FontHeight, FontWeight);
    return std::make_unique<UIWindowComboButton>(id, captionId, nullptr, Face, FontHeight, FontWeight);
}

void SetEnabled(UIWnd& control, bool enable)
{
    if (enable)
        control.Enable();
    else
        control.Disable();
}

} // namespace PageControls
