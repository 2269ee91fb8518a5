// The window toolkit the program is written against, over Qt Widgets.
//
// Every control keeps its place and size in twips as single-precision floats and reads
// them back exactly as set (left(), setLeft(), ...); the Qt widget is placed from them at
// 15 twips to the logical pixel. Two layers:
//   - Shape and Label have no widget: the Form paints them on its surface, back to front
//     in Form::graphics(). A press over a shape or the bare surface reaches the handler
//     given to Form::setMouseDownHandler (button, shift, X, Y in twips); a label keeps a
//     press over it.
//   - TextBox, CommandButton and PictureBox are child widgets, always above the surface,
//     and take their own presses.
// zOrder() brings a control to the front of its layer; refresh() repaints it now.
// ControlArray<T> holds a family such as cv(i): Load(i) copies the design's element,
// hidden and behind the controls of its layer that already exist, and setClickHandler
// gives every element one handler called with the element's index:
//
//     ControlArray<PictureBox> cv(0, std::make_unique<PictureBox>(form, 0));
//     cv.setClickHandler([&](int i) { cv_Click(i); });
//     PictureBox& swatch = cv.Load(1);   // hidden, click reports 1
//     swatch.setBackColor(colour);
//     swatch.setToolTipText(QStringLiteral("бордовый"));
//     swatch.setVisible(true);
//     swatch.zOrder();
//
// A Label's Change handler runs inside setCaption, and only when the caption becomes a
// different text; a TextBox's Change likewise inside setText.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"
