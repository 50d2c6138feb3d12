#include "ParadoxTabelle.h"

#include "ParadoxKopf.h"
#include "ParadoxMemo.h"
#include "ParadoxWerte.h"

#include "Pxlib.h"

#include "Session.h"

#include <QStringEncoder>

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace paradox {

namespace {

struct Spalte {
    int typ = 0;     // pxlib field type
    int offset = 0;  // bytes before the field in the record
    int laenge = 0;  // bytes in the record
    int feld = -1;   // index into felder(), -1 when left out
};

// pxlib reports through this handler; we keep the last error for our message.
void fehlerMerken(pxdoc_t *, int art, const char *text, void *daten)
{
    if (art != PX_Warning && daten && text)
        *static_cast<QString *>(daten) = QString::fromLocal8Bit(text);
}

std::optional<engine::FieldDef> feldDefinition(const QString &name, int typ, int laenge)
{
    using engine::FieldType;
    switch (typ) {
    case pxfAlpha: return engine::FieldDef(name, FieldType::Text, laenge);
    case pxfDate: return engine::FieldDef(name, FieldType::Date);
    case pxfShort: return engine::FieldDef(name, FieldType::SmallInt);
    case pxfLong: return engine::FieldDef(name, FieldType::Integer);
    case pxfAutoInc: return engine::FieldDef(name, FieldType::AutoInc);
    case pxfCurrency: return engine::FieldDef(name, FieldType::Money);
    case pxfNumber: return engine::FieldDef(name, FieldType::Float);
    case pxfLogical: return engine::FieldDef(name, FieldType::Boolean);
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb: return engine::FieldDef(name, FieldType::Memo, qMax(1, laenge - 10));
    case pxfTime: return engine::FieldDef(name, FieldType::Time);
    case pxfTimestamp: return engine::FieldDef(name, FieldType::Timestamp);
    default: return std::nullopt;
    }
}

QString begleitdatei(const QString &pfad, const QString &endung)
{
    const QFileInfo info(pfad);
    const QString gesucht = info.completeBaseName() + endung;
    const QDir ordner = info.dir();
    for (const QString &eintrag : ordner.entryList(QDir::Files)) {
        if (eintrag.compare(gesucht, Qt::CaseInsensitive) == 0)
            return ordner.filePath(eintrag);
    }
    return {};
}

// True when one of the session's passwords is the table's.
bool passwortBekannt(const Pxlib *px, quint32 schluessel, const QByteArray &codec)
{
    for (const QString &passwort : engine::Session::instance().passwords()) {
        QStringEncoder encoder(codec.constData());
        const QByteArray bytes = encoder.encode(passwort);
        if (px && quint32(px->passwd_checksum(bytes.constData())) == schluessel)
            return true;
    }
    return false;
}

} // namespace

QByteArray CodepageName(int codepage)
{
    QByteArray name;
    if (codepage == 437 || codepage == 850 || codepage == 852 || codepage == 865)
        name = "IBM" + QByteArray::number(codepage);
    else if (codepage >= 1250 && codepage <= 1258)
        name = "windows-" + QByteArray::number(codepage);
    if (name.isEmpty() || !QStringDecoder(name.constData()).isValid())
        name = "Windows-1252";
    return name;
}

struct Tabelle::Impl {
    const Pxlib *pxlib = nullptr;
    pxdoc_t *px = nullptr;
    QString pfad;
    QString pxFehler;
    Kopf kopf;
    engine::FieldDefs felder;
    QStringList uebergangen;
    QList<Spalte> spalten;
    MemoDatei memo;
    QByteArray codec;
    QByteArray satz;

    QString text(const QByteArray &bytes) const
    {
        QStringDecoder decoder(codec.constData());
        return decoder.decode(bytes);
    }
};

Tabelle::Tabelle()
    : d(std::make_unique<Impl>())
{
}

Tabelle::~Tabelle()
{
    schliessen();
}

void Tabelle::schliessen()
{
    if (d->px) {
        d->pxlib->close(d->px);
        d->pxlib->remove(d->px);
        d->px = nullptr;
    }
    d->felder.clear();
    d->spalten.clear();
    d->uebergangen.clear();
}

bool Tabelle::istOffen() const
{
    return d->px != nullptr;
}

bool Tabelle::oeffnen(const QString &pfad, QString *fehler)
{
    schliessen();
    d->pfad = pfad;
    fehler->clear();
    if (!KopfPruefen(pfad, &d->kopf, fehler))
        return false;
    d->codec = CodepageName(d->kopf.codepage);
    d->pxlib = pxlib(fehler);
    if (!d->pxlib)
        return false;
    if (d->kopf.verschluesselung != 0 && !passwortBekannt(d->pxlib, d->kopf.verschluesselung, d->codec)) {
        *fehler = QStringLiteral("Die Paradox-Tabelle \"%1\" ist mit einem Passwort geschützt. "
                                 "Bitte geben Sie das Datenbank-Passwort ein.").arg(pfad);
        return false;
    }
    d->px = d->pxlib->new3(fehlerMerken, nullptr, nullptr, nullptr, &d->pxFehler);
    if (!d->px || d->pxlib->open_file(d->px, QFile::encodeName(pfad).constData()) < 0) {
        *fehler = QStringLiteral("Die Paradox-Tabelle \"%1\" kann nicht geöffnet werden: %2").arg(pfad, d->pxFehler);
        schliessen();
        return false;
    }
    const int anzahlFelder = d->pxlib->get_num_fields(d->px);
    int offset = 0;
    bool mitMemo = false;
    for (int i = 0; i < anzahlFelder; ++i) {
        const pxfield_t *f = d->pxlib->get_field(d->px, i);
        Spalte s{f->px_ftype, offset, f->px_flen, -1};
        offset += f->px_flen;
        const QString name = d->text(QByteArray(f->px_fname ? f->px_fname : ""));
        if (const auto def = feldDefinition(name, f->px_ftype, f->px_flen)) {
            s.feld = int(d->felder.size());
            d->felder.append(*def);
            mitMemo = mitMemo || def->type == engine::FieldType::Memo;
        } else {
            d->uebergangen.append(name);
        }
        d->spalten.append(s);
    }
    if (offset != d->pxlib->get_recordsize(d->px)) {
        *fehler = QStringLiteral("Die Paradox-Tabelle \"%1\" ist beschädigt (Satzgröße passt nicht zu den Feldern).").arg(pfad);
        schliessen();
        return false;
    }
    d->satz.resize(offset);
    if (mitMemo) {
        const QString mb = begleitdatei(pfad, QStringLiteral(".mb"));
        if (mb.isEmpty()) {
            *fehler = QStringLiteral("Zur Paradox-Tabelle \"%1\" fehlt die Memodatei \"%2\".")
                          .arg(pfad, QFileInfo(pfad).completeBaseName() + QStringLiteral(".mb"));
            schliessen();
            return false;
        }
        if (!d->memo.oeffnen(mb, fehler)) {
            schliessen();
            return false;
        }
    }
    return true;
}

QString Tabelle::pfad() const
{
    return d->pfad;
}

const engine::FieldDefs &Tabelle::felder() const
{
    return d->felder;
}

QStringList Tabelle::uebergangeneFelder() const
{
    return d->uebergangen;
}

QStringList Tabelle::schluessel() const
{
    QStringList namen;
    const int anzahl = d->px ? qMin(d->kopf.schluesselfelder, int(d->spalten.size())) : 0;
    for (int i = 0; i < anzahl; ++i) {
        if (d->spalten.at(i).feld >= 0)
            namen.append(d->felder.at(d->spalten.at(i).feld).name);
    }
    return namen;
}

int Tabelle::codepage() const
{
    return d->kopf.codepage;
}

int Tabelle::anzahl() const
{
    return d->px ? d->pxlib->get_num_records(d->px) : 0;
}

bool Tabelle::satz(int nummer, QVariantList *werte, QString *fehler)
{
    werte->clear();
    if (!d->px || nummer < 0 || nummer >= anzahl()) {
        *fehler = QStringLiteral("Datensatz %1 der Paradox-Tabelle \"%2\" gibt es nicht.").arg(nummer + 1).arg(d->pfad);
        return false;
    }
    d->pxFehler.clear();
    if (!d->pxlib->get_record(d->px, nummer, d->satz.data())) {
        *fehler = QStringLiteral("Datensatz %1 der Paradox-Tabelle \"%2\" kann nicht gelesen werden: %3")
                      .arg(nummer + 1)
                      .arg(d->pfad, d->pxFehler);
        return false;
    }
    werte->reserve(d->felder.size());
    for (const Spalte &s : std::as_const(d->spalten)) {
        if (s.feld < 0)
            continue;
        const char *roh = d->satz.constData() + s.offset;
        QVariant wert;
        switch (s.typ) {
        case pxfAlpha:
            wert = Leer(d->text(AlphaBytes(roh, s.laenge)));
            break;
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb: {
            bool gelesen = false;
            const QByteArray memo = d->memo.lesen(roh, s.laenge, &gelesen, fehler);
            if (!gelesen) {
                *fehler = QStringLiteral("Datensatz %1, Feld \"%2\": %3")
                              .arg(nummer + 1)
                              .arg(d->felder.at(s.feld).name, *fehler);
                return false;
            }
            wert = Leer(d->text(memo));
            break;
        }
        default:
            wert = ZahlWert(s.typ, roh, s.laenge);
            break;
        }
        werte->append(wert);
    }
    return true;
}

} // namespace paradox
