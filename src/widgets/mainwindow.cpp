#include "mainwindow.h"

#include "formview.h"
#include "pictures.h"
#include "program/program.h"
#include "timerbinding.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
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

ControlLook mainWindowLook(const MainFormModel& main) {
    ControlLook look;
    TextDisplayStyle help;
    help.border = false;
    help.wordWrap = true;
    help.vertical = Qt::ScrollBarAlwaysOn;
    look.textDisplays.insert(main.Text2, help);

    TextDisplayStyle display;
    display.border = false;
    display.buttonFaceBackground = true;
    display.horizontal = Qt::ScrollBarAlwaysOn;
    display.vertical = Qt::ScrollBarAlwaysOn;
    look.textDisplays.insert(main.Text1, display);

    look.labelFonts.insert(main.Label1, QApplication::font());

    using Fit = PictureBox::Fit;
    look.pictures.insert(main.picfireworks, {rocketPicture, Fit::Natural, false});
    look.pictures.insert(main.picfexplode, {smallStarPicture, Fit::Natural, false});
    look.pictures.insert(main.picfexplode2, {rimmedStarPicture, Fit::Natural, false});
    look.pictures.insert(main.picfexplode3, {ringStarPicture, Fit::Natural, false});
    look.pictures.insert(main.imggood, {smilingFacePicture, Fit::Stretch, true});
    look.pictures.insert(main.imgbad, {straightFacePicture, Fit::Natural, true});

    look.shortestTick = TimerBinding::kCelebrationShortestTick;
    return look;
}

}  // namespace

MainWindow::MainWindow(Program& program, QWidget* parent)
    : FormWindow(program, program.main, mainWindowLook(program.main), parent) {
    setAcceptDrops(true);
    // Enter in the search box searches, as a click on Search does (and not while it is disabled).
    auto* search = qobject_cast<QLineEdit*>(clientArea()->widgetFor(program.main.txtsearch));
    connect(search, &QLineEdit::returnPressed, this,
            [this] { program_.click(program_.main.cmdsearch); });
    buildMenu();
    setKeyboardOrderAndFocus();
}

void MainWindow::setKeyboardOrderAndFocus() {
    // Tab walks the controls as they are read, row by row from the top left, and the window
    // opens with the focus on the first of them that is enabled: Enter in List at start-up.
    const MainFormModel& main = program_.main;
    const QList<const ControlModel*> order = {
        main.cmdbegin,    main.cmdask,        main.cmdask2,       main.cmdsave,    main.cmdload,
        main.cmdadd,      main.cmdrand,       main.cmdrand2,      main.cmdcorrect, main.cmddisplay,
        main.cmdsubtract, main.cmdincorrectd, main.cmdincorrectv, main.cmdisave,   main.cmdidisplay,
        main.Text2,       main.cmdinput,      main.cmdcredits,    main.cmdquit,    main.optd,
        main.optv,        main.txtsearch,     main.cmdsearch,     main.Text1};
    setKeyboardOrder(order);
    for (const ControlModel* control : order) {
        if (QWidget* widget = clientArea()->widgetFor(control); widget && widget->isEnabled()) {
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
    QTimer::singleShot(0, this, [this, path = *path] { program_.openFile(path); });
}
