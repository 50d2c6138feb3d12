#include "Dialogsuche.h"

#include "DataSet.h"
#include "M_Operation.h"

namespace {

const char *const kAlias[] = {"H", "U", "N"};

// The pattern text of the position rule ("%x%" ...) and where the typed text begins in it.
struct Muster {
    QString text;
    int anfang = 0;
};

Muster musterFuer(Dialogsuche::Position p, bool verbunden, const QString &x)
{
    using P = Dialogsuche::Position;
    switch (p) {
    case P::Ueberall: return {QLatin1Char('%') + x + QLatin1Char('%'), 1};
    case P::Anfang: return verbunden ? Muster{QStringLiteral("% ") + x + QLatin1Char('%'), 2} : Muster{x + QLatin1Char('%'), 0};
    case P::Ende: return verbunden ? Muster{QLatin1Char('%') + x + QStringLiteral(" %"), 1} : Muster{QLatin1Char('%') + x, 1};
    case P::Genau: return verbunden ? Muster{QStringLiteral("% ") + x + QStringLiteral(" %"), 2} : Muster{x, 0};
    case P::Leer: break;
    }
    return {};
}

} // namespace

QList<Suchfeld> Dialogsuche::FelderVon(const engine::DataSet &tabelle)
{
    QList<Suchfeld> felder;
    if (!tabelle.isActive())
        return felder;
    for (const engine::FieldDef &f : tabelle.fieldDefs()) {
        if (f.name.size() <= 2 || f.name.startsWith(QLatin1String("ID_"), Qt::CaseInsensitive) || !f.isText())
            continue;
        felder.append({f.name, f.type == engine::FieldType::Memo ? Suchfeld::Art::Memo : Suchfeld::Art::Text, true});
    }
    return felder;
}

void Dialogsuche::vorbereiten(const engine::DataSet *haupt, const engine::DataSet *unter,
                              const engine::DataSet *notizen, bool nurAmAnfang, const QDate &heute)
{
    const engine::DataSet *tabellen[3] = {haupt, unter, notizen};
    for (int i = 0; i < 3; ++i)
        felder[i] = tabellen[i] ? FelderVon(*tabellen[i]) : QList<Suchfeld>();
    von = QDate(1900, 1, 1);
    bis = heute;
    nachGeaendert = true;
    nicht = false;
    position = nurAmAnfang ? Position::Anfang : Position::Ueberall;
    absteigend = false;
}

bool Dialogsuche::hatAngehakte(Tabelle t) const
{
    for (const Suchfeld &f : felder[int(t)]) {
        if (f.angehakt)
            return true;
    }
    return false;
}

