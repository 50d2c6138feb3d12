#include "Satzwerte.h"

namespace {

Satzwerte::Leser leserAusTabelle(QHash<QString, QString> klein)
{
    return [klein = std::move(klein)](const QString &feldname) -> std::optional<QString> {
        const auto it = klein.constFind(feldname.toLower());
        if (it == klein.constEnd())
            return std::nullopt;
        return it.value();
    };
}

} // namespace

Satzwerte::Satzwerte(const QHash<QString, QString> &felder)
{
    QHash<QString, QString> klein;
    for (auto it = felder.constBegin(); it != felder.constEnd(); ++it)
        klein.insert(it.key().toLower(), it.value());
    m_leser = leserAusTabelle(std::move(klein));
}

Satzwerte::Satzwerte(const QVariantMap &felder)
{
    QHash<QString, QString> klein;
    for (auto it = felder.constBegin(); it != felder.constEnd(); ++it)
        klein.insert(it.key().toLower(), it.value().toString());
    m_leser = leserAusTabelle(std::move(klein));
}

Satzwerte::Satzwerte(Leser leser)
    : m_leser(std::move(leser))
{
}

bool Satzwerte::verfuegbar() const
{
    return static_cast<bool>(m_leser);
}

bool Satzwerte::hatFeld(const QString &feldname) const
{
    return m_leser && m_leser(feldname).has_value();
}

QString Satzwerte::text(const QString &feldname) const
{
    if (!m_leser)
        return {};
    return m_leser(feldname).value_or(QString());
}

QString Satzwerte::feld(const QString &feldname) const
{
    return text(feldname).trimmed();
}
