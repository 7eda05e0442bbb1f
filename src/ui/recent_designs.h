#pragma once
// The designs opened or saved last, newest first, kept between runs in the
// user's settings of the organisation "kolom" (on Linux
// $XDG_CONFIG_HOME/kolom/kolom.conf).

#include <QString>
#include <QStringList>

namespace kolom {

inline constexpr int kRecentDesignCount = 5;

// The list as stored, at most kRecentDesignCount absolute paths.
QStringList recentDesigns();

// Puts `path` (made absolute and clean) first, once; the oldest beyond the
// count drops out.
void rememberDesign(const QString& path);

// Takes `path` out of the list.
void forgetDesign(const QString& path);

}  // namespace kolom
