// SPDX-License-Identifier: MIT
#include "controls/autobutton3.h"

#include "controls/looks.h"

namespace velkora {

// Supplies the darkened pressed picture and the steps that set this button apart: a picture choice
// held from one release to the next, and a label that turns bold.
Picture AutoButton3::makePressedIcon(const Picture &picture) const
{
    return looks::darkened(picture, size());
}

void AutoButton3::openSteps()
{
    makeRestingPictures();
    Q_EMIT open();
    // The owner's open handler may give its own pressed picture: darkening one only to throw it
    // away was most of what opening the drawer's clefs cost.
    if (!pressedIcon && enabledIcon)
        pressedIcon = makePressedIcon(pressedSource());
}

void AutoButton3::choosePictureForPaint()
{
    if (mePainted)
        return;
    // A toggle that is down keeps the picture it already shows.
    if (!(Toggle && toggleOn))
        setPictureForPaint(restingPicture());
    mePainted = true;
}

void AutoButton3::releaseEnds()
{
    if (dragOutside)
        dragOutside = false;
    else
        Q_EMIT MouseUp();
}

void AutoButton3::showHeld(bool held)
{
    if (!myText)
        return;
    QFont f = myText->font();
    f.setBold(held);
    myText->setFont(f);
    if (!held)
        myText->repaint();
}

} // namespace velkora
