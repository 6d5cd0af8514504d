// The main window as assistive technology reads it: the accessibility tree, walked from the
// window down, names every control by its caption or by what it is, with the role of its kind.

#include "shownmainwindow.h"

#include <QAccessible>
#include <QHash>
#include <QTest>

namespace {

struct Node {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
};

// Every interface below the root, by the object name of its widget or action; the outermost of
// two that share a name (a menu's entry in the menu bar and the menu itself).
void walk(QAccessibleInterface* node, QHash<QString, Node>& found, int depth = 0) {
    if (!node || depth > 12) {
        return;
    }
    if (QObject* object = node->object();
        object && !object->objectName().isEmpty() && !found.contains(object->objectName())) {
        found.insert(object->objectName(), {node->role(), node->text(QAccessible::Name)});
    }
    for (int i = 0; i < node->childCount(); ++i) {
        walk(node->child(i), found, depth + 1);
    }
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }
    void everyControlIsInTheTreeWithANameAndARole();
    void controlsAreNamedAndHaveTheirRole_data();
    void controlsAreNamedAndHaveTheirRole();
    void aLabelIsNamedByItsCaptionOnceItHasOne();
    void optionButtonsTellWhichIsSelected();

private:
    QHash<QString, Node> tree() {
        QHash<QString, Node> found;
        walk(QAccessible::queryAccessibleInterface(&shown_.window()), found);
        return found;
    }

    ShownMainWindow shown_;
};

void TestAccessibility::everyControlIsInTheTreeWithANameAndARole() {
    const QHash<QString, Node> found = tree();
    const FormView& view = *shown_.window().clientArea();
    int controls = 0;
    for (const ControlModel* control : shown_.program().main.controls()) {
        if (!view.widgetFor(control)) {
            continue;  // timers and the menu: no widget of the client area
        }
        ++controls;
        QVERIFY2(found.contains(control->name()), qPrintable(control->name()));
        const Node node = found.value(control->name());
        QVERIFY2(!node.name.isEmpty(), qPrintable(control->name()));
        QVERIFY2(node.role != QAccessible::Client && node.role != QAccessible::NoRole,
                 qPrintable(control->name()));
    }
    QVERIFY(controls > 20);
}

void TestAccessibility::controlsAreNamedAndHaveTheirRole_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int button = QAccessible::Button;
    QTest::newRow("cmdbegin") << "cmdbegin" << button << "Enter in List";
    QTest::newRow("cmdask") << "cmdask" << button << "Test on Definitions";
    QTest::newRow("cmdisave") << "cmdisave" << button << "Save Missed Questions";
    QTest::newRow("cmdload") << "cmdload" << button << "Load List";
    QTest::newRow("optd") << "optd" << int(QAccessible::RadioButton) << "Vocabulary";
    QTest::newRow("optv") << "optv" << int(QAccessible::RadioButton) << "Definitions";
    QTest::newRow("txtsearch") << "txtsearch" << int(QAccessible::EditableText) << "Search text";
    QTest::newRow("Text1") << "Text1" << int(QAccessible::EditableText) << "List and results";
    QTest::newRow("Text2") << "Text2" << int(QAccessible::EditableText) << "Help";
    QTest::newRow("Label1") << "Label1" << int(QAccessible::StaticText) << "Credits";
    QTest::newRow("lblcongrats") << "lblcongrats" << int(QAccessible::StaticText) << "Test result";
    QTest::newRow("imggood") << "imggood" << int(QAccessible::Graphic) << "Smiling face";
    QTest::newRow("imgbad") << "imgbad" << int(QAccessible::Graphic) << "Straight face";
    QTest::newRow("picfireworks") << "picfireworks" << int(QAccessible::Graphic)
                                  << "Firework rocket";
    QTest::newRow("picfexplode3") << "picfexplode3" << int(QAccessible::Graphic)
                                  << "Firework burst, third stage";
    QTest::newRow("Select menu") << "mnuselect" << int(QAccessible::MenuItem) << "Select";
    QTest::newRow("Flash Cards item") << "mnuflash" << int(QAccessible::MenuItem) << "Flash Cards";
}

void TestAccessibility::controlsAreNamedAndHaveTheirRole() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    const QHash<QString, Node> found = tree();
    QVERIFY2(found.contains(control), qPrintable(found.keys().join(' ')));
    QCOMPARE(found.value(control).name, name);
    QCOMPARE(int(found.value(control).role), role);
}

void TestAccessibility::aLabelIsNamedByItsCaptionOnceItHasOne() {
    ControlModel* congrats = shown_.program().main.lblcongrats;
    congrats->setCaption(QStringLiteral("Better luck next time"));
    QCOMPARE(tree().value("lblcongrats").name, QStringLiteral("Better luck next time"));
    congrats->setCaption(QString());
    QCOMPARE(tree().value("lblcongrats").name, QStringLiteral("Test result"));
}

void TestAccessibility::optionButtonsTellWhichIsSelected() {
    const auto checked = [this](const QString& name) {
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(shown_.widget<QWidget>(name));
        return node && node->state().checkable && node->state().checked;
    };
    QVERIFY(checked("optd"));
    QVERIFY(!checked("optv"));
    shown_.program().click(shown_.program().main.optv);
    QVERIFY(!checked("optd"));
    QVERIFY(checked("optv"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
