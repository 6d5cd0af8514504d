#pragma once

#include <QFont>

// The font of the windows' controls: "MS Sans Serif" 12 point bold where it is installed, else
// the platform's sans serif at the same size and weight.
QFont controlFont();

// The same family and weight at another size.
QFont withPointSize(QFont font, int points);
