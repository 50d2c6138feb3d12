#include "FeldBindung.h"

#include "DM1.h"
#include "DataSet.h"
#include "FeldHinweise.h"
#include "VerknuepfungsAuswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using engine::DataSet;

FeldBindung::FeldBindung(TDM &dm, DataSet *datensatz, const QString &feld, QWidget *widget, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_ds(datensatz)
    , m_feld(feld)
    , m_widget(widget)
{
    m_beobachter = m_ds->addListener([this](DataSet &, DataSet::Change) {
        if (!m_schreibt)
            anzeigen();
    });
    DatenfeldZuordnen(widget, m_ds, m_feld);
    widget->installEventFilter(this);
    if (auto *zeile = qobject_cast<QLineEdit *>(widget)) {
        connect(zeile, &QLineEdit::textEdited, this, &FeldBindung::textGeaendert);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
            if (!m_zeigt)
                textGeaendert(memo->toPlainText());
        });
    } else if (auto *haken = qobject_cast<QCheckBox *>(widget)) {
        connect(haken, &QCheckBox::clicked, this, [this](bool an) { wertUebernehmen(an); });
    } else if (auto *auswahl = qobject_cast<QComboBox *>(widget)) {
        connect(auswahl, &QComboBox::activated, this, [this, auswahl](int index) {
            auto *verknuepfung = qobject_cast<VerknuepfungsAuswahl *>(auswahl);
            if (verknuepfung && verknuepfung->vorDerWahl)
                verknuepfung->vorDerWahl();
            wertUebernehmen(auswahl->itemData(index));
        });
    }
    anzeigen();
}

FeldBindung::~FeldBindung()
{
    m_ds->removeListener(m_beobachter);
}

void FeldBindung::setNurLesen(bool nurLesen)
{
    m_nurLesen = nurLesen;
    anzeigen();
}

void FeldBindung::setDatensatz(DataSet *datensatz)
{
    if (!datensatz || datensatz == m_ds)
        return;
    m_ds->removeListener(m_beobachter);
    m_ds = datensatz;
    m_beobachter = m_ds->addListener([this](DataSet &, DataSet::Change) {
        if (!m_schreibt)
            anzeigen();
    });
    anzeigen();
}

QString FeldBindung::anzeigeText() const
{
    if (!m_ds->isActive() || !m_ds->hasField(m_feld) || (m_ds->isEmpty() && !m_ds->isEditing()))
        return QString();
    return m_ds->asString(m_feld);
}

void FeldBindung::anzeigen()
{
    if (!m_widget)
        return;
    m_zeigt = true;
    const QString text = anzeigeText();
    const bool vorhanden = m_ds->isActive() && m_ds->hasField(m_feld);
    const bool gesperrt = m_nurLesen || (vorhanden && m_dm.feldGesperrt(*m_ds, m_feld));
    if (auto *zeile = qobject_cast<QLineEdit *>(m_widget)) {
        if (zeile->text() != text)
            zeile->setText(text);
        if (vorhanden && m_ds->fieldDef(m_feld).size > 0 && m_ds->fieldDef(m_feld).type == engine::FieldType::Text)
            zeile->setMaxLength(m_ds->fieldDef(m_feld).size);
        zeile->setReadOnly(gesperrt);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(m_widget)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
        memo->setReadOnly(gesperrt);
    } else if (auto *haken = qobject_cast<QCheckBox *>(m_widget)) {
        haken->setChecked(vorhanden && !text.isEmpty() && m_ds->asBoolean(m_feld));
    } else if (auto *verknuepfung = qobject_cast<VerknuepfungsAuswahl *>(m_widget)) {
        verknuepfung->wertZeigen(text);
    } else if (auto *auswahl = qobject_cast<QComboBox *>(m_widget)) {
        const int index = auswahl->findData(text);
        if (index < 0 && !text.isEmpty()) {
            auswahl->addItem(text, text);
            auswahl->setCurrentIndex(auswahl->count() - 1);
        } else {
            auswahl->setCurrentIndex(index);
        }
    }
    m_widget->setEnabled(vorhanden);
    m_zeigt = false;
}

bool FeldBindung::bearbeitungBeginnen()
{
    if (m_nurLesen || !m_ds->isActive() || !m_ds->hasField(m_feld) || m_dm.feldGesperrt(*m_ds, m_feld))
        return false;
    try {
        if (vorBearbeitung && !vorBearbeitung(*m_ds))
            return false;
        if (m_ds->isEditing())
            return true;
        if (m_ds->isEmpty()) {
            if (!anfuegenErlaubt || !anfuegenErlaubt())
                return false;
            m_ds->append();
            return true;
        }
        m_ds->edit();
        return m_ds->isEditing();
    } catch (const engine::Abort &) {
        return false;
    } catch (const engine::EngineError &) {
        return false;
    }
}

void FeldBindung::schreiben(const QVariant &wert)
{
    m_schreibt = true;
    try {
        if (wert.typeId() == QMetaType::Bool)
            m_ds->setBoolean(m_feld, wert.toBool());
        else
            m_ds->setString(m_feld, wert.toString());
    } catch (const engine::EngineError &) {
        // a text that is no value of the field (a letter in a number field) is not taken
    }
    m_schreibt = false;
}

void FeldBindung::textGeaendert(const QString &text)
{
    // The widget already shows the typed text: the state change must not overwrite it.
    m_schreibt = true;
    const bool bereit = bearbeitungBeginnen();
    m_schreibt = false;
    if (bereit)
        schreiben(text);
    else
        anzeigen();
}

void FeldBindung::wertUebernehmen(const QVariant &wert)
{
    m_schreibt = true;
    if (bearbeitungBeginnen())
        schreiben(wert);
    m_schreibt = false;
    anzeigen();
}

bool FeldBindung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_widget && ereignis->type() == QEvent::FocusIn && fokusErhalten)
        fokusErhalten(m_ds);
    return QObject::eventFilter(objekt, ereignis);
}
