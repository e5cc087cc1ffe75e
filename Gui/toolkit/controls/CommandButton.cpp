/*
 * Forwards the constructor's arguments to UIWindowButton unchanged and adds no drawing or input
 * handling.
 */
#include "CommandButton.h"

CommandButton::CommandButton(int id, int captionId, const char* iconFile, const char* face, int height, int weight)
    : UIWindowButton(id, captionId, iconFile, face, height, weight)
{
}

CommandButton::~CommandButton() = default;
