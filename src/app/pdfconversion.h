#pragma once

// `quillory --convert LIST OUTPUT.pdf --layout list|exam|cards [--page-size A4|Letter]
// [--reverse] [--shuffle SEED]`: the list's printed pages as a PDF, without a display.

#include "commandline.h"

ConvertExtension pdfConversion();
