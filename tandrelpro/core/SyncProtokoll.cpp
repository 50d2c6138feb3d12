#include "SyncProtokoll.h"

#include <QSaveFile>

#include <cstdio>

SyncProtokoll::SyncProtokoll(QObject *parent) : QObject(parent) {}

void SyncProtokoll::zeile(const QString &text)
{
    hinzufuegen(text, false);
}

void SyncProtokoll::fehler(const QString &text)
{
    ++m_fehler;
    hinzufuegen(text, true);
}

void SyncProtokoll::leeren()
{
    m_zeilen.clear();
}

void SyncProtokoll::hinzufuegen(const QString &text, bool istFehler)
{
    // One entry per line, as the log list shows it.
    for (const QString &z : text.split(QLatin1Char('\n'))) {
        QString t = z;
        t.remove(QLatin1Char('\r'));
        m_zeilen.append(t);
        if (m_konsole) {
            std::FILE *ziel = istFehler ? stderr : stdout;
            std::fputs((t + QLatin1Char('\n')).toLocal8Bit().constData(), ziel);
            std::fflush(ziel);
        }
        emit zeileHinzugefuegt(t);
    }
}

bool SyncProtokoll::speichern(const QString &datei) const
{
    QSaveFile out(datei);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((m_zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return out.commit();
}
