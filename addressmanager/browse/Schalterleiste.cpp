#include "Schalterleiste.h"

#include "DM1.h"
#include "DataSet.h"
#include "Seiteninhalt.h"

QList<Seitenknopf> Schalterleiste(TDM &dm, bool schalterautomatik)
{
    auto knopf = [schalterautomatik](int seite, const QString &name, bool sichtbar) {
        Seitenknopf k;
        k.seite = seite;
        k.name = name.trimmed().isEmpty() ? Seitenname(seite) : name.trimmed();
        k.sichtbar = (sichtbar && seite != 14) || (schalterautomatik && seite >= 4 && seite <= 6);
        k.hinweis = QStringLiteral("|Seite %1").arg(seite);
        return k;
    };
    QList<Seitenknopf> leiste;
    const engine::DataSet &t = *dm.TableT;
    if (t.isActive() && t.hasField(QStringLiteral("ID_Seite"))) {
        const engine::FieldDefs felder = t.fieldDefs();
        const int seite = engine::indexOfField(felder, QStringLiteral("ID_Seite"));
        const int name = engine::indexOfField(felder, QStringLiteral("Seitenname"));
        const int sichtbar = engine::indexOfField(felder, QStringLiteral("Sichtbar"));
        for (int zeile = 0; zeile < t.recordCount(); ++zeile) {
            const int p = t.stringAt(zeile, seite).toInt();
            if (p < 1 || p > 15)
                continue;
            leiste.append(knopf(p, name >= 0 ? t.stringAt(zeile, name) : QString(),
                                sichtbar < 0 || t.stringAt(zeile, sichtbar).trimmed() == u"1"));
        }
    }
    if (leiste.isEmpty()) {
        for (int p = 1; p <= 15; ++p)
            leiste.append(knopf(p, QString(), true));
    }
    return leiste;
}

QString SeitenzielText(const Seitenknopf &knopf)
{
    return knopf.name + QStringLiteral(" (Seite %1)").arg(knopf.seite);
}

QString SeitenzielHinweis()
{
    return QStringLiteral("Eintrag anlegen bzw. aktualisieren (vorhandener Eintrag wird überschrieben)");
}
