// Palettes a mouse user can leave as easily as a keyboard user: Esc closes the open palette
// wherever the focus is, and a press anywhere in the window but on that palette (its dot
// again, the body, a label, a line, empty surface) closes it without a choice. A press on
// another dot still opens that dot's palette, as the hit test has it.
#pragma once

#include <QObject>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace ormis::app {

class Form1;

class ForgivingPalettes final : public QObject {
public:
    // Watches the application's input for form's window.
    explicit ForgivingPalettes(Form1& form);
    ~ForgivingPalettes() override;
    ForgivingPalettes(const ForgivingPalettes&) = delete;
    ForgivingPalettes& operator=(const ForgivingPalettes&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inPalette(const QWidget* widget, int p) const;
    // Palette p closes; a focus inside it goes back to its dot first.
    void dismiss(int p);

    Form1& form_;
    // A press handed on by the filter itself.
    bool delivering_ = false;
};

}  // namespace ormis::app
