#include "commands/commands.h"

#include "disk/filesystem.h"
#include "exchange/exchangecommands.h"
#include "files/filecommands.h"
#include "flash/flashcommands.h"
#include "list/listcommands.h"
#include "quiz/quizcommands.h"
#include "recovery/recoveryfolder.h"
#include "recovery/recoverykeeper.h"

void installCommands(Program& program, std::shared_ptr<FileSystem> fileSystem) {
    installListCommands(program);
    installQuizCommands(program);
    installFileCommands(program, fileSystem);
    installFlashCommands(program);
    installExchangeCommands(program, std::move(fileSystem));
}

void installCommands(Program& program) {
    installCommands(program, std::make_shared<DiskFileSystem>());
}

RecoveryCopies::RecoveryCopies(Program& program)
    : keeper_(std::make_unique<RecoveryKeeper>(program)) {}

RecoveryCopies::~RecoveryCopies() = default;

void RecoveryCopies::start() {
    keeper_->start(recoveryFolder());
    keeper_->offerLeftCopies();
}
