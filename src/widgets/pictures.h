#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the main window, drawn by the program itself on transparent backgrounds.

// The flying firework: a striped rocket pointing up and to the left, 50 x 50 pixels.
QPixmap rocketPicture();
// The three stages of the burst, each 50 x 50 pixels with the star high in the picture, so that
// it shows whole in the 49 x 41 pixel burst box.
QPixmap smallStarPicture();
QPixmap rimmedStarPicture();
QPixmap ringStarPicture();

// The outcome faces, 32 x 32 icons: smiling for a good result, a straight mouth for a bad one.
QPixmap smilingFacePicture();
QPixmap straightFacePicture();

// The program's window icon: a quill over a card.
QIcon programIcon();
