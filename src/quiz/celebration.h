#pragma once

class Program;

// The fireworks after a perfect test over a whole list of more than ten entries: Timer1 flies
// picfireworks up and to the left, Timer2 then shows the three bursts and the good outcome.
// Tstop counts the steps of both phases.

// Shows the rocket and starts its flight.
void startCelebration(Program& program);

// Puts the two timers' tick handlers into the event table.
void installCelebration(Program& program);
