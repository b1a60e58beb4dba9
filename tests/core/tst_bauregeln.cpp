// Rules of the code base that a compiler does not check, read from the source tree:
// - every mutable value of the logic lives in a module state list (a `*_zustand.h`) that the
//   module's reset covers; no other mutable inline variable, namespace-scope variable or
//   function-local static, unless its line says why with "// kein Modulzustand: <reason>";
// - the folders form layers: core, store, journal, then the sibling subsystems, then the
//   program wiring, then the windows; an include never goes up or sideways between siblings;
// - one reset returns every module to its start values.

#include "factions/inara_fraktions_bearbeitung.h"
#include "core/aenderungs_meldungen.h"
#include "bgs/tick_web_lesen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/module_zuruecksetzen.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The mark is looked for in the raw lines, because the cleaned text has lost its comments. The
// words after the colon are part of the rule: with nothing but blanks behind it the mark has no
// effect.
const QString k_ausnahme = QStringLiteral("// kein Modulzustand:");

// One finding of the state check. `art` is also the second half of the "line:kind" text that the
// recognition test compares.
struct fund {
    qsizetype zeile = 0; // 1-based
    QString art;         // "inline", "namespace", "static"
};

// What an open brace stands for. `klasse` also covers struct, union and enum bodies; `sonst` is
// the rest, such as function bodies, lambdas, control blocks and brace initialisers.
enum class bereich { name_raum, klasse, sonst };

// A line without comments, string and character contents, so braces and semicolons inside them
// do not count. `im_block` carries an open /* */ comment from line to line.
QString ohne_kommentar_und_text(const QString& zeile, bool& im_block)
{
    // Literals keep their quotes and lose only their contents, so `s = "{ x; }"` becomes `s = ""`
    // and is still a complete initialiser. Lines must be passed in file order, since `im_block` is
    // both read and written.
    QString aus;
    aus.reserve(zeile.size());
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        // At the last character the look-ahead is a null QChar, which equals neither '/' nor '*',
        // so no pair is found across a line end.
        const QChar n = i + 1 < zeile.size() ? zeile.at(i + 1) : QChar();
        if (im_block) {
            if (c == u'*' && n == u'/') {
                im_block = false;
                ++i;
            }
            continue;
        }
        if (c == u'/' && n == u'/')
            break;
        if (c == u'/' && n == u'*') {
            im_block = true;
            ++i;
            continue;
        }
        // An apostrophe straight after a digit is a digit separator, as in 64'800. Taken for a
        // character literal it would swallow the rest of the line with its semicolon, and the next
        // statement would be joined to this one.
        const bool zahl_trenner = c == u'\'' && i > 0 && zeile.at(i - 1).isDigit();
        if ((c == u'"' || c == u'\'') && !zahl_trenner) {
            aus.append(c);
            // Runs to the matching quote and skips the character after a backslash, so \" does not
            // end the text. A literal without an end on this line stops at the line end, and the
            // closing quote is appended all the same.
            for (++i; i < zeile.size() && zeile.at(i) != c; ++i) {
                if (zeile.at(i) == u'\\')
                    ++i;
            }
            aus.append(c);
            continue;
        }
        aus.append(c);
    }
    return aus;
}

// The text without template arguments: "QHash<QString, int> x" becomes "QHash x".
QString ohne_vorlagen(const QString& text)
{
    // Counts the depth of angle brackets, so nested arguments go too: `QHash<QString, QList<int>>
    // x` leaves `QHash x`. A '>' without an open '<' is kept, as in `->`.
    QString aus;
    int tiefe = 0;
    for (const QChar c : text) {
        if (c == u'<')
            ++tiefe;
        else if (c == u'>' && tiefe > 0)
            --tiefe;
        else if (tiefe == 0)
            aus.append(c);
    }
    return aus;
}

