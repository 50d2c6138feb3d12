#include "TCalPSuperLong.h"

#include "M_KalWoche.h"
#include "TFormHint.h"
#include "Terminbilder.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QColor alsFarbe(const QString &text, const QColor &sonst)
{
    const auto rgb = FarbeAusText(text);
    return rgb ? QColor::fromRgb(*rgb) : sonst;
}

const QColor kSonntag = alsFarbe(QStringLiteral("$000000D5"), Qt::red);

} // namespace

TCalPSuperLong::TCalPSuperLong(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TCalPSuperLong1"));
    setFrameShape(QFrame::StyledPanel);
    m_hint = new TFormHint(this);

    LabelD = label("LabelD");
    QFont gross(QStringLiteral("Times New Roman"));
    gross.setStyleHint(QFont::Serif);
    gross.setPointSize(30);
    gross.setBold(true);
    LabelD->setFont(gross);
    LabelD->setMinimumWidth(LabelD->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 6);
    LabelD->setAlignment(Qt::AlignCenter);
    farbe(LabelD, QColor(128, 0, 0));
    LabelDDDD = label("LabelDDDD");
    QFont fett = LabelDDDD->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    LabelDDDD->setFont(fett);
    LabelMMMM = label("LabelMMMM");
    LabelYYYY = label("LabelYYYY");
    LabelKW = label("LabelKW");
    HinweisSetzen(LabelKW, QStringLiteral("aktuelle Kalenderwoche"));
    LabelSJ = label("LabelSJ");
    LabelSJ->setText(QStringLiteral("SJ"));
    HinweisSetzen(LabelSJ, QStringLiteral("Schaltjahr"));
    LabelFT = label("LabelFT");
    LabelFT->setFont(fett);
    LabelFT->setMinimumWidth(40);
    LabelFT->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LabelTKZ = label("LabelTKZ");
    QFont zeichen = LabelTKZ->font();
    zeichen.setPointSize(22);
    LabelTKZ->setFont(zeichen);
    HinweisSetzen(LabelTKZ, QStringLiteral("aktuelles Tierkreiszeichen"));

    auto *reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(6, 2, 6, 2);
    reihe->addWidget(LabelD);
    auto *wochentag = new QVBoxLayout;
    wochentag->setSpacing(0);
    wochentag->addWidget(LabelDDDD);
    auto *monat = new QHBoxLayout;
    monat->setSpacing(6);
    monat->addWidget(LabelMMMM);
    monat->addWidget(LabelYYYY);
    monat->addStretch();
    wochentag->addLayout(monat);
    reihe->addLayout(wochentag);
    auto *woche = new QVBoxLayout;
    woche->setSpacing(0);
    woche->addWidget(LabelKW);
    woche->addWidget(LabelSJ);
    reihe->addSpacing(12);
    reihe->addLayout(woche);
    reihe->addSpacing(12);
    reihe->addWidget(LabelFT, 1);
    reihe->addWidget(LabelTKZ);
    setToolTip(QStringLiteral("DoppelKlick = Kalender"));
}

QLabel *TCalPSuperLong::label(const char *name)
{
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->installEventFilter(this);
    return l;
}

void TCalPSuperLong::farbe(QLabel *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

void TCalPSuperLong::SetDatum(const QDate &datum)
{
    const bool sichtbar = terminseiteSichtbar ? terminseiteSichtbar() : isVisible();
    if (!sichtbar)
        m_hint->close();
    const QLocale de(QLocale::German, QLocale::Germany);
    const QString text = de.toString(datum, QLocale::ShortFormat);
    if (!datum.isValid() || text == m_gezeigt)
        return;
    m_hint->close();
    m_datum = datum;
    LabelD->setText(QString::number(datum.day()));
    LabelDDDD->setText(de.dayName(datum.dayOfWeek(), QLocale::LongFormat));
    LabelMMMM->setText(de.monthName(datum.month(), QLocale::ShortFormat));
    LabelYYYY->setText(QString::number(datum.year()));
    LabelKW->setText(QStringLiteral("KW ") + QString::number(KalenderWoche(datum)));
    QColor tagFarbe = Qt::darkBlue;
    LabelFT->clear();

    const Tagesereignisse ereignisse = EreignisseAmTag(JahreslisteMerulPro(datum.year()), datum);
    if (!ereignisse.namen.isEmpty()) {
        LabelFT->setText(ereignisse.namen.first());
        tagFarbe = alsFarbe(ereignisse.farbe, tagFarbe);
    }
    const QString hinweis = ereignisse.namen.join(QLatin1Char('\n')).trimmed();
    LabelFT->setToolTip(hinweis);
    if (hinweis.contains(QLatin1Char('\n')) && sichtbar)
        m_hint->Hint(hinweis, LabelFT);

    const QString tkz = Tierkreiszeichen(datum);
    LabelTKZ->setText(tkz.left(1));
    LabelTKZ->setToolTip(tkz.mid(2));
    LabelSJ->setVisible(IstSchaltjahr(datum.year()));
    if (datum.dayOfWeek() == 7)
        tagFarbe = kSonntag;
    farbe(LabelD, tagFarbe);
    farbe(LabelFT, tagFarbe);
    m_gezeigt = text;
}

bool TCalPSuperLong::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        emit AlleLabelDblClick();
        return true;
    }
    return QFrame::eventFilter(objekt, ereignis);
}

void TCalPSuperLong::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
    emit AlleLabelDblClick();
}
