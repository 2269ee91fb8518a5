#include "window/package_drawing.h"

#include "window/form1_controls.h"
#include "window/rounding.h"

#include <cmath>
#include <cstdlib>

namespace ormis::window {
namespace {

void drawBody(toolkit::Shape& body, const WindowMetrics& w, ElementTable& el)
{
    el.xel[1] = toWhole(w.xcf - std::floor(double(w.wf) / 3));
    el.yel[1] = toWhole(w.ycf * 0.65);
    el.wel[1] = 1400;
    el.hel[1] = el.wel[1];
    body.setTop(float(el.yel[1] - el.hel[1] / 2.0));
    body.setWidth(float(el.wel[1]));
    body.setHeight(float(el.hel[1]));
    body.setLeft(float(el.xel[1] - el.wel[1] / 2.0));
    body.refresh();
}

// The marking line centred on the body; the signature at the lower right.
void placeLabels(Form1Controls& ui, const WindowMetrics& w, const ElementTable& el)
{
    ui.transistor.setTop(float(w.hf * 0.82));
    ui.transistor.setLeft(float(el.xel[1] - ui.transistor.width() / 2.0));
    ui.oprnold.setTop(float(w.hf * 0.87));
    ui.oprnold.setLeft(float(double(w.wf) - ui.oprnold.width() - 50));
}

// Six tenths of the oval stand above the body's top edge; the body hides the rest.
void drawTopFace(Form1Controls& ui, ElementTable& el)
{
    el.yel[2] = toWhole(ui.shape(1).top());
    el.xel[2] = el.xel[1];
    toolkit::Shape& face = ui.shape.Load(2);
    face.setVisible(true);
    face.setShape(toolkit::ShapeKind::oval);
    el.hel[2] = toWhole(el.hel[1] / 2.0);
    el.wel[2] = el.wel[1];
    face.setWidth(float(el.wel[2]));
    face.setLeft(float(el.xel[2] - el.wel[2] / 2.0));
    face.setHeight(float(el.hel[2]));
    face.setTop(float(el.yel[2] - el.hel[2] * 0.6));
    face.setFillColor(0);
}

// Each lead sits in the middle of a third of the body's width and starts 20 twips above
// the body's bottom edge, behind the body.
void drawLeads(Form1Controls& ui, const marking::ColourSet& colours, ElementTable& el)
{
    for (int k = 3; k <= 5; ++k) {
        toolkit::Shape& lead = ui.shape.Load(k);
        el.hel[k] = toWhole(el.hel[1] * 0.75);
        el.wel[k] = toWhole(el.wel[1] / 8.0);
        el.yel[k] = toWhole(el.hel[k] / 2.0 + (double(ui.shape(1).top()) + el.hel[1]));
        lead.setHeight(float(el.hel[k]));
        const double s = (el.wel[1] - 3.0 * el.wel[k]) / 6;
        lead.setLeft(float((double(ui.shape(1).left()) + s) + std::abs(3 - k) * (el.wel[k] + 2 * s)));
        el.xel[k] = toWhole(el.wel[k] / 2.0 + lead.left());
        lead.setWidth(float(el.wel[k]));
        lead.setTop(float(el.hel[1] / 2.0 + el.yel[1] - 20));
        lead.setVisible(true);
        lead.setFillColor(colours.silver);
    }
}

// Each letter takes the width of its glyph and is centred on its lead; all keep the
// design's top edge.
void drawLeadLetters(Form1Controls& ui, const ElementTable& el)
{
    ui.vyv(0).setCaption(leadLetter(0));
    ui.vyv.Load(1).setVisible(true);
    ui.vyv.Load(2);
    for (int i = 0; i < 3; ++i) {
        toolkit::Label& letter = ui.vyv(i);
        letter.setCaption(leadLetter(i));
        const double w = letter.width();
        letter.setLeft(float(el.xel[3 + i] - w / 2));
        letter.setVisible(true);
    }
}

// The table keeps the rounded width and height, so the half-axes the hit test uses are
// 233.5 and 116.5 rather than the drawn 233.33 and 116.67.
void drawLetterDot(Form1Controls& ui, const marking::ColourSet& colours, ElementTable& el)
{
    toolkit::Shape& dot = ui.shape.Load(6);
    dot.setShape(toolkit::ShapeKind::oval);
    dot.setWidth(float(ui.shape(2).width() / 3.0));
    dot.setHeight(float(dot.width() * 0.5));
    el.xel[6] = el.xel[1];
    el.yel[6] = toWhole(el.yel[2] - el.hel[2] / 4.0);
    el.wel[6] = toWhole(dot.width());
    el.rxd = el.wel[6] / 2.0;
    el.hel[6] = toWhole(dot.height());
    el.ryd = el.hel[6] / 2.0;
    dot.setTop(float(el.yel[6] - dot.height() / 2.0));
    dot.setLeft(float(el.xel[6] - dot.width() / 2.0));
    dot.setVisible(true);
    dot.setFillColor(colours.bordo);
    dot.zOrder();
}

void drawTypeDot(Form1Controls& ui, const marking::ColourSet& colours, ElementTable& el)
{
    toolkit::Shape& dot = ui.shape.Load(7);
    dot.setShape(toolkit::ShapeKind::circle);
    dot.setWidth(400);
    dot.setHeight(dot.width());
    el.xel[7] = el.xel[1];
    el.yel[7] = el.yel[1];
    el.wel[7] = toWhole(dot.width());
    el.rdot[7] = el.wel[7] / 2.0;
    el.hel[7] = toWhole(dot.height());
    el.rdot[7] = el.hel[7] / 2.0;
    dot.setTop(float(el.yel[7] - dot.height() / 2.0));
    dot.setLeft(float(el.xel[7] - dot.width() / 2.0));
    dot.setVisible(true);
    dot.setFillColor(colours.yellow);
    dot.zOrder();
}

// The body cut into four cells of 700 x 700, one dot in the middle of each; the column
// and row selectors give 0 or 2 cells of offset.
void drawFourDotGrid(Form1Controls& ui, const marking::ColourSet& colours, ElementTable& el)
{
    const marking::Colour fills[] = {colours.yellow, colours.pink, colours.white, colours.green};
    for (int k = 8; k <= 11; ++k) {
        toolkit::Shape& dot = ui.shape.Load(k);
        dot.setVisible(false);
        dot.setShape(toolkit::ShapeKind::circle);
        el.rdot[k] = 150;
        dot.setWidth(float(2 * el.rdot[k]));
        dot.setHeight(dot.width());
        const double s = (el.wel[1] - 4 * el.rdot[k]) / 4;
        const int c = 2 * sgn(std::abs(sgn(sgn(k - 10) - sgn(k - 8) + 1)));
        el.xel[k] = toWhole(double(ui.shape(1).left()) + s + el.rdot[k] + c * (s + el.rdot[k]));
        dot.setLeft(float(el.xel[k] - el.rdot[k]));
        const double sv = (el.hel[1] - 4 * el.rdot[k]) / 4;
        const int r = 2 * sgn(1 - sgn(10 - k));
        el.yel[k] = toWhole(double(ui.shape(1).top()) + sv + el.rdot[k] + r * (sv + el.rdot[k]));
        dot.setTop(float(el.yel[k] - el.rdot[k]));
        dot.setFillColor(fills[k - 8]);
        dot.zOrder();
    }
}

}  // namespace

void drawPackage(Form1Controls& ui, const WindowMetrics& window, const marking::ColourSet& colours, ElementTable& el)
{
    drawBody(ui.shape(1), window, el);
    placeLabels(ui, window, el);
    drawTopFace(ui, el);
    drawLeads(ui, colours, el);
    drawLeadLetters(ui, el);
    drawLetterDot(ui, colours, el);
    drawTypeDot(ui, colours, el);
    drawFourDotGrid(ui, colours, el);
}

}  // namespace ormis::window
