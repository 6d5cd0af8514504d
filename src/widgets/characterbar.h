#pragma once

#include "language/typingcharacters.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// A row of flat buttons under a field, each inserting one of the list's characters that a US
// keyboard lacks at the field's cursor (replacing its selection, undone by Ctrl+Z), and a
// "More…" button that opens a grid of the rest, which stays open while the learner inserts. The
// buttons never take the focus, so the field keeps it, with any dead key or input method state.
// Shift with a click gives the capital. Ctrl+1 … Ctrl+9 and Ctrl+0 in the field insert the
// first ten, with Shift their capitals. Hidden while it has no characters.
class CharacterBar : public QWidget {
    Q_OBJECT
public:
    explicit CharacterBar(QLineEdit* field, QWidget* parent = nullptr);

    // Serves another field, as one bar goes from box to box: its buttons are made once for the
    // list, not for every box.
    void setField(QLineEdit* field);

    void setCharacters(const TypingCharacters& characters);
    const TypingCharacters& characters() const { return characters_; }

    // Inserts a character, or its capital, into the field.
    void insert(char32_t c, bool capital);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* makeButton(char32_t c, int shortcut, QWidget* parent);
    void toggleMore();

    QPointer<QLineEdit> field_;
    TypingCharacters characters_;
    QHBoxLayout* row_;
    QWidget* grid_;
    QGridLayout* gridLayout_;
    QToolButton* moreButton_;
    bool gridFilled_ = false;
};
