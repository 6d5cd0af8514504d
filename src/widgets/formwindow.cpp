#include "formwindow.h"

#include "formview.h"
#include "program/program.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

FormWindow::FormWindow(Program& program, FormModel& form, const ControlLook& look, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      program_(program),
      form_(form),
      clientArea_(new FormView(program, form, this)) {
    setObjectName(form.name() + QStringLiteral("Window"));
    setWindowTitle(form.caption());
    setCentralWidget(clientArea_);
    clientArea_->addControls(look);
    // The client area keeps its designed size and the window is sized around it (and its menu).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(&form_, &FormModel::shown, this, &FormWindow::showAsOpened);
    connect(&form_, &FormModel::closed, this, [this] {
        if (!closingByTitleBar_) {
            hide();
        }
    });
}

void FormWindow::setKeyboardOrder(const QList<const ControlModel*>& order) {
    QWidget* previous = nullptr;
    for (const ControlModel* control : order) {
        QWidget* widget = clientArea_->widgetFor(control);
        if (previous && widget) {
            setTabOrder(previous, widget);
        }
        previous = widget ? widget : previous;
    }
}

void FormWindow::showAsOpened() {
    show();
    raise();
    activateWindow();
    // A window loaded afresh has its focus back on the control its design names.
    clientArea_->showFocus();
}

void FormWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    closingByTitleBar_ = true;
    program_.close(form_);
    closingByTitleBar_ = false;
    event->accept();
}
