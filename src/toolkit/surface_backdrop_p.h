// What the form's surface shows beneath its labels, kept as images at the device pixel ratio:
// the window's background with the shapes that have not changed since the first frame (the
// package's body, top face and leads), and over a copy of that the shapes that have (the dots).
// A repaint copies its part of the second image and draws only the labels over it; a change to
// a dot redraws the dot over the first image's pixels there. Qt's raster engine traces a whole
// antialiased oval however little of it a repaint needs: the package's top face was traced at
// every dot, palette or focus ring redrawn over it.
//
// The pixels are the ones drawing everything in turn gives. Each control has a layer: 0 in the
// first image, 1 in the second, 2 drawn live. Labels are always live (an image's glyphs need not
// match the window's, where the desktop draws them with subpixel colours). Where two controls'
// pixels meet, the upper one's layer is at least the lower one's, so each pixel is still composed
// back to front. At a fractional pixel ratio, where an image's pixels would not fall on the
// window's, everything is drawn live.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <unordered_set>
#include <vector>

QT_BEGIN_NAMESPACE
class QPainter;
class QWidget;
QT_END_NAMESPACE

namespace ormis::toolkit {

class GraphicControl;

class SurfaceBackdrop {
public:
    // From the first frame on; before it everything is drawn live. The images are drawn at once,
    // in the idle time after that frame, so the first repaint finds them made.
    void start(const std::vector<GraphicControl*>& stack, const QWidget& surface);

    // A control's drawing, place or visibility changed within area (logical pixels, where it was
    // drawn and where it is drawn now).
    void changed(const GraphicControl& control, const QRectF& area, const std::vector<GraphicControl*>& stack);
    // A control joined, left or moved in the stacking (gone: the one that left).
    void stackChanged(const GraphicControl* gone);

    // Paints the surface's controls where `dirty` is, from the images where there are some.
    void paint(QPainter& painter, const QRegion& dirty, const std::vector<GraphicControl*>& stack,
               const QWidget& surface);

private:
    bool usable(const QWidget& surface) const;
    bool current(const QWidget& surface) const;
    void make(const std::vector<GraphicControl*>& stack, const QWidget& surface);
    void redrawStale(const std::vector<GraphicControl*>& stack);
    bool inOrder(std::size_t i, const QRect& ink) const;

    bool started_ = false;
    std::unordered_set<const GraphicControl*> changed_;  // shapes changed since the first frame
    // As the images were made: each control's layer and the pixels it may change, by place in the
    // stacking; the surface's size, pixel ratio and background then. No images: nothing kept.
    bool made_ = false;
    std::vector<std::uint8_t> layer_;
    std::vector<QRect> ink_;
    QSize madeSize_;
    double madeRatio_ = 0;
    QColor background_;
    QImage still_;     // the background and layer 0
    QImage composed_;  // still_ and layer 1
    QRegion stale_;    // where composed_ waits for layer 1 to be drawn again
    // Parts of composed_ as drawn before, by their place and the drawing states of the layer-1
    // controls over them: a dot goes back and forth between the colours of its palette, drawn
    // over the same pixels of still_, which stay until the images are made again.
    QHash<QByteArray, QImage> drawnBefore_;
    QByteArray partKey(const QRect& part, const std::vector<GraphicControl*>& stack) const;
};

}  // namespace ormis::toolkit
