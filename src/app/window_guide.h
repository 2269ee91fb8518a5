// What the window tells a first-time user of itself: a pointing hand over what can be pressed
// (the dots of the scheme shown, the swatches), tooltips on the dots and the scheme button
// that say what they do, each swatch's tooltip with the colour's meaning there ("белый —
// КТ503"), F1 for the help window and its About, the keys in the window's description for a
// screen reader, the scheme a press on the button switched to, and Enter on the scheme button
// as Space.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QPushButton;
class QWidget;
QT_END_NAMESPACE

namespace ormis::toolkit {
class AnnouncementLabel;
class Form;
}
namespace ormis::window {
class HelpWindow;
}

namespace ormis::app {

class Form1;

class WindowGuide final : public QObject {
public:
    explicit WindowGuide(Form1& form);
    ~WindowGuide() override;
    WindowGuide(const WindowGuide&) = delete;
    WindowGuide& operator=(const WindowGuide&) = delete;

    // The tips of the dots and the scheme button, after any change of the marking or scheme.
    void refreshTips();
    // Dot k's tip alone, after its palette's choice changed: a choice changes no other tip.
    void refreshDotTip(int k);
    // Once the palettes are made: the swatches' tips and pointer.
    void dressSwatches();

    void showHelp();
    void showAbout();
    // Made when first opened.
    window::HelpWindow* helpWindow() const { return help_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    window::HelpWindow& help();
    // Whether the pointer at (x, y) twips lies in a dot shown.
    bool overDot(double x, double y) const;

    Form1& form_;
    toolkit::Form* surface_;
    QPushButton* scheme_;
    toolkit::AnnouncementLabel* schemeNews_;
    std::unique_ptr<window::HelpWindow> help_;
};

// A dot's tooltip: "Тип: белый — КТ503. Нажмите, чтобы выбрать цвет."
QString dotTip(const Form1& form, int k);
// A swatch's tooltip: "белый — КТ503", "салатовый — май".
QString swatchTip(int i);
// What a screen reader hears after a swatch's colour: its meaning in words a reader neither
// drops nor mistakes for a syllable, and its place in the palette: "КТ503, 8 из 11",
// "группа бэ, 2 из 11", "май, 5 из 12".
QString swatchDescription(int i);
// The scheme button's tooltip, for the scheme shown.
QString schemeTip(int sn);
// The keys, for the window's description.
QString keysHint();

}  // namespace ormis::app
