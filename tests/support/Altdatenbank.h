#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A database of the older generation as the Windows programs left it, written with pxlib:
//   <ordner>/alt.db (.mb)     main table with contacts K1-K5, workplace AS_ and bank fields
//   <ordner>/alt_Daten/       Jahrestag.DB, Listen/Kunden.db (old identifiers),
//                             Listen/Neu.db, Notizen/Besprechung.db, SQL/abfrage.sql,
//                             Bilder/foto.jpg
// Records (old "ID"):
//   "1"   Firma "Müller & Söhne GmbH", München 80331; K1 Hans Schmidt, K2 Anna Berg,
//         K4 Eva Kurz, K5 Otto Fünf; bank 700 500 00 Stadtsparkasse; notes; changed kGeaendert
//   "2"   Herr Dr. Peter Weiß; works at "Müller & Söhne GmbH" 80331; K3 Lisa Lang (K2 empty);
//         same bank; family: himself (anniversary 12.03.1960, born Weißmann) and Klara
//   "1234567890123456"  Frau Anna Berg, anna@berg.de (the K2 contact of record "1")
//   "4"   Herr Hans Schmidt, h.schmidt@andere.de (not the K1 contact of record "1")
//   "5"   Herr Gustav Geheim, protected: street and notes scrambled by the old program
namespace testdaten {

inline const QDateTime kGeaendert(QDate(2003, 5, 6), QTime(10, 0, 0));
inline const QString kVerschluesselteStrasse = QStringLiteral("\u00a7%Xq\u00b5\u00e4Zr9");
inline const QString kFirmenNotiz = QStringLiteral("Stammkunde seit 1998.\r\nRabatt 3 % – gilt für alle Aufträge über 500 €.");
inline const QString kKontaktNotiz = QStringLiteral("Hans Schmidt: bevorzugt Anrufe am Vormittag, ausführliche Notiz über mehrere Zeilen.");

// Writes the database into `ordner`; returns the path of alt.db. `passwort` protects the main
// table (its memos are then left empty: pxlib cannot write memos into protected tables). False on failure (message in *fehler).
bool AltdatenbankSchreiben(const QString &ordner, QString *hauptTabelle, const QString &passwort = QString(),
                           QString *fehler = nullptr);

// Every file below `ordner` with its SHA-256, for "the old files stay unchanged".
QStringList Pruefsummen(const QString &ordner);

} // namespace testdaten
