#include "TFormExport.h"

#include "FensterPosition.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox *auswahl(QWidget *eltern, const char *name, const QStringList &eintraege, bool editierbar)
{
    auto *box = new QComboBox(eltern);
    box->setObjectName(QLatin1String(name));
    box->addItems(eintraege);
    box->setEditable(editierbar);
    return box;
}

} // namespace

TFormExport::TFormExport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormExport"));
    setWindowTitle(QStringLiteral("Export-Anwendungen"));
    auto *spalte = new QVBoxLayout(this);

    auto *text = new QGroupBox(QStringLiteral("Textverarbeitung"), this);
    auto *textForm = new QFormLayout(text);
    m_tv = auswahl(text, "ComboBoxTV", TextverarbeitungNamen(), false);
    m_tvEndung = auswahl(text, "ComboBoxTVEndung", TextEndungen(), true);
    textForm->addRow(QStringLiteral("&Programm:"), m_tv);
    textForm->addRow(QStringLiteral("Datei&typ:"), m_tvEndung);
    m_textTab = new QRadioButton(QStringLiteral("Ta&bulator"), text);
    m_textTab->setObjectName(QStringLiteral("RadioTextTabulator"));
    m_textFest = new QRadioButton(QStringLiteral("feste &Zeichenbreite"), text);
    m_textFest->setObjectName(QStringLiteral("RadioTextFest"));
    auto *textTrenner = new QHBoxLayout;
    textTrenner->addWidget(m_textTab);
    textTrenner->addWidget(m_textFest);
    textTrenner->addStretch();
    textForm->addRow(QStringLiteral("Spalten:"), textTrenner);
    spalte->addWidget(text);

    auto *tabelle = new QGroupBox(QStringLiteral("Tabellenkalkulation"), this);
    auto *tabelleForm = new QFormLayout(tabelle);
    m_tk = auswahl(tabelle, "ComboBoxTK", TabellenkalkulationNamen(), false);
    m_tkEndung = auswahl(tabelle, "ComboBoxTKEndung", TabellenEndungen(), true);
    tabelleForm->addRow(QStringLiteral("P&rogramm:"), m_tk);
    tabelleForm->addRow(QStringLiteral("Dateit&yp:"), m_tkEndung);
    m_tabellenTab = new QRadioButton(QStringLiteral("Tab&ulator"), tabelle);
    m_tabellenTab->setObjectName(QStringLiteral("RadioTabellenTabulator"));
    m_tabellenZeichen = new QRadioButton(QStringLiteral("anderes Zei&chen"), tabelle);
    m_tabellenZeichen->setObjectName(QStringLiteral("RadioTabellenZeichen"));
    m_zeichen = new QLineEdit(tabelle);
    m_zeichen->setObjectName(QStringLiteral("EditTrennzeichen"));
    m_zeichen->setMaxLength(1);
    m_zeichen->setFixedWidth(m_zeichen->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    auto *tabelleTrenner = new QHBoxLayout;
    tabelleTrenner->addWidget(m_tabellenTab);
    tabelleTrenner->addWidget(m_tabellenZeichen);
    tabelleTrenner->addWidget(m_zeichen);
    tabelleTrenner->addStretch();
    tabelleForm->addRow(QStringLiteral("Trennzeichen:"), tabelleTrenner);
    spalte->addWidget(tabelle);
    // Typing a character chooses it; choosing the tab empties the field.
    connect(m_zeichen, &QLineEdit::textEdited, this, [this](const QString &zeichen) {
        if (!zeichen.isEmpty())
            m_tabellenZeichen->setChecked(true);
    });
    connect(m_tabellenTab, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            m_zeichen->clear();
    });

    auto *erkannt = new QGroupBox(QStringLiteral("Erkannte Programme"), this);
    auto *erkanntForm = new QFormLayout(erkannt);
    m_mail = new QLabel(erkannt);
    m_mail->setObjectName(QStringLiteral("LabelMailClient"));
    m_browser = new QLabel(erkannt);
    m_browser->setObjectName(QStringLiteral("LabelBrowser"));
    erkanntForm->addRow(QStringLiteral("E-Mail:"), m_mail);
    erkanntForm->addRow(QStringLiteral("Browser:"), m_browser);
    spalte->addWidget(erkannt);

    auto *knoepfe = new QDialogButtonBox(this);
    QPushButton *ok = knoepfe->addButton(QStringLiteral("&Speichern und schließen"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtnOk"));
    ok->setDefault(true);
    QPushButton *abbrechen = knoepfe->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("BitBtnAbbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TFormExport::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TFormExport::reject);
    spalte->addWidget(knoepfe);

    anzeigen(Exporteinstellungen(true));
    PositionMerken(this);
}

void TFormExport::anzeigen(const ExportEinstellungen &e)
{
    m_tv->setCurrentIndex(e.textverarbeitung);
    m_tvEndung->setCurrentText(e.tv.toLower());
    (e.textTabulator ? m_textTab : m_textFest)->setChecked(true);
    m_tk->setCurrentIndex(e.tabellenkalkulation);
    m_tkEndung->setCurrentText(e.tk.toLower());
    const bool tab = e.tabellenTabulator || e.tabellenTrennzeichen == u"\t";
    (tab ? m_tabellenTab : m_tabellenZeichen)->setChecked(true);
    m_zeichen->setText(tab ? QString() : e.tabellenTrennzeichen);
    m_mail->setText(MailClientNamen().value(e.mailClient));
    m_browser->setText(BrowserNamen().value(e.browser));
}

ExportEinstellungen TFormExport::einstellungen() const
{
    ExportEinstellungen e = AktuelleExporteinstellungen();
    e.textverarbeitung = m_tv->currentIndex();
    e.textverarbeitungName = m_tv->currentText();
    e.tv = m_tvEndung->currentText().trimmed().toUpper();
    e.textTabulator = m_textTab->isChecked();
    e.tabellenkalkulation = m_tk->currentIndex();
    e.tabellenkalkulationName = m_tk->currentText();
    e.tk = m_tkEndung->currentText().trimmed().toUpper();
    e.tabellenTabulator = m_tabellenTab->isChecked() || m_zeichen->text().isEmpty();
    e.tabellenTrennzeichen = e.tabellenTabulator ? QStringLiteral("\t") : m_zeichen->text().left(1);
    return e;
}

void TFormExport::accept()
{
    ExporteinstellungenSpeichern(einstellungen());
    QDialog::accept();
}
