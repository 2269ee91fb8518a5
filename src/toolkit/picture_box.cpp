#include "toolkit/picture_box.h"

#include "toolkit/form.h"
#include "toolkit/picture_box_widget_p.h"

namespace ormis::toolkit {

PictureBox::PictureBox(Form& form, int index, LayerPlacement placement)
    : WindowedControl(form, index, new PictureBoxWidget(*this), placement)
{}

void PictureBox::setBackColor(Colour colour)
{
    backColor_ = colour;
    update();
}

PictureBoxWidget* PictureBox::painter() const
{
    auto* own = static_cast<PictureBoxWidget*>(widget());
    if (!own || !own->paintedByContainer())
        return own;
    return static_cast<PictureBoxWidget*>(own->parentWidget());
}

// Where the box lies in the widget that paints it.
QRect PictureBox::paintedRect() const
{
    QWidget* own = widget();
    return own->parentWidget() == painter() ? own->geometry() : own->rect();
}

void PictureBox::update()
{
    // Nothing of a box inside a hidden container is on the screen.
    if (const WindowedControl* pane = container(); pane && pane->widget() && !pane->widget()->isVisible())
        return;
    if (PictureBoxWidget* by = painter())
        by->update(paintedRect());
}

void PictureBox::refresh()
{
    if (PictureBoxWidget* by = painter())
        by->repaint(paintedRect());
}

// Qt updates a widget's new place through the widget itself, which a box painted by its
// container leaves alone.
void PictureBox::geometryChanged()
{
    const QRect before = widget() ? paintedRect() : QRect();
    WindowedControl::geometryChanged();
    if (widget() && painter() != widget())
        painter()->update(before | paintedRect());
}

void PictureBox::setToolTipText(const QString& text)
{
    toolTip_ = text;
    widget()->setToolTip(text);
}

void PictureBox::click()
{
    if (click_)
        click_(index());
}

bool PictureBox::keyDown(int keyCode, int shift)
{
    if (keyCode == 0 || !keyDown_)
        return false;
    keyDown_(index(), keyCode, shift);
    return true;
}

std::unique_ptr<PictureBox> PictureBox::loadCopy(int index) const
{
    auto copy = std::make_unique<PictureBox>(form(), index, LayerPlacement::back);
    copy->setVisible(false);
    copy->copyGeometry(*this);
    copy->geometryChanged();
    copy->setBackColor(backColor_);
    copy->foreColor_ = foreColor_;
    copy->setToolTipText(toolTip_);
    copy->tag_ = tag_;
    copy->click_ = click_;
    copy->keyDown_ = keyDown_;
    return copy;
}

void PictureBox::placeInside(PictureBox& pane)
{
    WindowedControl::placeInside(pane);
    // The pane paints it (PictureBoxWidget::paintWithContents): Qt need not send the box paint
    // events, nor take it as a widget to repaint when it is shown.
    widget()->setUpdatesEnabled(false);
    setAccessibleGroup(pane);
    form().leavePointerToSurface(*this);
    form().leavePointerToSurface(pane);
}

void PictureBox::zOrder()
{
    WindowedControl::zOrder();
    if (container())
        update();
}

// A box inside a hidden container comes and goes with it, unseen.
void PictureBox::visibilityChanged()
{
    WindowedControl::visibilityChanged();
    if (container())
        update();
    if (!container() || (container()->widget() && container()->widget()->isVisible()))
        form().boxesChanged();
}

void PictureBox::setAccessibleGroup(PictureBox& pane)
{
    if (group_ == &pane)
        return;
    if (group_)
        std::erase(group_->members_, this);
    group_ = &pane;
    pane.members_.push_back(this);
}

}  // namespace ormis::toolkit
