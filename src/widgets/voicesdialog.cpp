#include "voicesdialog.h"

#include "languagesupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString localeTitle(const QLocale& locale) {
    const QString english = QLocale::languageToString(locale.language());
    const QString territory = QLocale::territoryToString(locale.territory());
    return locale.territory() == QLocale::AnyTerritory
               ? english
               : english + QStringLiteral(" (") + territory + u')';
}

// The locales offered: the engine's, or every language Qt knows while no engine works.
QList<QLocale> offeredLocales(LanguageSupport& language) {
    QList<QLocale> locales = language.speaker().locales();
    if (locales.isEmpty()) {
        for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
            if (value != QLocale::C) {
                locales.append(QLocale(QLocale::Language(value)));
            }
        }
    }
    std::sort(locales.begin(), locales.end(), [](const QLocale& a, const QLocale& b) {
        return localeTitle(a).localeAwareCompare(localeTitle(b)) < 0;
    });
    locales.erase(std::unique(locales.begin(), locales.end()), locales.end());
    return locales;
}

}  // namespace

VoicesDialog::VoicesDialog(LanguageSupport& language, const QStringList& columnNames,
                           QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("voicesDialog"));
    setWindowTitle(QStringLiteral("Voices"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const QList<QLocale> locales = offeredLocales(language);
    for (const QString& name : columnNames) {
        Column column{name, new QComboBox(this), new QComboBox(this)};
        column.languages->setAccessibleName(name + QStringLiteral(" language"));
        column.voices->setAccessibleName(name + QStringLiteral(" voice"));
        for (const QLocale& locale : locales) {
            column.languages->addItem(localeTitle(locale), locale.name());
        }
        if (const std::optional<QLocale> known = language.localeOf(name)) {
            int index = column.languages->findData(known->name());
            if (index < 0) {
                // The engine's locale of the same language, "fr_FR" for "fr".
                for (int k = 0; k < locales.size() && index < 0; ++k) {
                    index = locales[k].language() == known->language() ? k : -1;
                }
            }
            column.languages->setCurrentIndex(std::max(index, 0));
        }
        auto* sample = new QPushButton(QStringLiteral("Hear a Sample"), this);
        sample->setAccessibleName(QStringLiteral("Hear a sample of ") + name);
        sample->setEnabled(language.canHear());
        sample->setToolTip(language.hearToolTip());
        auto* row = new QHBoxLayout;
        row->addWidget(column.languages, 1);
        row->addWidget(column.voices, 1);
        row->addWidget(sample);
        auto* label = new QLabel(name, this);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(column.languages);
        form->addRow(label, row);
        columns_.append(column);
        fillVoices(column);
        connect(column.languages, &QComboBox::currentIndexChanged, this,
                [this, column] { fillVoices(column); });
        connect(sample, &QPushButton::clicked, this, [this, column] {
            // The language's own name, in its voice: "français", "čeština", "русский".
            const QLocale locale = chosenLocale(column);
            language_.speaker().say(locale.nativeLanguageName(), locale,
                                    column.voices->currentData().toString());
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        keepChoices();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(this, &QDialog::finished, &language_.speaker(), &Speaker::stop);
}

QLocale VoicesDialog::chosenLocale(const Column& column) const {
    return QLocale(column.languages->currentData().toString());
}

void VoicesDialog::fillVoices(const Column& column) {
    column.voices->clear();
    column.voices->addItem(QStringLiteral("Default voice"), QString());
    const QString chosen = language_.voiceOf(column.name);
    for (const QString& voice : language_.speaker().voices(chosenLocale(column))) {
        column.voices->addItem(voice, voice);
        if (voice == chosen) {
            column.voices->setCurrentIndex(column.voices->count() - 1);
        }
    }
}

void VoicesDialog::keepChoices() {
    for (const Column& column : columns_) {
        language_.choose(column.name, chosenLocale(column),
                         column.voices->currentData().toString());
    }
}
