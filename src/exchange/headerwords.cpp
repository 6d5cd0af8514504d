#include "exchange/headerwords.h"

#include <QLocale>
#include <QSet>
#include <QString>

namespace exchange {

namespace {

QSet<QString> buildNames() {
    QSet<QString> names;
    // The words lists and spreadsheets put over their columns, in the languages of their users.
    for (const char16_t* word : {u"word",        u"words",       u"term",        u"terms",
                                 u"definition",  u"definitions", u"meaning",     u"meanings",
                                 u"front",       u"back",        u"question",    u"questions",
                                 u"answer",      u"answers",     u"translation", u"translations",
                                 u"vocabulary",  u"vocab",       u"kanji",       u"pronunciation",
                                 u"side 1",      u"side 2",      u"wort",        u"wörter",
                                 u"begriff",     u"bedeutung",   u"übersetzung", u"vokabel",
                                 u"vokabeln",    u"frage",       u"antwort",     u"mot",
                                 u"mots",        u"terme",       u"sens",        u"signification",
                                 u"traduction",  u"réponse",     u"palabra",     u"término",
                                 u"significado", u"traducción",  u"pregunta",    u"respuesta",
                                 u"parola",      u"significato", u"traduzione",  u"domanda",
                                 u"risposta",    u"palavra",     u"tradução",    u"resposta",
                                 u"woord",       u"betekenis",   u"vertaling",   u"слово",
                                 u"значение",    u"перевод",     u"вопрос",      u"ответ",
                                 u"単語",        u"意味",        u"訳",          u"答え",
                                 u"質問",        u"词",          u"单词",        u"意思",
                                 u"翻译"}) {
        names.insert(QString::fromUtf16(word));
    }
    // Every language in English, and in itself in each of its territories' forms ("Deutsch",
    // "British English", "español de México").
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        if (locale.language() == QLocale::C) {
            continue;
        }
        for (const QString& name :
             {QLocale::languageToString(locale.language()), locale.nativeLanguageName()}) {
            if (!name.isEmpty()) {
                names.insert(name.toCaseFolded());
            }
        }
    }
    return names;
}

}  // namespace

bool isHeaderName(QStringView cell) {
    static const QSet<QString> names = buildNames();
    QString name = cell.trimmed().toString().toCaseFolded();
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    return !name.isEmpty() && names.contains(name.trimmed());
}

}  // namespace exchange
