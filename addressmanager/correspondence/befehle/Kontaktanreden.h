#pragma once

#include <QString>
#include <QStringList>

// The formal salutations of the contact persons of an address of the current database (its
// sub-records of page letter "K" and the addresses they link to), in the order of the
// sub-records: the pick list of an order's salutation row. Read through data sets of their own,
// so that the views the window shows stay where they are.
QStringList Kontaktanreden(const QString &id0);
