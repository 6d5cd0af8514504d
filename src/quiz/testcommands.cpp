#include "quiz/testruns.h"
#include "quiz/celebration.h"
#include "program/program.h"

void installTestCommands(Program& program) {
    MainFormModel& main = program.main;
    const auto on = [&program](ControlModel* command, void (*run)(Program&, Direction),
                               Direction direction) {
        program.onClick(command, [&program, run, direction] { run(program, direction); });
    };
    on(main.cmdask, runOrderTest, Direction::Definitions);
    on(main.cmdask2, runOrderTest, Direction::Vocabulary);
    on(main.cmdrand, runRandomTest, Direction::Definitions);
    on(main.cmdrand2, runRandomTest, Direction::Vocabulary);
    on(main.cmdincorrectd, runMissedTest, Direction::Definitions);
    on(main.cmdincorrectv, runMissedTest, Direction::Vocabulary);
    program.onClick(main.cmdidisplay, [&program] { displayMissed(program); });
    installCelebration(program);
}
