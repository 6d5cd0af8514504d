#pragma once

#include <QMainWindow>

class FormView;
class Program;

// The main window "Quillory": the Select menu above a client area of fixed size that holds
// every control of the main window's model.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);

    FormView* clientArea() const { return clientArea_; }

protected:
    // Closing by the title bar closes this window only; the program ends with its last window.
    void closeEvent(QCloseEvent* event) override;
    // One list file dropped on the window loads as Load List loads the file it is given.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void setKeyboardOrder();

    Program& program_;
    FormView* clientArea_;
};
