#pragma once

#include "program/flashformmodel.h"
#include "program/mainformmodel.h"
#include "program/services.h"
#include "store/liststore.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FileSystem;

// Why an event ran nothing ("cmdask is disabled", "FlashCards is not open"); empty when it ran.
using IgnoredReason = std::optional<QString>;

// The running program: the list store, the models of both windows, the services, and the table
// of event handlers. The real windows and the scripted driver both deliver their events here,
// so every behaviour has one implementation.
class Program {
public:
    explicit Program(Services& services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Services& services;
    ListStore store;
    MainFormModel main;
    FlashFormModel flash;
    // The file system that Load List and the saves use: the disk, unless a test puts in another.
    std::shared_ptr<FileSystem> fileSystem;

    // The main window's load handler; runs once, before any event.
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

private:
    // "cmdask" on the main window, "FlashCards.cmdnext" on the flash card window.
    QString qualifiedName(const ControlModel* control);
    IgnoredReason refusal(const ControlModel* control);

    QHash<const ControlModel*, Handler> clickHandlers_;
    QHash<const ControlModel*, Handler> tickHandlers_;
    bool mainOpen_ = true;
    bool flashOpen_ = false;
    bool ended_ = false;
};

// Each area of the program puts its handlers into the table.
void installMainWindowCommands(Program& program);
void installEnteringCommands(Program& program);
void installEditingCommands(Program& program);
void installTestCommands(Program& program);
void installFileCommands(Program& program);
