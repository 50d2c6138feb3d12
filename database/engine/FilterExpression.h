#pragma once

#include "FieldDef.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace engine {

// A data-set filter such as "[ID_U] = 'W' AND [Satztyp] > '#'", turned into an SQLite
// condition with bound values: the literal texts never become SQL. Texts compare without
// case and a blank field equals ''.
class FilterExpression
{
public:
    struct Node;

    // Throws EngineError with a German message when the expression is malformed.
    explicit FilterExpression(const QString &expression);
    ~FilterExpression();
    FilterExpression(FilterExpression &&) noexcept;
    FilterExpression &operator=(FilterExpression &&) noexcept;

    QString text() const { return m_text; }
    bool isEmpty() const { return !m_root; }

    // The condition over the columns of fields, appending the values it binds to values.
    // Throws EngineError for an unknown field or a literal of the wrong type.
    QString toSql(const FieldDefs &fields, QVariantList &values) const;

private:
    QString m_text;
    std::unique_ptr<Node> m_root;
};

} // namespace engine
