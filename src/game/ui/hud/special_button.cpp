/*
 * Moves a button last among its siblings, and switches its first child, which must exist, on or
 * off.
 */
#include "game/ui/hud/special_button.h"

void SpecialButton::ActivateSpecialButton()
{
    Object().SetSiblingIndex(Object().Parent()->ChildCount() - 1);
}

void SpecialButton::SetShown(bool isShown)
{
    Object().Child(0).SetActive(isShown);
}

void SpecialButton::ShowWhile(bool isPossible)
{
    if (isPossible)
        ActivateSpecialButton();
    SetShown(isPossible);
}
