#include "store/liststore.h"

void ListStore::resetNames() {
    Defname = kDefaultDefname;
    Vocname = kDefaultVocname;
    Defquestion = kDefaultDefquestion;
    Vocquestion = kDefaultVocquestion;
}
