#include "window/package_drawing.h"

#include "marking/swatch_table.h"

#include "window/form1_controls.h"

namespace ormis::window {
namespace {

void drawBody(toolkit::Shape& body, const ElementTable& el)
{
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
void drawTopFace(Form1Controls& ui, const ElementTable& el)
{
    toolkit::Shape& face = ui.shape.Load(2);
    face.setVisible(true);
    face.setShape(toolkit::ShapeKind::oval);
    face.setWidth(float(el.wel[2]));
    face.setLeft(float(el.xel[2] - el.wel[2] / 2.0));
    face.setHeight(float(el.hel[2]));
    face.setTop(float(el.yel[2] - el.hel[2] * 0.6));
    face.setFillColor(0);
}

// Each lead starts 20 twips above the body's bottom edge, behind the body.
void drawLeads(Form1Controls& ui, const marking::ColourSet& colours, const ElementTable& el)
{
    for (int k = 3; k <= 5; ++k) {
        toolkit::Shape& lead = ui.shape.Load(k);
        lead.setHeight(float(el.hel[k]));
        lead.setLeft(leadLeft(el, k));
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

// Drawn a third of the top face wide; the table holds that width rounded.
void drawLetterDot(Form1Controls& ui, const marking::ColourSet& colours, const ElementTable& el)
{
    toolkit::Shape& dot = ui.shape.Load(6);
    dot.setShape(toolkit::ShapeKind::oval);
    dot.setWidth(float(ui.shape(2).width() / 3.0));
    dot.setHeight(float(dot.width() * 0.5));
    dot.setTop(float(el.yel[6] - dot.height() / 2.0));
    dot.setLeft(float(el.xel[6] - dot.width() / 2.0));
    dot.setVisible(true);
    dot.setFillColor(colours.bordo);
    dot.zOrder();
}

void drawTypeDot(Form1Controls& ui, const marking::ColourSet& colours, const ElementTable& el)
{
    toolkit::Shape& dot = ui.shape.Load(7);
    dot.setShape(toolkit::ShapeKind::circle);
    dot.setWidth(float(el.wel[7]));
    dot.setHeight(float(el.hel[7]));
    dot.setTop(float(el.yel[7] - dot.height() / 2.0));
    dot.setLeft(float(el.xel[7] - dot.width() / 2.0));
    dot.setVisible(true);
    dot.setFillColor(colours.yellow);
    dot.zOrder();
}

void drawFourDotGrid(Form1Controls& ui, const marking::ColourSet& colours, const ElementTable& el)
{
    for (const marking::Palette& palette : marking::kPalettes) {
        if (palette.scheme != 4)
            continue;
        // Drawn in the colours of the palettes' start swatches: yellow, pink, white, green.
        const int k = palette.dot;
        toolkit::Shape& dot = ui.shape.Load(k);
        dot.setVisible(false);
        dot.setShape(toolkit::ShapeKind::circle);
        dot.setWidth(float(2 * el.rdot[k]));
        dot.setHeight(dot.width());
        dot.setLeft(float(el.xel[k] - el.rdot[k]));
        dot.setTop(float(el.yel[k] - el.rdot[k]));
        dot.setFillColor(marking::colour(palette.startSwatch, colours));
        dot.zOrder();
    }
}

}  // namespace

void drawPackage(Form1Controls& ui, const WindowMetrics& window, const marking::ColourSet& colours, ElementTable& el)
{
    el = packageElements(window);
    drawBody(ui.shape(1), el);
    placeLabels(ui, window, el);
    drawTopFace(ui, el);
    drawLeads(ui, colours, el);
    drawLeadLetters(ui, el);
    drawLetterDot(ui, colours, el);
    drawTypeDot(ui, colours, el);
    drawFourDotGrid(ui, colours, el);
}

}  // namespace ormis::window
