#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the modal boxes a command opens, one step per box, in the order they open. Start it
// before the click that opens the first box: it polls for the active modal widget from the
// event loop of each box. Every box it meets is recorded, those beyond the steps too; a box of
// the wrong kind, or one more box than there are steps, is recorded as a fault and closed, so
// that a wrong program fails the test instead of hanging it.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget* box)>;

    struct Box {
        QString kind;  // "input", "message", "file", or the class name of any other box
        QString title;
        QString prompt;       // the label of an input box or the text of a message box
        QString defaultText;  // what an input box or a file dialog proposed
        QString details;      // the detailed text of a message box
    };

    ModalScript& then(Step step) {
        steps_.append(std::move(step));
        return *this;
    }

    // Answers an input box with a text and OK.
    ModalScript& answer(const QString& text) {
        return then([this, text](QWidget* box) {
            if (auto* input = asInput(box)) {
                input->setTextValue(text);
                input->accept();
            }
        });
    }
    // Answers an input box as a user does: types the text by keys into its emptied field and
    // clicks its OK button.
    ModalScript& type(const QString& text) {
        return then([this, text](QWidget* box) {
            auto* input = asInput(box);
            if (!input) {
                return;
            }
            auto* field = input->findChild<QLineEdit*>();
            auto* buttons = input->findChild<QDialogButtonBox*>();
            if (!field || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
                fault(box, QStringLiteral("an input box with a field and OK"));
                return;
            }
            field->clear();
            QTest::keyClicks(field, text);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
    }
    // OK on an input box as it was proposed.
    ModalScript& confirm() {
        return then([this](QWidget* box) {
            if (auto* input = asInput(box)) {
                input->accept();
            }
        });
    }
    ModalScript& cancel() {
        return then([this](QWidget* box) {
            if (auto* input = asInput(box)) {
                input->reject();
            }
        });
    }
    // OK on a message box.
    ModalScript& acknowledge() {
        return then([this](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            if (!message || !message->button(QMessageBox::Ok)) {
                fault(box, QStringLiteral("a message box with OK"));
                return;
            }
            message->button(QMessageBox::Ok)->click();
        });
    }

    // Presses a button of a message box: Yes or No to a question.
    ModalScript& press(QMessageBox::StandardButton which) {
        return then([this, which](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            if (!message || !message->button(which)) {
                fault(box, QStringLiteral("a message box with that button"));
                return;
            }
            message->button(which)->click();
        });
    }
    // Answers a file dialog as a user does: types a name over the proposed one in its name field
    // and presses Enter.
    ModalScript& typeFileName(const QString& name) {
        return then([this, name](QWidget* box) {
            QLineEdit* field = fileNameField(box);
            if (!field) {
                fault(box, QStringLiteral("a file dialog with a name field"));
                return;
            }
            field->selectAll();
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

    // Chooses path in a Qt file dialog and presses its accept button; any other box is closed,
    // which the test then sees. True when the box was a file dialog.
    static bool selectFile(QWidget* box, const QString& path) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        if (!dialog) {
            box->close();
            return false;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
        return true;
    }
    static Step fileChoice(const QString& path) {
        return [path](QWidget* box) { selectFile(box, path); };
    }

    void start() {
        QTimer::singleShot(0, this, [this] { poll(); });
    }

    bool done() const { return steps_.isEmpty(); }
    const QList<Box>& boxes() const { return boxes_; }
    QStringList titles() const {
        QStringList titles;
        for (const Box& box : boxes_) {
            titles << box.title;
        }
        return titles;
    }
    // Each box as "KIND PROMPT | TITLE", e.g. "message Done! | Quillory".
    QStringList seen() const {
        QStringList lines;
        for (const Box& box : boxes_) {
            lines << QStringLiteral("%1 %2 | %3").arg(box.kind, box.prompt, box.title);
        }
        return lines;
    }
    const QStringList& faults() const { return faults_; }

    // Closes whatever modal box a failed test left open.
    static void closeLeftovers() {
        for (int i = 0; i < 20; ++i) {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                return;
            }
            box->close();
            QApplication::processEvents();
        }
    }

private:
    void poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answered_) {
            QTimer::singleShot(5, this, [this] { poll(); });
            return;
        }
        answered_ = box;
        record(box);
        if (steps_.isEmpty()) {
            fault(box, QStringLiteral("no further box"));
        } else {
            steps_.takeFirst()(box);
        }
        QTimer::singleShot(0, this, [this] { poll(); });
    }

    void record(QWidget* box) {
        Box seen{
            QString::fromLatin1(box->metaObject()->className()), box->windowTitle(), {}, {}, {}};
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            seen.kind = QStringLiteral("input");
            seen.prompt = input->labelText();
            seen.defaultText = input->textValue();
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            seen.kind = QStringLiteral("message");
            seen.prompt = message->text();
            seen.details = message->detailedText();
        } else if (QLineEdit* field = fileNameField(box)) {
            seen.kind = QStringLiteral("file");
            seen.defaultText = field->text();
        }
        boxes_.append(seen);
    }

    static QLineEdit* fileNameField(QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    }

    QInputDialog* asInput(QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        if (!input) {
            fault(box, QStringLiteral("an input box"));
        }
        return input;
    }

    void fault(QWidget* box, const QString& expected) {
        faults_ << QStringLiteral("expected %1, met \"%2\"").arg(expected, box->windowTitle());
        box->close();
    }

    QList<Step> steps_;
    QList<Box> boxes_;
    QStringList faults_;
    QPointer<QWidget> answered_;
};