// Whether statement `satz` (comments and texts gone, one line) declares a mutable variable:
// no function or macro call before its initialiser, no const, not a declaration of another kind.
bool ist_veraenderliche_variable(const QString& satz)
{
    // Anchored at the start: a statement that begins with one of these words is not a variable
    // declaration for this check, whatever follows.
    static const QRegularExpression k_andere_art(QStringLiteral(
        "^(using|typedef|template|namespace|class|struct|enum|union|friend|static_assert|return|"
        "public|private|protected|case|default|goto|break|continue|if|else|for|while|do|switch|"
        "extern\\s*\"C\"|#)\\b"));
    static const QRegularExpression k_konstant(QStringLiteral("\\b(const|constexpr|consteval)\\b"));
    // A declaration needs a type and a name next to each other, with blanks, * or & between them,
    // and may end in one array bound. Colons count as name characters, so `QString Klasse::wert`
    // matches; a single name such as `x` does not. Only the end is anchored, so specifiers in
    // front do no harm.
    static const QRegularExpression k_zwei_namen(QStringLiteral("[\\w:]+[\\s*&]+[\\w:]+\\s*(\\[[^\\]]*\\])?\\s*$"));
    const QString s = satz.trimmed();
    if (s.isEmpty() || k_andere_art.match(s).hasMatch())
        return false;
    // Template arguments go first, for two reasons: their commas would cut the head too early, and
    // a const inside them says nothing about the variable itself.
    QString kopf = ohne_vorlagen(s);
    // Cuts at the first '=' and then at the first ',', so only the first declared name is left:
    // `QString body, system` becomes `QString body`. Calls and const in the initialiser are cut
    // off as well and do not influence the result.
    for (const QChar ende : {u'=', u','}) {
        const qsizetype p = kopf.indexOf(ende);
        if (p >= 0)
            kopf.truncate(p);
    }
    // A parenthesis still in the head means a function declaration or a macro call, since those of
    // an initialiser after '=' are already gone.
    if (kopf.contains(u'(') || kopf.contains(u')') || k_konstant.match(kopf).hasMatch())
        return false;
    return k_zwei_namen.match(kopf.trimmed()).hasMatch();
}

