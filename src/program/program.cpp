#include "program/program.h"

Program::Program(Services& services) : services(services) {}

void Program::startUp() {
    if (startUpHandler_) {
        startUpHandler_();
    }
}

FormModel& Program::formOf(const ControlModel* control) {
    return control->parent() == &flash ? static_cast<FormModel&>(flash)
                                       : static_cast<FormModel&>(main);
}

bool Program::isOpen(const FormModel& form) const {
    return &form == &flash ? flashOpen_ : mainOpen_;
}

QString Program::qualifiedName(const ControlModel* control) {
    const FormModel& form = formOf(control);
    return &form == &main ? control->name() : form.name() + u'.' + control->name();
}

IgnoredReason Program::refusal(const ControlModel* control) {
    FormModel& form = formOf(control);
    if (!isOpen(form)) {
        return form.name() + QStringLiteral(" is not open");
    }
    if (const ControlModel* menu = form.menuOf(control); menu && !menu->enabled()) {
        return qualifiedName(menu) + QStringLiteral(" is disabled");
    }
    if (!control->enabled()) {
        return qualifiedName(control) + QStringLiteral(" is disabled");
    }
    return std::nullopt;
}

IgnoredReason Program::click(ControlModel* control) {
    if (IgnoredReason reason = refusal(control)) {
        return reason;
    }
    if (control->kind() == ControlKind::CommandButton ||
        control->kind() == ControlKind::OptionButton) {
        formOf(control).setFocus(control);
    }
    if (control->kind() == ControlKind::OptionButton) {
        control->setValue(true);
    }
    if (auto handler = clickHandlers_.find(control); handler != clickHandlers_.end()) {
        // A copy: the handler table must not change under a running handler.
        Handler run = handler.value();
        run();
    }
    return std::nullopt;
}

IgnoredReason Program::tick(ControlModel* timer) {
    if (IgnoredReason reason = refusal(timer)) {
        return reason;
    }
    if (auto handler = tickHandlers_.find(timer); handler != tickHandlers_.end()) {
        Handler run = handler.value();
        run();
    }
    return std::nullopt;
}

IgnoredReason Program::type(ControlModel* textBox, const QString& text) {
    if (IgnoredReason reason = refusal(textBox)) {
        return reason;
    }
    textBox->setText(text);
    return std::nullopt;
}

void Program::close(FormModel& form) {
    if (&form == &flash) {
        flashOpen_ = false;
    } else {
        mainOpen_ = false;
    }
    if (!mainOpen_ && !flashOpen_) {
        ended_ = true;
    }
}

void Program::end() {
    mainOpen_ = false;
    flashOpen_ = false;
    ended_ = true;
    services.endProgram();
}

void Program::onClick(ControlModel* control, Handler handler) {
    clickHandlers_.emplace(control, std::move(handler));
}

void Program::onTick(ControlModel* timer, Handler handler) {
    tickHandlers_.emplace(timer, std::move(handler));
}
