// A second workstation for the tests: waits until a start file appears, then adds its
// entries one save at a time, as a user on another computer would.
//   terminschreiber BASIS tag|todo NUMMER ANZAHL STARTDATEI
#include <M_Operation.h>
#include <M_Termin.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 6)
        return 2;
    BenutzerWertSchreiben(QStringLiteral("Terminablage"), a.at(1));
    TerminInitialisieren();
    const bool tag = a.at(2) == QLatin1String("tag");
    const int nummer = a.at(3).toInt();
    const int anzahl = a.at(4).toInt();
    while (!QFileInfo::exists(a.at(5)))
        QThread::usleep(200);
    for (int k = 0; k < anzahl; ++k) {
        const QString text = QStringLiteral("Platz %1 Eintrag %2").arg(nummer).arg(k);
        if (tag) {
            Termine().Tagesdatei = a.at(1) + QStringLiteral("2024-03-20.ter");
            TagesdateiLaden();
            QList<Tageszeile> zeilen = TagesblattZeilen(Vorlagezeiten(), Termine().Tageszeilen);
            zeilen.append({QStringLiteral("11:%1").arg(nummer * anzahl + k, 2, 10, QLatin1Char('0')), text, {}});
            if (TagesblattSpeichern(zeilen) != Tagesspeicherung::Geschrieben)
                return 1;
        } else {
            QList<ToDoZeile> zeilen = ToDoListeLaden();
            zeilen.append({QStringLiteral("2024-03-20 11:00"), text, {}});
            ToDoBlattSave(zeilen);
        }
    }
    return 0;
}
