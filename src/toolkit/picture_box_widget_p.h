// The widget behind a PictureBox: paints the box's colour with a thin border, clicks on a
// left press and release over it, and hands the keys it answers to the box's KeyDown.
#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace ormis::toolkit {

class PictureBox;

class PictureBoxWidget : public QWidget {
public:
    explicit PictureBoxWidget(PictureBox& owner);

    PictureBox& owner() const { return owner_; }
    // A box inside another box is painted by it.
    bool paintedByContainer() const;
    void paintWithContents(QPainter& painter, const QPoint& at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureBox& owner_;
    bool pressed_ = false;
};

}  // namespace ormis::toolkit
