// The reference for the start-up benchmark: a bare Qt Widgets window of the size given,
// with nothing on it, shown as the tool shows its own; with TEXT, one line of it in a label,
// for what a window that draws text at all costs; with --design-faces as well, that line once
// in each face and size the tool's first frame draws (found as the tool finds them), for what
// a window drawing text in those fonts cannot do without.
//   bare_window WIDTH HEIGHT [TEXT [--design-faces]]
#include "toolkit/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

struct Face {
    const QString& family;
    double points;
    bool bold;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 500;
    const int height = argc > 2 ? std::atoi(argv[2]) : 300;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(width, height);
    if (argc > 3) {
        const QString text = QString::fromLocal8Bit(argv[3]);
        if (argc > 4 && std::strcmp(argv[4], "--design-faces") == 0) {
            ormis::toolkit::installFontSubstitutes();
            // The window's own font, the buttons' and the lead letters', the signature's.
            const Face faces[] = {{ormis::toolkit::kTimesNewRoman, 9.75, true},
                                  {ormis::toolkit::kMsSansSerif, 9.75, true},
                                  {ormis::toolkit::kMsSansSerif, 8.25, true},
                                  {ormis::toolkit::kTimesNewRoman, 8.25, false}};
            int top = 10;
            for (const Face& face : faces) {
                auto* line = new QLabel(text, &window);
                line->setFont(ormis::toolkit::designFont(face.family, face.points, face.bold));
                line->move(10, top);
                top += 24;
            }
        } else {
            (new QLabel(text, &window))->move(10, 10);
        }
    }
    window.show();
    return app.exec();
}