// Every mutable state outside a module state list in `text` (a file named `datei`).
QList<fund> pruefe_modulzustand(const QString& datei, const QString& text)
{
    static const QRegularExpression k_makro_zeile(QStringLiteral("^\\s*[A-Z][A-Z0-9_]*\\(.*\\)\\s*$"));
    static const QRegularExpression k_inline(QStringLiteral("^(static\\s+)?inline\\b"));
    static const QRegularExpression k_static(QStringLiteral("^(thread_local\\s+)?static\\s"));
    // The file name excuses only variables at namespace scope. Function-local statics and static
    // inline class members are reported in a state list file as well.
    const bool zustands_datei = datei.endsWith(QStringLiteral("_zustand.h"));
    const QStringList zeilen = text.split(u'\n');

    QList<fund> funde;
    // Both stacks grow and shrink together, one entry per open brace: the kind of scope, and the
    // count of parentheses open outside it. An empty scope stack means file level, which is
    // treated like a namespace.
    QList<bereich> stapel;
    QList<int> klammern_stapel;
    int klammern = 0;
    // The statement read so far, cleaned and possibly collected over several lines. `satz_beginn`
    // is the 0-based line of its first character that is not blank, or -1 while there is none.
    QString satz;
    qsizetype satz_beginn = -1;
    bool im_block = false;
    bool in_makro = false;

    // Looks at each line of the statement, first to last, so the reason may stand on any line of a
    // long declaration.
    auto ausgenommen = [&](qsizetype von, qsizetype bis) {
        for (qsizetype z = von; z <= bis && z < zeilen.size(); ++z) {
            const qsizetype p = zeilen.at(z).indexOf(k_ausnahme);
            if (p >= 0 && !zeilen.at(z).mid(p + k_ausnahme.size()).trimmed().isEmpty())
                return true;
        }
        return false;
    };
    // One `sonst` anywhere on the stack is enough: a class or a plain block nested in a function
    // still counts as inside the function.
    auto in_funktion = [&] { return stapel.contains(bereich::sonst); };
    // Looks at the statement ended at line `ende`, in the scope on top of the stack.
    auto satz_pruefen = [&](qsizetype ende) {
        // Copies the statement and clears the shared state before any return, so each path leaves
        // the reader ready for the next statement.
        const QString s = satz.simplified();
        const qsizetype beginn = satz_beginn < 0 ? ende : satz_beginn;
        satz.clear();
        satz_beginn = -1;
        if (s.isEmpty() || ausgenommen(beginn, ende))
            return;
        QString art;
        if (in_funktion()) {
            // "static" and what stands before it are cut off (6 is the length of the word).
            // Otherwise it could pass as the type name, and `static x` would look like a type with
            // a name.
            if (k_static.match(s).hasMatch() && ist_veraenderliche_variable(s.mid(s.indexOf(u"static") + 6)))
                art = QStringLiteral("static");
        } else if (!stapel.isEmpty() && stapel.constLast() == bereich::klasse) {
            // Ordinary members belong to an object and are no module state; `static inline`
            // defines a shared value right in the class.
            if (k_inline.match(s).hasMatch() && s.startsWith(u"static") && ist_veraenderliche_variable(s))
                art = QStringLiteral("inline");
        } else if (ist_veraenderliche_variable(s)) {
            // A namespace-scope `static` has the kind "namespace", because only the word inline
            // selects the other one.
            if (!zustands_datei)
                art = k_inline.match(s).hasMatch() ? QStringLiteral("inline") : QStringLiteral("namespace");
        }
        // The finding carries the line where the statement began, not the one where it ended, and
        // turns the 0-based index into a 1-based line number.
        if (!art.isEmpty())
            funde.append({beginn + 1, art});
    };

    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QString roh = zeilen.at(z);
        const bool war_im_block = im_block;
        const QString zeile = ohne_kommentar_und_text(roh, im_block);
        // Preprocessor lines are skipped whole, and a trailing backslash carries the skipping on.
        // For a #define over three lines, the first two set `in_makro`; the third is skipped
        // because of it and clears it, so the fourth is read normally.
        if (in_makro || (!war_im_block && zeile.trimmed().startsWith(u'#'))) {
            in_makro = zeile.trimmed().endsWith(u'\\');
            continue;
        }
        for (const QChar c : zeile) {
            if (satz_beginn < 0 && !c.isSpace())
                satz_beginn = z;
            if (c == u'(') {
                ++klammern;
            } else if (c == u')') {
                --klammern;
            } else if (c == u';' && klammern <= 0) {
                // Only a semicolon outside parentheses ends a statement. The two in `for (int i =
                // 0; i < 3; ++i)` are appended like other characters.
                satz_pruefen(z);
                continue;
            } else if (c == u'{') {
                // The head must be read before `satz_pruefen` below, which empties `satz`.
                const QString kopf = satz.simplified();
                static const QRegularExpression k_name_raum(QStringLiteral("(^|\\s)(namespace|extern\\s*\"C\")\\b"));
                static const QRegularExpression k_klasse(QStringLiteral("^(template\\s*<.*>\\s*)?(class|struct|union|enum)\\b"));
                bereich b = bereich::sonst;
                if (k_name_raum.match(kopf).hasMatch() && !kopf.contains(u'='))
                    b = bereich::name_raum;
                else if (k_klasse.match(kopf).hasMatch())
                    b = bereich::klasse;
                // The text before the brace is judged in the outer scope, so this must come before
                // the push. It is how `QList<int> werte{1, 2};` and `static QTimer* timer = [] {`
                // are found. The semicolon after the closing brace then sees an empty statement or
                // just `()`, so nothing is reported twice.
                satz_pruefen(z);
                stapel.append(b);
                // The count starts at zero inside the braces. In a lambda passed as a call
                // argument the call's parenthesis is still open, and without this the semicolons
                // of the lambda's body would not end its statements.
                klammern_stapel.append(klammern);
                klammern = 0;
                continue;
            } else if (c == u'}') {
                // What is left before a closing brace has no semicolon, such as the values of an
                // initialiser or the last enumerator, and is dropped unchecked.
                satz.clear();
                satz_beginn = -1;
                // A surplus closing brace finds an empty stack and is ignored.
                if (!stapel.isEmpty()) {
                    stapel.removeLast();
                    klammern = klammern_stapel.takeLast();
                }
                continue;
            }
            satz.append(c);
        }
        // Stands in for the line break, so a type at the end of one line and a name at the start
        // of the next do not grow into one word.
        satz.append(u' ');
        // A macro use on a line of its own ends its statement without a semicolon.
        if (klammern == 0 && k_makro_zeile.match(zeile).hasMatch()) {
            // Without this, `LISTE(X)` would stay in front of the following `inline int n = 0;`,
            // and its parentheses would make the whole look like a function, hiding the variable.
            satz.clear();
            satz_beginn = -1;
        }
    }
    return funde;
}

