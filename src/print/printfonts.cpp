#include "print/printfonts.h"

#include <QStringList>

namespace print {

namespace {

// DejaVu draws Latin, Greek, Cyrillic, Armenian, Georgian, Hebrew and Arabic (its sans); the
// Noto CJK faces draw Chinese, Japanese and Korean, which DejaVu lacks. Naming them after
// DejaVu makes the choice the same on every machine; any script neither holds is left to
// fontconfig's fallback.
QFont pageFont(const QStringList& families, double points) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferOutline);
    // Kerning and hinting tuned for a screen would move the glyphs of a page from print to
    // preview.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont serifFont(double points) {
    return pageFont({QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC"),
                     QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")},
                    points);
}

QFont sansFont(double points, bool bold) {
    QFont font =
        pageFont({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")}, points);
    font.setBold(bold);
    return font;
}

}  // namespace print
