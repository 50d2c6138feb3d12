#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The fields of one address record as texts, looked up by name without regard to case.
//
// The correspondence rules read records through this class only, so that they work on a
// table or query of the data module as well as on a plain map, without depending on the
// table engine. A default-constructed Satzwerte stands for "no record available" (data set
// closed or empty); every rule then yields an empty text.
class Satzwerte
{
public:
    // Answers the text of a field, or nullopt when the record has no field of that name.
    // It is asked with the names as the rules spell them ("VorName" may come as "Vorname")
    // and must compare names without regard to case, as the table engine does.
    using Leser = std::function<std::optional<QString>(const QString &feldname)>;

    Satzwerte() = default;
    explicit Satzwerte(const QHash<QString, QString> &felder);
    explicit Satzwerte(const QVariantMap &felder);
    explicit Satzwerte(Leser leser);

    // False for "no record": closed or empty data set.
    bool verfuegbar() const;

    bool hatFeld(const QString &feldname) const;

    // The field's text as stored; empty when the field is missing or no record is available.
    QString text(const QString &feldname) const;

    // The field's text trimmed.
    QString feld(const QString &feldname) const;

private:
    Leser m_leser;
};
