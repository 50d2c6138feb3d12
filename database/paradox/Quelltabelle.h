#pragma once

#include "FieldDef.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace paradox {

// One record of a source table: its values by field name (compared without case).
class Satz
{
public:
    Satz() = default;
    Satz(std::shared_ptr<const engine::FieldDefs> felder, QVariantList werte);

    bool hat(const QString &feld) const;
    // The value in the engine's types; a null QVariant for an empty or missing field.
    QVariant wert(const QString &feld) const;
    // The value as the engine shows it ("" for empty, "dd.MM.yyyy hh:mm:ss", "3,5", "True").
    QString text(const QString &feld) const;
    const engine::FieldDefs &felder() const;
    const QVariantList &werte() const { return m_werte; }

private:
    int index(const QString &feld) const;
    std::shared_ptr<const engine::FieldDefs> m_felder;
    QVariantList m_werte;
};

// A table to read from, whichever kind the file is: a Paradox table of the Windows
// generation (through the pxlib adapter) or one of the engine's own. Read only.
class Quelltabelle
{
public:
    Quelltabelle();
    ~Quelltabelle();

    // False with a German message naming the file.
    bool oeffnen(const QString &pfad, QString *fehler);
    void schliessen();
    bool istParadox() const;
    QString pfad() const;

    const engine::FieldDefs &felder() const;
    bool hatFeld(const QString &feld) const;
    QStringList schluessel() const;
    QStringList uebergangeneFelder() const;
    int anzahl() const;
    // Record `nummer` (0-based) in the table's own order.
    bool satz(int nummer, Satz *satz, QString *fehler);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace paradox
