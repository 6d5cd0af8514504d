#include "timerbinding.h"

#include "program/program.h"

#include <algorithm>

TimerBinding::TimerBinding(Program& program, ControlModel* timer, int shortestTick, QObject* parent)
    : QObject(parent), program_(program), model_(timer), shortestTick_(shortestTick) {
    timer_.setObjectName(timer->name());
    timer_.setTimerType(Qt::PreciseTimer);
    connect(model_, &ControlModel::changed, this, [this](ControlProperty property) {
        if (property == ControlProperty::Enabled || property == ControlProperty::Interval) {
            update();
        }
    });
    connect(&timer_, &QTimer::timeout, this, [this] { program_.tick(model_); });
    update();
}

void TimerBinding::update() {
    if (model_->enabled() && model_->interval() > 0) {
        timer_.start(std::max(model_->interval(), shortestTick_));
    } else {
        timer_.stop();
    }
}
