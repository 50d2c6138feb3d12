#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

// "Neuer Auftrag": names a new order folder below the current document folder.
class TFormNeuerAuftrag : public QDialog
{
    Q_OBJECT
public:
    TFormNeuerAuftrag(const QString &dokumentordner, const QString &textfeldVorlage, QWidget *parent = nullptr);

    // The folder to show after OK; nullopt when cancelled.
    static std::optional<QString> ausfuehren(const QString &dokumentordner, const QString &textfeldVorlage,
                                             QWidget *parent = nullptr);

    QLineEdit *eingabe() const { return m_eingabe; }
    QString ordner() const { return m_ordner; }

private:
    void okGeklickt();

    QString m_dokumentordner;
    QString m_vorlage;
    QString m_ordner;
    QLineEdit *m_eingabe = nullptr;
};
