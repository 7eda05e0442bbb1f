#pragma once
// The decimal separator the window shows: the grid's numbers and the profile
// labels follow the user's locale.

#include <QLocale>
#include <QString>

namespace kolom {

inline QString decimalSeparator() { return QLocale().decimalPoint(); }

// The separator as one byte for the profile labels; '.' when it has none.
inline char labelSeparator() {
    const QString s = decimalSeparator();
    return s.size() == 1 && s[0].toLatin1() != 0 ? s[0].toLatin1() : '.';
}

}  // namespace kolom
