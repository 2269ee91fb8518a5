#include "toolkit/control.h"

#include "toolkit/form.h"

namespace ormis::toolkit {

Control::Control(Form& form, int index) : form_(&form), index_(index) { form.addControl(this); }

Control::~Control() { form_->removeControl(this); }

void Control::setLeft(float v)
{
    left_ = v;
    geometryChanged();
}

void Control::setTop(float v)
{
    top_ = v;
    geometryChanged();
}

void Control::setWidth(float v)
{
    width_ = v;
    geometryChanged();
}

void Control::setHeight(float v)
{
    height_ = v;
    geometryChanged();
}

void Control::move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    geometryChanged();
}

// Closing every other palette at each press hides dozens of hidden controls: a setting that
// changes nothing does nothing.
void Control::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    visibilityChanged();
}

void Control::copyGeometry(const Control& from)
{
    left_ = from.left_;
    top_ = from.top_;
    width_ = from.width_;
    height_ = from.height_;
}

}  // namespace ormis::toolkit
