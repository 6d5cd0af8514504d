#pragma once

#include "program/flashformmodel.h"
#include "program/mainformmodel.h"
#include "program/services.h"
#include "store/liststore.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// Why an event ran nothing ("cmdask is disabled", "FlashCards is not open"); empty when it ran.
using IgnoredReason = std::optional<QString>;

// The running program: the list store, the models of both windows, the services, and the table
// of event handlers. The real windows and the scripted driver both deliver their events here,
// so every behaviour has one implementation. The handlers are not its own: each subsystem puts
// its handlers into the table (installCommands), so that this seam depends on none of them.
class Program {
public:
    explicit Program(Services& services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Services& services;
    ListStore store;
    MainFormModel main;
    FlashFormModel flash;

    // Runs the main window's load handler; once, before any event.
    void startUp();

    // Events. Each runs its handler to the end, through all its modal boxes.
    // A click first gives a command or option button the focus and selects an option button.
    IgnoredReason click(ControlModel* control);
    IgnoredReason tick(ControlModel* timer);
    // The user replaces the text of a text box.
    IgnoredReason type(ControlModel* textBox, const QString& text);
    // A window closed by its title bar.
    void close(FormModel& form);
    // Ends the program at once (Exit): no handler runs, every window goes.
    void end();

    bool isOpen(const FormModel& form) const;
    bool ended() const { return ended_; }

    // The window a control belongs to.
    FormModel& formOf(const ControlModel* control);

    using Handler = std::function<void()>;
    void onClick(ControlModel* control, Handler handler);
    void onTick(ControlModel* timer, Handler handler);
    void onStartUp(Handler handler) { startUpHandler_ = std::move(handler); }

private:
    // "cmdask" on the main window, "FlashCards.cmdnext" on the flash card window.
    QString qualifiedName(const ControlModel* control);
    IgnoredReason refusal(const ControlModel* control);

    QHash<const ControlModel*, Handler> clickHandlers_;
    QHash<const ControlModel*, Handler> tickHandlers_;
    Handler startUpHandler_;
    bool mainOpen_ = true;
    bool flashOpen_ = false;
    bool ended_ = false;
};