// The layer of a folder under src/; siblings share a rank. -1 for a folder outside the order.
int schicht(const QString& ordner)
{
    // A new folder under src/ has to be entered here, or `pruefe_schichten` reports the includes
    // into it from other files and its own. The empty name is src/ itself, ranked highest so that
    // it may include every listed folder.
    static const QHash<QString, int> k_schichten{
        {QStringLiteral("core"), 0},        {QStringLiteral("store"), 1},
        {QStringLiteral("journal"), 2},     {QStringLiteral("bgs"), 3},
        {QStringLiteral("exploration"), 3}, {QStringLiteral("trade"), 3},
        {QStringLiteral("routes"), 3},      {QStringLiteral("colonisation"), 3},
        {QStringLiteral("factions"), 3},    {QStringLiteral("programm"), 4},
        {QStringLiteral("ui"), 5},          {QString(), 6},
    };
    return k_schichten.value(ordner, -1);
}

// Lines of `text` (in folder `ordner` under src/, empty for src/ itself) whose include reaches a
// higher layer or a sibling subsystem.
QList<qsizetype> pruefe_schichten(const QString& ordner, const QString& text)
{
    // Takes the first path part of a quoted include. `<QString>` and `"pch.h"` have no such part
    // and are passed over, and a deeper path such as `"ui/app/a.h"` counts as `ui`.
    static const QRegularExpression k_include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z_]+)/"));
    QList<qsizetype> funde;
    const QStringList zeilen = text.split(u'\n');
    const int eigene = schicht(ordner);
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const auto m = k_include.match(zeilen.at(z));
        if (!m.hasMatch())
            continue;
        const QString ziel = m.captured(1);
        const int ziel_schicht = schicht(ziel);
        // An unknown folder on either side counts as a violation rather than being let through.
        // Equal rank is allowed only within one folder: `routes` to `bgs` is 3 to 3 with different
        // names and is reported, `bgs` to `bgs` is not, and `journal` to `bgs` fails as 2 to 3.
        if (ziel_schicht < 0 || eigene < 0 || ziel_schicht > eigene || (ziel_schicht == eigene && ziel != ordner))
            funde.append(z + 1);
    }
    return funde;
}

