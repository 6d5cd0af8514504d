#pragma once

#include <QString>

class ControlModel;

// What a control is, for those who use the windows through assistive technology: the accessible
// name of the controls that have no caption to be named by (text boxes, pictures, labels that
// show nothing). Empty for a control that is named by its caption.
QString accessibleNameOf(const ControlModel* control);

// Pictures take the accessible role of a graphic and option buttons that of an option button;
// installed once, before the first window.
void installControlAccessibility();
