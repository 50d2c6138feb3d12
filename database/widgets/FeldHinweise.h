#pragma once

#include <QString>

class QWidget;
namespace engine {
class DataSet;
}

// Data-aware controls: a widget that shows a field of a data set is marked with it, so that
// routines over a whole form (FeldHinweise) find the field behind each control.
void DatenfeldZuordnen(QWidget *steuerung, engine::DataSet *datensatz, const QString &feld);
engine::DataSet *DatensatzVon(const QWidget *steuerung);
QString DatenfeldVon(const QWidget *steuerung);

// The tag value (widget property "tag") of controls that keep their own hint.
inline constexpr int kEigenerHinweisTag = 50;

// Every data-aware edit, combo box and memo of the form not tagged 50 gets the hint
// field name + " (" + field size + ")"; edits of text fields also get the field size as their
// maximum length. Controls whose data set is not open get no hint. Returns how many got one.
int FeldHinweise(QWidget *form);
