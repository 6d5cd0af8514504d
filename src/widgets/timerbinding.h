#pragma once

#include <QObject>
#include <QTimer>

class ControlModel;
class Program;

// Runs a timer of a window model on a QTimer: while the model's timer is enabled with an
// interval above 0 the QTimer runs, and each timeout is delivered as the timer's tick. Enabling
// it or changing its interval starts the count afresh.
class TimerBinding : public QObject {
    Q_OBJECT
public:
    // A 1 ms timer would race through the fireworks' 225 steps in a blink where the toolkit fires
    // timers that fast; a tick at about the display's pace keeps the flight visible for a few
    // seconds. The model keeps the interval it was given.
    static constexpr int kShortestTick = 15;

    TimerBinding(Program& program, ControlModel* timer, QObject* parent = nullptr);

    const QTimer& timer() const { return timer_; }

private:
    void update();

    Program& program_;
    ControlModel* model_;
    QTimer timer_;
};