QStringList Dialogsuche::SucheTabelle(const Abfragekontext &k, Tabelle t) const
{
    const QString a = QLatin1String(kAlias[int(t)]);
    const bool haupt = t == Tabelle::Haupt;
    const QString datei = t == Tabelle::Unter ? k.unterTabelle : k.notizenTabelle;
    QString select = QStringLiteral("SELECT ") + k.Listenspalten + k.SortierSpalte;
    if (jeSeite)
        select += haupt ? QStringLiteral(", \"A\" AS ID_U") : QStringLiteral(", ") + a + QStringLiteral(".ID_U");
    select += QStringLiteral(" FROM ") + Tabellenname(k.haupttabelle) + QStringLiteral(" H");
    if (!haupt)
        select += QStringLiteral(", ") + Tabellenname(datei) + QLatin1Char(' ') + a;

    QStringList z{select, QStringLiteral("WHERE (H.Satztyp <> \"#\")")};
    if (!haupt)
        z << QStringLiteral("AND (H.ID_0 = ") + a + QStringLiteral(".ID_1)");
    const QString datum = a + (nachGeaendert ? QStringLiteral(".Geaendert") : QStringLiteral(".Erstellt"));
    z << QStringLiteral("AND (") + datum + QStringLiteral(" >= ")
            + Literal(von.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00")) + QStringLiteral(") AND (")
            + datum + QStringLiteral(" <= ") + Literal(bis.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59:59"))
            + QLatin1Char(')');
    const bool leer = position == Position::Leer;
    if (text.isEmpty() && !leer)
        return z;

    // Q in its four spellings; Leer has no literal.
    const Muster m = musterFuer(position, verbunden, text);
    auto q = [&](const QString &muster) {
        if (leer)
            return verbunden ? QStringLiteral(" IS NULL") : QStringLiteral(" IS NULL ");
        return QStringLiteral(" LIKE ") + Literal(muster);
    };
    const QString ql = Klein(m.text);
    const QString qo = q(m.text);
    const QString qlText = q(ql);
    const QString qu = q(ql.toUpper());
    const QString qc = q(m.text.left(m.anfang) + m.text.mid(m.anfang, 1).toUpper() + m.text.mid(m.anfang + 1, 255));

    z << QStringLiteral("AND") << QStringLiteral("        (") << QStringLiteral("         ") + (nicht ? QStringLiteral("NOT") : QString())
      << QStringLiteral("          (");
    // With "Nicht" a blank field must count as not holding the text: in the dialect a blank
    // compares as unknown, and NOT of unknown would drop the record.
    auto spalte = [&](const QString &f) {
        const QString feld = a + QLatin1Char('.') + f;
        return nicht && !leer ? QStringLiteral("(") + feld + QStringLiteral("||\"\")") : feld;
    };
    QStringList texte, memos;
    for (const Suchfeld &f : felder[int(t)]) {
        if (!f.angehakt)
            continue;
        if (f.art == Suchfeld::Art::Text)
            texte << f.name;
        else if (f.art == Suchfeld::Art::Memo)
            memos << f.name;
    }
    if (!texte.isEmpty()) {
        if (!verbunden) {
            for (const QString &f : std::as_const(texte))
                z << (leer ? QStringLiteral("(") + a + QLatin1Char('.') + f + qlText + QStringLiteral(") OR")
                           : QStringLiteral("(lower(") + spalte(f) + QLatin1Char(')') + qlText + QStringLiteral(") OR"));
            z.last().chop(3);
        } else {
            z << (leer ? QStringLiteral("((\" \"||") : QStringLiteral("(lower((\" \"||"));
            for (const QString &f : std::as_const(texte))
                z << a + QLatin1Char('.') + f + QStringLiteral("||\" \"||");
            z.last().chop(7);
            z << (leer ? QStringLiteral("||\" \")") + qlText + QLatin1Char(')')
                       : QStringLiteral("||\" \") )") + qlText + QLatin1Char(')'));
        }
    }
    if (!memos.isEmpty()) {
        // Three spellings for memos, which the dialect cannot lower; the leading OR only after
        // a text-field term.
        z << (texte.isEmpty() ? QStringLiteral(" (") : QStringLiteral(" OR ("));
        for (const QString &f : std::as_const(memos)) {
            const QString feld = QStringLiteral("(") + spalte(f);
            if (leer) {
                z << feld + qo + QStringLiteral(") OR");
            } else {
                z << feld + qlText + QStringLiteral(") OR") << feld + qu + QStringLiteral(") OR")
                  << feld + qc + QStringLiteral(") OR");
            }
        }
        z.last().chop(3);
        z.last() += QLatin1Char(')');
    }
    z << QStringLiteral("          )") << QStringLiteral("        )");
    return z;
}

QStringList Dialogsuche::Suche(const Abfragekontext &k) const
{
    if (text.trimmed().isEmpty())
        return {};
    Dialogsuche s = *this;
    s.text = text.trimmed();
    QStringList z;
    for (Tabelle t : {Tabelle::Haupt, Tabelle::Unter, Tabelle::Notizen}) {
        if (!s.hatAngehakte(t))
            continue;
        if (!z.isEmpty())
            z << QString() << QStringLiteral("UNION") << QString();
        z << s.SucheTabelle(k, t);
    }
    z << k.SortierSQL + (absteigend ? QStringLiteral(" DESC") : QString());
    return z;
}

bool SucheJeSeiteLesen()
{
    return BenutzerWertLesen(QStringLiteral("Suchen_AlleSaetze"), QStringLiteral("J")) != QLatin1String("N");
}

void SucheJeSeiteSchreiben(bool jeSeite)
{
    BenutzerWertSchreiben(QStringLiteral("Suchen_AlleSaetze"), jeSeite ? QStringLiteral("J") : QStringLiteral("N"));
}