// Every source file under src/ with its folder (the first path part; empty for src/ itself).
QList<std::pair<QString, QString>> quelldateien()
{
    // The macro must expand to a string literal, because it is joined with "/src/" at compile
    // time. The closing slash makes the cut-off paths start with the folder name, which both
    // callers rely on.
    const QString wurzel = QStringLiteral(KORVANE_QUELLEN "/src/");
    QList<std::pair<QString, QString>> dateien;
    QDirIterator it(wurzel, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien.append({pfad.mid(wurzel.size()), pfad});
    }
    // The directory iterator promises no order; sorting by relative path keeps the reports the
    // same from run to run.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// A file that cannot be opened gives the same empty text as an empty file.
QString lies(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

}

// Each recogniser is first tried on small texts with known answers, then run over the real tree.
// Qt Test calls a `_data` slot to fill the table for the slot of the same name.
class tst_bauregeln : public QObject {
    Q_OBJECT

private slots:
    void modulzustand_erkennung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet"); // "line:kind" per finding, blank-separated

        // The files need not exist. `pruefe_modulzustand` uses the name only for its ending, so .h
        // and .cpp are judged alike.
        const QString h = QStringLiteral("a/modul.h");
        const QString c = QStringLiteral("a/modul.cpp");
        // Forms as written in this code base before the state lists.
        QTest::newRow("inline global") << h << "namespace N {\ninline QString e_aktueller_cmdr;\n}" << "2:inline";
        QTest::newRow("inline mit Wert") << h << "namespace N {\ninline qint64 w_x = -1;\n}" << "2:inline";
        QTest::newRow("inline Vorlage") << h << "namespace N {\ninline QHash<QString, qint64> w_versuche;\n}" << "2:inline";
        QTest::newRow("inline aus Konstante") << h << "inline QString e_server = k_vorgabe_server;" << "1:inline";
        QTest::newRow("static im Namensraum") << c << "namespace {\nstatic QString letzter;\n}" << "2:namespace";
        QTest::newRow("anonymer Namensraum") << c << "namespace N {\nnamespace {\nQHash<QString, int> cache;\n}\n}" << "3:namespace";
        QTest::newRow("Klammer-Initialisierung") << c << "namespace {\nQList<int> werte{1, 2};\n}" << "2:namespace";
        QTest::newRow("Definition eines Klassenwerts") << c << "QString Klasse::wert;" << "1:namespace";
        QTest::newRow("static in Funktion") << c << "void f()\n{\n    static qint64 grenze = 0;\n}" << "3:static";
        // Two names in one declaration give one finding, because the check looks at the first name
        // only.
        QTest::newRow("mehrere static") << c << "void f()\n{\n    static QString body, system;\n}" << "3:static";
        QTest::newRow("static aus Lambda") << c << "QTimer* t()\n{\n    static QTimer* timer = [] {\n        return new QTimer;\n    }();\n    return timer;\n}" << "3:static";
        // Two findings: the lambda variable itself is mutable at namespace scope, and the static
        // lies inside its body.
        QTest::newRow("static in Lambda") << c << "auto f = [] {\n    static int n = 0;\n};" << "1:namespace 2:static";
        QTest::newRow("static in Methode") << h << "class K {\n    void f() { static int n = 0; }\n};" << "2:static";
        QTest::newRow("static inline Klassenwert") << h << "struct K {\n    static inline int n = 0;\n};" << "2:inline";
        QTest::newRow("nach Makrozeile") << h << "namespace N {\nLISTE(X)\ninline int n = 0;\n}" << "3:inline";
        // Allowed forms.
        QTest::newRow("Zustandsdatei") << QStringLiteral("a/modul_zustand.h") << "namespace N {\ninline QString wert;\n}" << "";
        QTest::newRow("constexpr") << h << "inline constexpr qint64 k_x = 5;" << "";
        QTest::newRow("const inline") << h << "inline const QString k_x = QStringLiteral(\"a\");" << "";
        QTest::newRow("static const in Funktion") << c << "void f()\n{\n    static const QRegularExpression r(QStringLiteral(\"x\"));\n}" << "";
        QTest::newRow("static constexpr") << c << "void f()\n{\n    static constexpr int n = 3;\n}" << "";
        QTest::newRow("Funktionen") << h << "inline QString name(const QString& x);\nstatic void f();\nvoid g() {}\nQString h(int a,\n          int b);" << "";
        QTest::newRow("Klassenglieder") << h << "class K {\n    QString name;\n    static QString f(int);\n    qint64 n = 0;\n};" << "";
        // The braces and the semicolon in the text must not open a scope or end a statement, and
        // an ordinary local variable is no module state.
        QTest::newRow("lokale Variablen") << c << "void f()\n{\n    QString s = \"{ static x; }\";\n    for (int i = 0; i < 3; ++i) {}\n}" << "";
        QTest::newRow("Makro über Zeilen") << h << "#define LISTE(X) \\\n    X(int, a, 0) \\\n    X(int, b, 1)\nnamespace N {}" << "";
        QTest::newRow("Kommentar") << c << "/* inline QString x;\n static int y; */\n// QString z;" << "";
        QTest::newRow("using und Alias") << c << "namespace zvf = zentrale;\nusing N::wert;\nusing typ = QList<int>;" << "";
        // The second line is the real test: if the separator opened a literal, `y` would join the
        // constexpr statement and go unnoticed.
        QTest::newRow("Zahltrenner") << c << "constexpr qint64 k_x = 64'800;\nQString y;" << "2:namespace";
        QTest::newRow("begründete Ausnahme") << c << "void f()\n{\n    static Tabelle t; // kein Modulzustand: wird einmal beim Start gesetzt\n}" << "";
        QTest::newRow("Ausnahme ohne Grund") << c << "void f()\n{\n    static Tabelle t; // kein Modulzustand:\n}" << "3:static";
    }
    void modulzustand_erkennung()
    {
        QFETCH(QString, datei);
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QStringList gefunden;
        // Findings come in the order in which their statements end, which is the order `erwartet`
        // has to list them in.
        for (const fund& f : pruefe_modulzustand(datei, text))
            gefunden.append(QStringLiteral("%1:%2").arg(f.zeile).arg(f.art));
        QCOMPARE(gefunden.join(u' '), erwartet);
    }

    // The logic folders hold no mutable state outside the module state lists.
    void kein_zustand_ausserhalb_der_listen()
    {
        QStringList fehler;
        for (const auto& [relativ, pfad] : quelldateien()) {
            if (relativ.startsWith(QStringLiteral("ui/")) || relativ == QStringLiteral("main.cpp"))
                continue;
            const QString text = lies(pfad);
            // Catches a file that could not be read, which would otherwise pass as one without
            // findings. An empty source file fails here too.
            QVERIFY2(!text.isEmpty(), qPrintable(pfad));
            for (const fund& f : pruefe_modulzustand(relativ, text))
                fehler.append(QStringLiteral("src/%1:%2: %3").arg(relativ).arg(f.zeile).arg(f.art));
        }
        // Each finding on a line of its own: the failure message alone would be cut short.
        for (const QString& f : std::as_const(fehler))
            qWarning("%s: veränderlicher Wert außerhalb einer Modulzustandsliste", qPrintable(f));
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fundstellen").arg(fehler.size())));
    }

    void schichten_erkennung_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("erwartet");
        QTest::newRow("nach unten") << "journal" << "#include \"core/a.h\"\n#include \"store/b.h\"" << QList<qsizetype>{};
        QTest::newRow("im eigenen Ordner") << "bgs" << "#include \"bgs/a.h\"" << QList<qsizetype>{};
        QTest::newRow("Fenster nutzen alles") << "ui" << "#include \"programm/a.h\"\n#include \"bgs/b.h\"" << QList<qsizetype>{};
        QTest::newRow("core nach journal") << "core" << "#include \"core/a.h\"\n#include \"journal/event_auswertung.h\"" << QList<qsizetype>{2};
        QTest::newRow("store nach journal") << "store" << "  # include \"journal/a.h\"" << QList<qsizetype>{1};
        // The blank line between the includes shows that lines of the text are counted, not
        // includes.
        QTest::newRow("journal nach bgs und routes") << "journal" << "#include \"bgs/missionen.h\"\n\n#include \"routes/r.h\"" << QList<qsizetype>{1, 3};
        QTest::newRow("Geschwister") << "routes" << "#include \"bgs/a.h\"" << QList<qsizetype>{1};
        QTest::newRow("Logik nach Fenster") << "programm" << "#include \"ui/app/a.h\"" << QList<qsizetype>{1};
        // A folder missing from the table is reported even for an include from the lowest layer.
        QTest::newRow("unbekannter Ordner") << "core" << "#include \"neu/a.h\"" << QList<qsizetype>{1};
        QTest::newRow("Systemkopf") << "core" << "#include <QString>\n#include \"pch.h\"" << QList<qsizetype>{};
    }
    void schichten_erkennung()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, erwartet);
        QCOMPARE(pruefe_schichten(ordner, text), erwartet);
    }

    // No file under src/ includes upwards or sideways.
    void schichten_ohne_zyklen()
    {
        QStringList fehler;
        for (const auto& [relativ, pfad] : quelldateien()) {
            // The first path part decides the layer, however deep the file lies. A file directly
            // in src/ has no slash and gets the empty folder name, rank 6.
            const qsizetype strich = relativ.indexOf(u'/');
            const QString ordner = strich < 0 ? QString() : relativ.left(strich);
            for (const qsizetype z : pruefe_schichten(ordner, lies(pfad)))
                fehler.append(QStringLiteral("src/%1:%2").arg(relativ).arg(z));
        }
        for (const QString& f : std::as_const(fehler))
            qWarning("%s: Einbindung nach oben oder zur Seite", qPrintable(f));
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fundstellen").arg(fehler.size())));
    }

    // One reset puts values of every kind of module back to their start values.
    void ein_zuruecksetzen_fuer_alle()
    {
        // Each value set here must differ from its start value, or the checks after the reset
        // would pass without a reset. That is why the flag, which starts as true, is set to false.
        Grund_funktionen::w_akt_bgs_tick_index = 4;
        // A null entry is enough to make the list non-empty.
        Grund_funktionen::Systeme.append(nullptr);
        Event_auswertung::w_aktueller_system_index = 7;
        Event_auswertung::e_aktueller_cmdr = QStringLiteral("Jameson");
        Routenbearbeitung::w_akt_kurs = 90;
        Routenbearbeitung::flag_zeige_kurs_window = false;
        Auswertung_von_files::e_inara_server = QStringLiteral("http://127.0.0.1:1/");
        Inara_fraktions_bearbeitung::e_aktuelle_inara_fraktion = QStringLiteral("Partei");
        zentrale_variablen_festlegungen::e_start_msg.append(QStringLiteral("x"));

        Grund_funktionen::alle_module_zuruecksetzen();

        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, -1);
        QVERIFY(Grund_funktionen::Systeme.isEmpty());
        QCOMPARE(Event_auswertung::w_aktueller_system_index, 0);
        QVERIFY(Event_auswertung::e_aktueller_cmdr.isEmpty());
        QCOMPARE(Routenbearbeitung::w_akt_kurs, -1);
        QVERIFY(Routenbearbeitung::flag_zeige_kurs_window);
        // The start value is a named default here, not an empty text, so a reset that merely
        // cleared the string would fail.
        QCOMPARE(Auswertung_von_files::e_inara_server, Auswertung_von_files::k_vorgabe_inara_server);
        QVERIFY(Inara_fraktions_bearbeitung::e_aktuelle_inara_fraktion.isEmpty());
        QVERIFY(zentrale_variablen_festlegungen::e_start_msg.isEmpty());
    }
    // A notice the program needs a receiver for, sent while the wiring connected none, is a
    // failure that shows: the debug build stops with the notice's name (seen from a child run of
    // this program), the program puts it on the error line. With a receiver nothing is reported.
    void ungesetzter_anschluss_wird_gesehen()
    {
        // Starts from a state without the program's own receivers, so the outcome depends only on
        // what this test connects.
        aenderungs_meldungen::verdrahtung_loesen();
        auto& meldungen = aenderungs_meldungen::journal();
        // The result tells whether a receiver was there: true with one, false without, as far as
        // the call returns at all.
        const auto senden = [&meldungen] {
            return Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::kampfzone_verlassen,
                                                        "kampfzone_verlassen");
        };
        // The child run takes this branch. It has to stand before the part that starts a process,
        // or each child would start another. If the send does not stop the child, it ends normally
        // and the exit check in the parent fails.
        if (qEnvironmentVariableIsSet("KORVANE_UNGESETZTER_ANSCHLUSS")) {
            senden();
            return;
        }
        {
            // The block limits the life of `empfaenger`: its destruction removes the connection,
            // so the sends after the block find no receiver again.
            QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
            QObject empfaenger;
            QObject::connect(&meldungen, &journal_meldungen::kampfzone_verlassen, &empfaenger, [] {});
            QVERIFY(senden());
            QCOMPARE(fehlerzeile.size(), 0);
        }
