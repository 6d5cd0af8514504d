#pragma once

#include <QObject>
#include <QTimer>

class ControlModel;
class Program;

// Runs a timer of a window model on a precise QTimer: while the model's timer is enabled with
// an interval above 0 the QTimer runs, and each timeout is delivered as the timer's tick.
// Enabling it or changing its interval starts the count afresh. Precise, because the flash
// cards' sides must change F and S apart, not up to 5 % off as a coarse timer allows.
class TimerBinding : public QObject {
    Q_OBJECT
public:
    // The celebration's timers: a 1 ms timer would race through the fireworks' 225 steps in a
    // blink where the toolkit fires timers that fast; a tick at about the display's pace keeps
    // the flight visible for a few seconds. The model keeps the interval it was given.
    static constexpr int kCelebrationShortestTick = 15;

    // The QTimer runs at the model's interval, or at shortestTick when that is longer.
    TimerBinding(Program& program, ControlModel* timer, int shortestTick,
                 QObject* parent = nullptr);

    const QTimer& timer() const { return timer_; }

private:
    void update();

    Program& program_;
    ControlModel* model_;
    int shortestTick_;
    QTimer timer_;
};
