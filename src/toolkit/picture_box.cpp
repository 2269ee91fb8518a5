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
    widget()->update();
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
    setAccessibleGroup(pane);
    form().leavePointerToSurface(*this);
    form().leavePointerToSurface(pane);
}

// A box inside a hidden container comes and goes with it, unseen.
void PictureBox::visibilityChanged()
{
    WindowedControl::visibilityChanged();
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