#ifdef QT_NO_DEBUG
        // Without debug checks the call returns, so the result and the error line can be examined
        // in this same process.
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QVERIFY(!senden());
        QCOMPARE(fehlerzeile.size(), 1);
        QVERIFY(fehlerzeile.at(0).at(0).toString().contains(QStringLiteral("kampfzone_verlassen")));
#else
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Only the presence of the variable is tested, not its value. It is added to a copy of the
        // environment, so this process does not see it.
        umgebung.insert(QStringLiteral("KORVANE_UNGESETZTER_ANSCHLUSS"), QStringLiteral("1"));
        kind.setProcessEnvironment(umgebung);
        // The argument is the name of this slot, so the child runs this one test and not the whole
        // program. It must be changed along with the slot's name.
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("ungesetzter_anschluss_wird_gesehen")});
        KORVANE_WARTE_AUF_KIND(kind, 60000);
        // A forced stop can show as a crash or as an ordinary exit with a non-zero code, so both
        // are accepted. The crash is asked for first because the exit code means nothing after
        // one.
        QVERIFY(kind.exitStatus() == QProcess::CrashExit || kind.exitCode() != 0);
        // Both streams are joined, so it does not matter which of them the message was written to.
        const QString ausgabe = QString::fromLocal8Bit(kind.readAllStandardError() + kind.readAllStandardOutput());
        QVERIFY2(ausgabe.contains(QStringLiteral("kampfzone_verlassen")), qPrintable(ausgabe.left(2000)));
        // This wording must match the text that is printed on the stop; a change there has to be
        // repeated here. On failure the start of the child's output is shown, cut to 2000
        // characters.
        QVERIFY2(ausgabe.contains(QStringLiteral("notice sent before the program's wiring connected its receiver")),
                 qPrintable(ausgabe.left(2000)));
#endif
    }
};

// Creates a QCoreApplication and no GUI, so the test runs without a display; `applicationFilePath`
// above needs that application object.
QTEST_GUILESS_MAIN(tst_bauregeln)
#include "tst_bauregeln.moc"
