#include "TForm17.h"

#include "DM1.h"
#include "DataSet.h"
#include "FensterPosition.h"
#include "M_Seiten.h"
#include "UserInteraction.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

using engine::DataSet;

namespace {

bool istWebOderMail(const QString &wert)
{
    const QString w = wert.trimmed().toLower();
    return w.contains(QLatin1Char('@')) || w.startsWith(QLatin1String("http")) || w.startsWith(QLatin1String("www."))
        || w.startsWith(QLatin1String("ftp://"));
}

} // namespace

TForm17::TForm17(TDM &dm, DataSet &datensatz, int gruppe, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ds(datensatz)
{
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(gruppe == 0 ? QStringLiteral("Kompletter Datensatzinhalt") : QStringLiteral("Datenauszug"));
    m_felder = gruppenFelder(m_ds.isActive() ? m_ds.fieldNames() : QStringList(), gruppe);

    auto *spalte = new QVBoxLayout(this);
    m_tabelle = new QTableWidget(int(m_felder.size()), 2, this);
    m_tabelle->setHorizontalHeaderLabels({QStringLiteral("Feld"), QStringLiteral("Inhalt")});
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    spalte->addWidget(m_tabelle);

    auto *knoepfe = new QHBoxLayout;
    m_decodieren = new QPushButton(QStringLiteral("Passwörter und Notizen decodieren"), this);
    m_waehlen = new QPushButton(QStringLiteral("Internet/Email wählen"), this);
    m_speichern = new QPushButton(QStringLiteral("Speichern"), this);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    for (QPushButton *b : {m_decodieren, m_waehlen, m_speichern, schliessen})
        knoepfe->addWidget(b);
    spalte->addLayout(knoepfe);

    connect(m_decodieren, &QPushButton::clicked, this, &TForm17::decodieren);
    connect(m_speichern, &QPushButton::clicked, this, &TForm17::speichern);
    connect(schliessen, &QPushButton::clicked, this, &TForm17::reject);
    connect(m_waehlen, &QPushButton::clicked, this, [this] {
        const int zeile = m_tabelle->currentRow();
        const QString wert = zeile >= 0 ? m_tabelle->item(zeile, 1)->text().trimmed() : QString();
        if (wert.contains(QLatin1Char('@')) && !wert.contains(QLatin1String("ftp://")))
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + wert));
        else
            QDesktopServices::openUrl(QUrl::fromUserInput(wert));
    });
    connect(m_tabelle, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_fuellt && item->column() == 1)
            wertSetzen(item->row(), item->text());
    });
    connect(m_tabelle, &QTableWidget::currentCellChanged, this, &TForm17::aktuelleZeileGewechselt);
    fuellen();

    int hoehe = 80;
    for (int i = 0; i < m_tabelle->rowCount(); ++i)
        hoehe += m_tabelle->rowHeight(i);
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    const int grenze = bildschirm ? int(bildschirm->availableGeometry().height() / 1.2) : 700;
    resize(520, qMin(hoehe, grenze));
    PositionMerken(this);
}

TForm17::~TForm17() = default;

QStringList TForm17::gruppenFelder(const QStringList &felder, int gruppe)
{
    return FeldgruppeFelder(felder, gruppe);
}

void TForm17::fuellen()
{
    m_fuellt = true;
    for (int zeile = 0; zeile < m_felder.size(); ++zeile)
        zeileAnzeigen(zeile);
    m_fuellt = false;
    bool gesperrt = false;
    for (const QString &f : std::as_const(m_felder))
        gesperrt = gesperrt || m_dm.feldGesperrt(m_ds, f);
    m_decodieren->setEnabled(gesperrt);
    aktuelleZeileGewechselt();
}

void TForm17::zeileAnzeigen(int zeile)
{
    const QString feld = m_felder.at(zeile);
    // The user's caption of a "Feld..." field; the field name stays in the hint.
    const QString anzeige = m_dm.feldBeschriftung(m_ds, feld).trimmed();
    auto *name = new QTableWidgetItem(anzeige.isEmpty() ? feld : anzeige);
    name->setToolTip(feld);
    name->setFlags(Qt::ItemIsEnabled);
    m_tabelle->setItem(zeile, 0, name);
    const bool satz = m_ds.isActive() && (!m_ds.isEmpty() || m_ds.isEditing());
    auto *wert = new QTableWidgetItem(satz ? m_ds.asString(feld) : QString());
    const bool gesperrt = m_dm.feldGesperrt(m_ds, feld);
    if (gesperrt) {
        wert->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        wert->setBackground(QColor(192, 192, 192));
    }
    m_tabelle->setItem(zeile, 1, wert);
    const engine::FieldDef def = m_ds.fieldDef(feld);
    const int hoehe = def.type == engine::FieldType::Memo ? 90 : (def.size > 130 ? 60 : 18);
    m_tabelle->setRowHeight(zeile, qMax(hoehe, m_tabelle->fontMetrics().height() + 4));
}

void TForm17::aktuelleZeileGewechselt()
{
    const int zeile = m_tabelle->currentRow();
    const QTableWidgetItem *item = zeile >= 0 ? m_tabelle->item(zeile, 1) : nullptr;
    m_waehlen->setEnabled(item && istWebOderMail(item->text()));
}

void TForm17::wertSetzen(int zeile, const QString &text)
{
    if (zeile < 0 || zeile >= m_felder.size())
        return;
    const QString feld = m_felder.at(zeile);
    if (!m_ds.isActive() || m_dm.feldGesperrt(m_ds, feld))
        return;
    const QString neu = text.trimmed();
    try {
        if (!m_ds.isEditing()) {
            if (m_ds.asString(feld) == neu)
                return;
            if (m_ds.isEmpty())
                m_ds.append();
            else
                m_ds.edit();
        }
        m_ds.setString(feld, neu);
    } catch (const engine::Abort &) {
    } catch (const engine::EngineError &) {
    }
    m_fuellt = true;
    zeileAnzeigen(zeile);
    m_fuellt = false;
    aktuelleZeileGewechselt();
}

bool TForm17::decodieren()
{
    // The protected values are shown only to whoever knows the internal password.
    QString passwort;
    if (!m_dm.internesPasswort().isEmpty()) {
        const auto eingabe = platform::userInteraction().inputText(
            QStringLiteral("Passwörter und Notizen decodieren"), QStringLiteral("Internes Passwort:"), QString(), true);
        if (!eingabe)
            return false;
        passwort = *eingabe;
    }
    if (!m_dm.FeldVeriegelungOpen(m_ds, passwort))
        return false;
    fuellen();
    m_decodieren->setEnabled(false);
    return true;
}

bool TForm17::speichern()
{
    bool ok = true;
    if (m_ds.isActive() && m_ds.isEditing())
        ok = m_dm.Posten(m_ds);
    // A link record is saved together with the sub-record pointing at it.
    if (ok && &m_ds == m_dm.TableA.get() && m_dm.TableU->isActive() && m_dm.TableU->isEditing())
        ok = m_dm.Posten(*m_dm.TableU);
    fuellen();
    return ok;
}

void TForm17::reject()
{
    if (m_ds.isActive() && m_ds.isEditing())
        m_ds.cancel();
    QDialog::reject();
}
