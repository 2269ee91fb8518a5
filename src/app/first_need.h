// Work kept out of the way of the window's first frame. Once due, it runs at the first of: a
// call of run() (after that frame, or by code that needs the work done), or a key or a mouse
// press anywhere in the window, which may need it before the frame is out.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ormis::app {

class FirstNeed final : public QObject {
public:
    explicit FirstNeed(std::function<void()> work) : work_(std::move(work)) {}

    // From now on the work is due; input to window runs it before the input is handled.
    void arm(QWidget& window);
    // Runs the work once it is due, the first time only.
    void run();
    bool done() const { return done_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> work_;
    QPointer<QWidget> window_;
    bool armed_ = false;
    bool done_ = false;
};

}  // namespace ormis::app
