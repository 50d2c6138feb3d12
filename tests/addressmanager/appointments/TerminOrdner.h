#pragma once

// An appointment folder of its own in a temporary folder, a fixed clock and scripted answers.

#include <Clock.h>
#include <M_Operation.h>
#include <M_Termin.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct TerminOrdner {
    QTemporaryDir tmp;
    platform::ScriptedInteraction fragen;
    QString basis;

    explicit TerminOrdner(const QDate &heute = QDate(2024, 3, 15))
    {
        platform::setUserInteraction(&fragen);
        platform::setNow(QDateTime(heute, QTime(9, 0)));
        basis = tmp.path() + QStringLiteral("/termine/");
        BenutzerWertSchreiben(QStringLiteral("Terminablage"), basis);
        TerminInitialisieren();
    }
    ~TerminOrdner()
    {
        platform::resetClock();
        platform::setUserInteraction(nullptr);
    }

    QDate heute() const { return platform::today(); }
    QString tag(int abstand, const QString &ordner = {}) const
    {
        return basis + ordner + TagesdateiName(heute().addDays(abstand));
    }
    static bool schreiben(const QString &pfad, const QStringList &zeilen)
    {
        return platform::writeTextLines(pfad, zeilen);
    }
    static QStringList lesen(const QString &pfad)
    {
        return TagesdateiLesen(pfad).value_or(QStringList{QStringLiteral("<fehlt>")});
    }
    static QByteArray roh(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
};
