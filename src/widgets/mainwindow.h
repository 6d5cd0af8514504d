#pragma once

#include "formwindow.h"

class Program;

// The main window "Quillory": the window over the main window's model, with what is its own:
// the Select menu above the client area, Enter in the search box, the keyboard order.
class MainWindow : public FormWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);

protected:
    // One list file dropped on the window loads as Load List loads the file it is given.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenu();
    void setKeyboardOrderAndFocus();
};
