#pragma once

class Program;

// The read-only list commands: Display List, Search and the two search column options.

// Shows the whole numbered list in Text1.
void displayList(Program& program);

// Looks for the text of txtsearch in the column Searchwords names and shows every entry that
// holds it as "k.word-definition".
void searchList(Program& program);

// The option buttons optd (first column) and optv (second column): sets Searchwords and clears
// the other button. The click has already selected the clicked one.
void selectSearchColumn(Program& program, bool firstColumn);
