#pragma once

// Reading delimited text (CSV, TSV and their relatives) into an imported table: the prelude, the
// separator, the quotes, the columns and the header row, as the choices fix them or as the file
// shows them.

#include "exchange/importing.h"
#include "exchange/textdecoding.h"

namespace exchange {

ImportedTable readDelimited(const DecodedText& decoded, const ImportChoices& choices);

}  // namespace exchange
