#include "FeldHinweise.h"

#include "DataSet.h"
#include "M_Tabelle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {
const char *const kDatensatz = "suiteDatensatz";
const char *const kFeld = "suiteDatenfeld";
} // namespace

void DatenfeldZuordnen(QWidget *steuerung, engine::DataSet *datensatz, const QString &feld)
{
    if (!steuerung)
        return;
    steuerung->setProperty(kDatensatz, QVariant::fromValue(static_cast<void *>(datensatz)));
    steuerung->setProperty(kFeld, feld);
}

engine::DataSet *DatensatzVon(const QWidget *steuerung)
{
    return steuerung ? static_cast<engine::DataSet *>(steuerung->property(kDatensatz).value<void *>()) : nullptr;
}

QString DatenfeldVon(const QWidget *steuerung)
{
    return steuerung ? steuerung->property(kFeld).toString() : QString();
}

int FeldHinweise(QWidget *form)
{
    int anzahl = 0;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const bool art = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
        // A combo box's own line edit is no control of its own.
        if (!art || qobject_cast<QComboBox *>(w->parentWidget()) || w->property("tag").toInt() == kEigenerHinweisTag)
            continue;
        engine::DataSet *ds = DatensatzVon(w);
        const QString feld = DatenfeldVon(w);
        if (!ds || !ds->isActive() || !ds->hasField(feld))
            continue;
        const engine::FieldDef def = ds->fieldDef(feld);
        // The hint's long part (after "|") is empty: nothing for the status bar.
        w->setToolTip(FeldHinweis(def.name, def.size).section(QLatin1Char('|'), 0, 0));
        if (auto *zeile = qobject_cast<QLineEdit *>(w); zeile && def.type == engine::FieldType::Text && def.size > 0)
            zeile->setMaxLength(def.size);
        ++anzahl;
    }
    return anzahl;
}
