#pragma once

#include "FieldDef.h"

#include <QString>
#include <QVariant>

// Conversions between a field's stored form (null, qint64, double, QString as laid down in
// StorageConventions.h) and the values and texts the programs read and write.
namespace engine::fieldvalue {

// Typed value: QString, QDateTime, QDate, QTime, bool, qint64 or double; null when blank.
QVariant toValue(const FieldDef &field, const QVariant &stored);
// The text the programs see: "" for blank, German dates "dd.MM.yyyy hh:mm:ss", "3,5".
QString toText(const FieldDef &field, const QVariant &stored);

// Stored form of a text typed or handed in; an empty text is a blank. Text fields are cut
// to their size. Throws EngineError when the text is no value of the field's type.
QVariant fromText(const FieldDef &field, const QString &text);
// Stored form of a value of any type (QString goes through fromText).
QVariant fromValue(const FieldDef &field, const QVariant &value);

// SQLite's order of stored values (null < numbers < text; text by code units).
int compareStored(const QVariant &left, const QVariant &right);

} // namespace engine::fieldvalue
