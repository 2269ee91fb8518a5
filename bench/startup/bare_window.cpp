// The reference for the start-up benchmark: a bare Qt Widgets window of the size given,
// with nothing on it, shown as the tool shows its own; with TEXT, one line of it in a label,
// for what a window that draws text at all costs.
//   bare_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 500;
    const int height = argc > 2 ? std::atoi(argv[2]) : 300;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(width, height);
    if (argc > 3)
        (new QLabel(QString::fromLocal8Bit(argv[3]), &window))->move(10, 10);
    window.show();
    return app.exec();
}
