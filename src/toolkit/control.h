// What every control has: a place and size in twips, kept as set, and visibility.
#pragma once

namespace ormis::toolkit {

class Form;

// Controls created at design time go in front of their layer in the order they are made;
// controls made by Load go behind every control of their layer that already exists.
enum class LayerPlacement { front, back };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Single precision, read back exactly as set.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top, float width, float height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // Element index within its control array; -1 for a control of its own.
    int index() const { return index_; }

    // Position in the design's tab order, from 0; -1 where the design gives none.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int tabIndex) { tabIndex_ = tabIndex; }

    // To the front of its layer.
    virtual void zOrder() = 0;
    // Repaint now.
    virtual void refresh() = 0;

    Form& form() const { return *form_; }

    // The window's client area changed size: a control whose text must stay inside the
    // window fits it again.
    virtual void roomChanged() {}

protected:
    Control(Form& form, int index);
    // Copies the place and size of another control (Load).
    void copyGeometry(const Control& from);
    // A copy made by Load is hidden from the start, without a change to raise.
    void beginHidden() { visible_ = false; }

    virtual void geometryChanged() = 0;
    virtual void visibilityChanged() = 0;

private:
    Form* form_;
    int index_;
    int tabIndex_ = -1;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visible_ = true;
};

}  // namespace ormis::toolkit
