// The focus mark of the package's dots and the palettes' swatches: a ring just outside the
// focused control, so it never covers the colour it marks. Like the focus frames of the
// toolkit's own buttons it shows only while the keyboard is in use: a mouse press in the
// window hides it until the next key, so nothing a mouse user sees changes.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ormis::toolkit {

class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* surface);

    // The control marked now, or none.
    QWidget* target() const { return shown_ && isVisible() ? target_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void drawRing(QPainter& painter) const;

    QWidget* surface_;
    QPointer<QWidget> target_;
    bool keyboardInUse_ = false;
    QRectF marked_;  // the marked control's drawn rectangle, in this widget's pixels
    bool round_ = false;
    bool shown_ = false;
    // Rings as last drawn, for the rectangles they marked.
    struct DrawnRing {
        QRectF marked;
        bool round = false;
        QImage image;
    };
    std::vector<DrawnRing> drawn_;
};

}  // namespace ormis::toolkit
