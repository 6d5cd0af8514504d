#include "commands/commands.h"

#include "files/filecommands.h"
#include "flash/flashcommands.h"
#include "list/listcommands.h"
#include "quiz/quizcommands.h"

void installCommands(Program& program) {
    installListCommands(program);
    installQuizCommands(program);
    installFileCommands(program);
    installFlashCommands(program);
}
