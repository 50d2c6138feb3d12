// The main window's print commands: envelopes and labels, address lists, the text window.

#include "TFormMR.h"

#include "Funktionsbereich.h"

#include <DM1.h>
#include <TFormAdressDruck.h>
#include <TFormBriefumschlag.h>
#include <TFormTextFenster.h>

#include <DatenbankPfade.h>

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

// A double click on a notes memo opens its text in the text window.
class MemoDoppelklick : public QObject
{
public:
    MemoDoppelklick(QPlainTextEdit *memo, std::function<void(const QString &)> oeffnen)
        : QObject(memo)
        , m_memo(memo)
        , m_oeffnen(std::move(oeffnen))
    {
        memo->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonDblClick) {
            m_oeffnen(m_memo->toPlainText());
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QPlainTextEdit *m_memo;
    std::function<void(const QString &)> m_oeffnen;
};

} // namespace

void TFormMR::druckMenueAufbauen()
{
    QMenu *menue = menuBar()->addMenu(QStringLiteral("&Drucken"));
    menue->setObjectName(QStringLiteral("MenuDrucken"));
    QAction *umschlag = menue->addAction(QStringLiteral("Briefumschlag/Etikett drucken..."), this,
                                         &TFormMR::BriefumschlagEtikettDrucken);
    umschlag->setObjectName(QStringLiteral("ActionBriefumschlag"));
    QAction *liste = menue->addAction(QStringLiteral("Adresse(n) drucken/exportieren..."), this, &TFormMR::AdressenDrucken);
    liste->setObjectName(QStringLiteral("ActionAdressenDrucken"));
    menue->addSeparator();
    menue->addAction(QStringLiteral("Text-Fenster"), this, [this] {
        TFormTextFenster *f = textFenster();
        f->show();
        f->raise();
    });

    // The memos whose hint offers the text window.
    for (QPlainTextEdit *memo : findChildren<QPlainTextEdit *>()) {
        if (!memo->toolTip().contains(QStringLiteral("DblKlick = Text-Fenster")))
            continue;
        new MemoDoppelklick(memo, [this](const QString &text) {
            TFormTextFenster *f = textFenster();
            const DatenbankPfade &p = AktuelleDatenbank();
            if (p.gueltig())
                f->setSpeicherordner(p.datenbankOrdner + p.name + QStringLiteral("_Notizen/"));
            f->memoLaden(text);
            f->show();
            f->raise();
        });
    }
}

void TFormMR::BriefumschlagEtikettDrucken()
{
    if (!m_dm.AlleOpen())
        return;
    // Modal and created anew for each use.
    TFormBriefumschlag dialog(m_dm, [this] { SeitenwechselStart(1); }, this);
    dialog.setAdressatSchalter([this] { return m_funktionen ? m_funktionen->schalter() : AdressatSchalter{}; });
    m_umschlagDialog = &dialog;
    dialog.exec();
    m_umschlagDialog = nullptr;
}

void TFormMR::AdressenDrucken()
{
    if (!m_dm.AlleOpen())
        return;
    TFormAdressDruck dialog(m_dm, m_seite, [this] { return textFenster(); }, [this] { return textFensterOffen(); }, this);
    dialog.exec();
}

TFormTextFenster *TFormMR::textFenster()
{
    if (!m_textFenster) {
        m_textFenster = new TFormTextFenster(m_dm.programmschluessel(), this);
        m_textFenster->setWindowFlag(Qt::Window);
    }
    return m_textFenster;
}

bool TFormMR::textFensterOffen() const
{
    return m_textFenster && m_textFenster->isVisible();
}

bool TFormMR::etikettenUmschlagSeite()
{
    return m_umschlagDialog && m_umschlagDialog->etikettenSeite();
}
