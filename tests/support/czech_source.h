// The tests name the program's longer sentences by their English
// translation and check the window's Czech against the source text that the
// English translation was made from, so the Czech stands in one place only:
// the code, from which the translations' sources are extracted.
#pragma once

#include <QString>

namespace tamsel::test_support {

// The Czech source of the one message whose English translation is
// `english`; where there is no such message or more than one, a text in
// angle brackets that says so, which no window shows.
QString CzechSource(const QString& english);

// The same for the one message whose English translation begins with
// `beginning`, for a test that names a long text by its first words.
QString CzechSourceBeginning(const QString& beginning);

}  // namespace tamsel::test_support
