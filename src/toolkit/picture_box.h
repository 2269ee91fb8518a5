// A coloured panel with a tooltip and a free-text tag. A click reports the control's
// index in its array, so one handler serves every element.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/windowed_control.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ormis::toolkit {

class PictureBoxWidget;

class PictureBox : public WindowedControl {
public:
    explicit PictureBox(Form& form, int index = -1, LayerPlacement placement = LayerPlacement::front);

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour) { foreColor_ = colour; }
    QString toolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    using ClickHandler = std::function<void(int index)>;
    void setClickHandler(ClickHandler handler) { click_ = std::move(handler); }
    // What a left click on the box does.
    void click();
    bool clickable() const { return bool(click_); }

    // KeyDown: the element's index, the key code (key_codes.h) and the shift state.
    using KeyDownHandler = std::function<void(int index, int keyCode, int shift)>;
    void setKeyDownHandler(KeyDownHandler handler) { keyDown_ = std::move(handler); }
    // Raises KeyDown for a key the program answers; false when nobody takes the key.
    bool keyDown(int keyCode, int shift);

    // For screen readers the box lies inside pane, as a palette's swatches lie in its panel:
    // the pane is its parent and lists it among its children, and entering the pane from
    // outside, a reader says the pane's name.
    void setAccessibleGroup(PictureBox& pane);
    // Inside pane for the eye as well (placeInside) and for screen readers (setAccessibleGroup).
    // Both leave the pointer to the form's surface (Form::leavePointerToSurface), so the pane
    // hides with no query of the pointer to the window system.
    void placeInside(PictureBox& pane);
    PictureBox* accessibleGroup() const { return group_; }
    const std::vector<PictureBox*>& accessibleMembers() const { return members_; }

    // A new element of this box's array: same colours, tooltip, tag, click handler, place
    // and size; hidden, behind the other windowed controls.
    std::unique_ptr<PictureBox> loadCopy(int index) const;

    void refresh() override;
    void zOrder() override;

protected:
    void visibilityChanged() override;
    void geometryChanged() override;

private:
    // The widget that paints the box: its own, or its container's for a box inside another.
    PictureBoxWidget* painter() const;
    QRect paintedRect() const;
    void update();

    Colour backColor_ = systemColour(SystemColour::buttonFace);
    Colour foreColor_ = 0;
    QString toolTip_;
    QString tag_;
    ClickHandler click_;
    KeyDownHandler keyDown_;
    PictureBox* group_ = nullptr;
    std::vector<PictureBox*> members_;
};

}  // namespace ormis::toolkit
