#pragma once

#include <QPixmap>
#include <QWidget>

// A picture on a transparent background: the picture boxes and images of the windows. A picture
// box shows its picture at its own size from the top left corner, clipped to the box; a
// stretched image fills its box. A draggable picture starts a drag that shows the picture while
// the mouse is pressed on it; no control accepts the drop, so dropping does nothing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Natural, Stretch };

    PictureBox(const QPixmap& picture, Fit fit, bool draggable, QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap shownPicture() const;

    QPixmap picture_;
    Fit fit_;
    bool draggable_;
};
