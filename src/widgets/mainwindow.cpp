#include "mainwindow.h"

#include "files/filesystem.h"
#include "files/listloading.h"
#include "formview.h"
#include "pictures.h"
#include "program/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// The file a drop carries, when it carries one file of this machine and nothing else, and no box
// is waiting for an answer. Several files, a folder, a text or a web address load nothing.
std::optional<QString> droppedFile(const QMimeData* data) {
    if (!data || data->urls().size() != 1 || QApplication::activeModalWidget()) {
        return std::nullopt;
    }
    const QUrl url = data->urls().constFirst();
    const QFileInfo file(url.toLocalFile());
    if (!url.isLocalFile() || !file.isFile()) {
        return std::nullopt;
    }
    return file.absoluteFilePath();
}

}  // namespace

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      program_(program),
      clientArea_(new FormView(program, program.main, this)) {
    setWindowTitle(program.main.caption());
    setAcceptDrops(true);
    setCentralWidget(clientArea_);
    buildControls();
    buildMenu();
    // The client area keeps its designed size and the window is sized around it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::buildControls() {
    MainFormModel& main = program_.main;
    FormView& view = *clientArea_;

    for (ControlModel* option : {main.optd, main.optv}) {
        view.addOptionButton(option);
    }
    for (ControlModel* command :
         {main.cmdsearch, main.cmdinput, main.cmdisave, main.cmdidisplay, main.cmdincorrectv,
          main.cmdincorrectd, main.cmdcorrect, main.cmdask2, main.cmdrand2, main.cmdcredits,
          main.cmdrand, main.cmddisplay, main.cmdsubtract, main.cmdadd, main.cmdquit, main.cmdload,
          main.cmdsave, main.cmdask, main.cmdbegin}) {
        view.addCommandButton(command);
    }
    QLineEdit* search = view.addLineEdit(main.txtsearch);
    // Enter in the search box searches, as a click on Search does (and not while it is disabled).
    connect(search, &QLineEdit::returnPressed, this,
            [this] { program_.click(program_.main.cmdsearch); });

    TextDisplayStyle help;
    help.border = false;
    help.wordWrap = true;
    help.vertical = Qt::ScrollBarAlwaysOn;
    view.addTextDisplay(main.Text2, help);

    TextDisplayStyle display;
    display.border = false;
    display.buttonFaceBackground = true;
    display.horizontal = Qt::ScrollBarAlwaysOn;
    display.vertical = Qt::ScrollBarAlwaysOn;
    view.addTextDisplay(main.Text1, display);

    view.addLabel(main.Label1, QApplication::font());
    view.addLabel(main.lblcongrats);

    using Fit = PictureBox::Fit;
    view.addPicture(main.picfireworks, rocketPicture(), Fit::Natural, false);
    view.addPicture(main.picfexplode, smallStarPicture(), Fit::Natural, false);
    view.addPicture(main.picfexplode2, rimmedStarPicture(), Fit::Natural, false);
    view.addPicture(main.picfexplode3, ringStarPicture(), Fit::Natural, false);
    view.addPicture(main.imggood, smilingFacePicture(), Fit::Stretch, true);
    view.addPicture(main.imgbad, straightFacePicture(), Fit::Natural, true);

    view.addTimer(main.Timer1);
    view.addTimer(main.Timer2);
    view.arrange();
    setKeyboardOrder();
}

void MainWindow::setKeyboardOrder() {
    // Tab walks the controls as they are read, row by row from the top left, and the window
    // opens with the focus on the first of them that is enabled: Enter in List at start-up.
    const MainFormModel& main = program_.main;
    const ControlModel* order[] = {
        main.cmdbegin,    main.cmdask,        main.cmdask2,       main.cmdsave,    main.cmdload,
        main.cmdadd,      main.cmdrand,       main.cmdrand2,      main.cmdcorrect, main.cmddisplay,
        main.cmdsubtract, main.cmdincorrectd, main.cmdincorrectv, main.cmdisave,   main.cmdidisplay,
        main.Text2,       main.cmdinput,      main.cmdcredits,    main.cmdquit,    main.optd,
        main.optv,        main.txtsearch,     main.cmdsearch,     main.Text1};
    QWidget* previous = nullptr;
    for (const ControlModel* control : order) {
        QWidget* widget = clientArea_->widgetFor(control);
        if (previous && widget) {
            setTabOrder(previous, widget);
        }
        previous = widget ? widget : previous;
    }
    for (const ControlModel* control : order) {
        if (QWidget* widget = clientArea_->widgetFor(control); widget && widget->isEnabled()) {
            widget->setFocus();
            break;
        }
    }
}

void MainWindow::buildMenu() {
    ControlModel* select = program_.main.mnuselect;
    ControlModel* flash = program_.main.mnuflash;

    QMenu* menu = menuBar()->addMenu(select->caption());
    menu->setObjectName(select->name());
    menu->menuAction()->setObjectName(select->name());
    QAction* item = menu->addAction(flash->caption());
    item->setObjectName(flash->name());

    const auto show = [menu, item, select, flash] {
        menu->setTitle(select->caption());
        menu->menuAction()->setEnabled(select->enabled());
        menu->menuAction()->setVisible(select->visible());
        item->setText(flash->caption());
        item->setEnabled(flash->enabled());
        item->setVisible(flash->visible());
    };
    show();
    connect(select, &ControlModel::changed, menu, show);
    connect(flash, &ControlModel::changed, menu, show);
    connect(item, &QAction::triggered, this, [this, flash] { program_.click(flash); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    program_.close(program_.main);
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppedFile(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The load's boxes open once the drop has ended, not inside the drag and drop.
    QTimer::singleShot(0, this, [this, path = *path] {
        DiskFileSystem disk;
        loadListFile(program_, disk, path);
    });
}
