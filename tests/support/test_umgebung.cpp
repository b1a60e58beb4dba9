/*
 * Sets up what tests need around them: separate standard paths, folders of real data, temporary
 * files, a settable clock and fake platform services. For child processes, warte_auf_kind ends one
 * that takes too long, and fehlschlag_leser picks the failed checks out of QtTest output for the
 * reports. AufzeichnendeDienste installs itself as the platform services and passes its questions
 * to beantworte, which notes the call in aufrufe and takes the next queued answer. Clock and
 * services are shared by the whole program, so the destructors of TestUhr and AufzeichnendeDienste
 * set them back.
 */
#include "support/test_umgebung.h"

#include <algorithm>
#include <cstring>

#include "core/uhr.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvane_test {

void init_test_umgebung()
{
    // Paths already fetched from QStandardPaths stay as they were, so this has to run before other
    // code asks for one.
    QStandardPaths::setTestModeEnabled(true);
}

namespace {

// `teil` of the folder $KORVANE_SHARED names, or `eigen` (the project's own copy) without it.
QString daten_ordner(const QString& teil, const QString& eigen)
{
    // An empty variable counts as unset. With "/x" and the part "json" the result is "/x/json/".
    const QByteArray env = qgetenv("KORVANE_SHARED");
    const QString ordner = env.isEmpty() ? eigen : QString::fromLocal8Bit(env) + QLatin1Char('/') + teil;
    // cleanPath drops a trailing slash, so appending one here leaves exactly one, and callers can
    // join a file name directly.
    return QDir::cleanPath(QDir(ordner).absolutePath()) + QLatin1Char('/');
}

}

QString journal_ordner()
{
    return daten_ordner(QStringLiteral("journals"), QStringLiteral(KORVANE_TESTDATEN "/journale"));
}
QString json_ordner() { return daten_ordner(QStringLiteral("json"), QStringLiteral(KORVANE_TESTDATEN "/json")); }
QString canonn_ordner()
{
    return daten_ordner(QStringLiteral("canonn"), QStringLiteral(KORVANE_QUELLEN "/data/canonn"));
}
QString testdaten_ordner() { return QStringLiteral(KORVANE_TESTDATEN "/"); }

QString fehlende_daten(const QString& ordner, const QStringList& dateien)
{
    // A missing folder ends the check at once; otherwise every pattern would be listed as missing
    // too.
    if (!QFileInfo(ordner).isDir())
        return QStringLiteral("Der Ordner %1 fehlt.").arg(ordner);
    QStringList fehlt;
    QStringList leer;
    for (const QString& muster : dateien) {
        const qsizetype schnitt = muster.lastIndexOf(u'/');
        const QDir dir(ordner + muster.left(schnitt + 1));
        // QDir leaves hidden files out unless asked, and an existing one would then be reported as
        // missing.
        const QFileInfoList gefunden =
            dir.entryInfoList({muster.mid(schnitt + 1)}, QDir::Files | QDir::Hidden, QDir::Name);
        if (gefunden.isEmpty())
            fehlt.append(ordner + muster);
        for (const QFileInfo& datei : gefunden) {
            if (datei.size() == 0)
                leer.append(datei.filePath());
        }
    }
    QStringList gruende;
    if (!fehlt.isEmpty())
        gruende.append(QStringLiteral("Es fehlt: ") + fehlt.join(QStringLiteral(", ")));
    if (!leer.isEmpty())
        gruende.append(QStringLiteral("Leer: ") + leer.join(QStringLiteral(", ")));
    // With nothing missing and nothing empty the list has no entries, and the join gives the empty
    // string that means all is there.
    return gruende.join(QStringLiteral(". "));
}

namespace {

// A line QtTest begins an incident or its totals with: the end of the failure before it.
bool qtest_zeilenkopf(const QString& t)
{
    static const QStringList koepfe = {QStringLiteral("PASS   :"), QStringLiteral("FAIL!  :"), QStringLiteral("SKIP   :"),
                                       QStringLiteral("XFAIL  :"), QStringLiteral("XPASS  :"), QStringLiteral("BPASS  :"),
                                       QStringLiteral("BFAIL  :"), QStringLiteral("QWARN  :"), QStringLiteral("QDEBUG :"),
                                       QStringLiteral("QINFO  :"), QStringLiteral("QSYSTEM:"), QStringLiteral("QFATAL :"),
                                       QStringLiteral("Totals:"), QStringLiteral("*********")};
    for (const QString& k : koepfe)
        if (t.startsWith(k))
            return true;
    return false;
}

// Follows QtTest's output line by line: a failed check runs from its FAIL! line to its Loc: line,
// the values QCOMPARE found (Actual, Expected) and a message of several lines between them.
class fehlschlag_leser {
public:
    // Keeps state between calls, so it must see the trimmed lines one after another and in order;
    // a skipped FAIL! or Loc: line would shift the bounds of a failure.
    bool gehoert_dazu(const QString& zeile_ohne_rand)
    {
        const QString& t = zeile_ohne_rand;
        // FAIL! is tested before the other heads because it is one of them: a failure that
        // directly follows another must open a new block, not just close the old one.
        if (t.startsWith(QStringLiteral("FAIL!")))
            m_drin = true;
        else if (m_drin && qtest_zeilenkopf(t))
            m_drin = false;
        // The answer is taken before Loc: closes the block, so that the Loc: line still belongs to
        // it.
        const bool dazu = m_drin;
        if (t.startsWith(QStringLiteral("Loc:")))
            m_drin = false;
        return dazu;
    }

private:
    bool m_drin = false;
};

}

QStringList befund_zeilen(const QString& ausgabe, const QStringList& woerter)
{
    QStringList zeilen;
    fehlschlag_leser fehlschlag;
    for (const QString& z : ausgabe.split(u'\n')) {
        const bool wort = std::any_of(woerter.begin(), woerter.end(), [&z](const QString& w) { return z.contains(w); });
        // The reader stands left of the || so that it runs for every line. Behind the word test it
        // would miss lines that hold a word, and with them the start or end of a failure.
        if (fehlschlag.gehoert_dazu(z.trimmed()) || wort)
            zeilen << z;
    }
    return zeilen;
}

QString kind_ende_bericht(bool abgestuerzt, int exit_code, const QString& ausgabe)
{
    QStringList bericht;
    bericht << (abgestuerzt ? QStringLiteral("Beendet durch Signal %1 (%2)")
                                  .arg(exit_code)
                                  .arg(QString::fromLocal8Bit(::strsignal(exit_code)))
                            : QStringLiteral("Exit-Code %1").arg(exit_code));
    const QStringList zeilen = ausgabe.split(u'\n');
    // A sanitizer's report: its first line, and the frames that follow it where the fault is.
    constexpr int k_zeilen_eines_berichts = 12;
    int noch_vom_bericht = 0;
    fehlschlag_leser fehlschlag;
    for (const QString& z : zeilen) {
        const QString t = z.trimmed();
        const bool berichtskopf = t.contains(QStringLiteral("ERROR: AddressSanitizer"))
            || t.contains(QStringLiteral("ERROR: LeakSanitizer")) || t.contains(QStringLiteral("ERROR: ThreadSanitizer"))
            || t.contains(QStringLiteral("WARNING: ThreadSanitizer"));
        // The head counts as one of the 12 lines, so 11 more follow it. Another head among them
        // starts the count again.
        if (berichtskopf)
            noch_vom_bericht = k_zeilen_eines_berichts;
        // Lines of a sanitizer's report are taken whole, and the continue keeps them from being
        // added a second time by the tests below.
        if (noch_vom_bericht > 0) {
            bericht << z;
            --noch_vom_bericht;
            continue;
        }
        if (fehlschlag.gehoert_dazu(t) || t.startsWith(QStringLiteral("Loc:")) || t.startsWith(QStringLiteral("QFATAL"))
            || t.contains(QStringLiteral("Received signal")) || t.contains(QStringLiteral("runtime error:"))
            || t.startsWith(QStringLiteral("SUMMARY:")))
            bericht << z;
    }
    // A child that failed in many rows: the first of its findings, and how many more there were.
    constexpr qsizetype k_hoechstens_befunde = 12000;
    // Counts the characters kept, with one more per line for the line break of the join. At 11990
    // a line of 20 no longer fits in 12000, so it and all lines after it go, even shorter ones.
    qsizetype zeichen = 0;
    qsizetype behalten = 0;
    while (behalten < bericht.size() && zeichen + bericht.at(behalten).size() <= k_hoechstens_befunde)
        zeichen += bericht.at(behalten++).size() + 1;
    if (behalten < bericht.size()) {
        // Has to be counted before the resize, after which the difference would be 0.
        const qsizetype weitere = bericht.size() - behalten;
        bericht.resize(behalten);
        bericht << QStringLiteral("… und %1 weitere Zeilen der Befunde").arg(weitere);
    }
    // The tail is added after the cut, so it is there however long the findings are; it may repeat
    // some of them.
    bericht << QStringLiteral("--- Ende der Ausgabe:") << ausgabe.right(1500);
    return bericht.join(u'\n');
}

QString warte_auf_kind(QProcess& kind, int ms)
{
    const QString wer = QStringLiteral("Der Kindprozess %1 %2").arg(kind.program(), kind.arguments().join(u' ')).trimmed();
    QElapsedTimer seit;
    seit.start();
    // A child that has ended before the wait (QProcess then says false) has ended.
    if (kind.state() == QProcess::NotRunning || kind.waitForFinished(ms))
        return kind.error() == QProcess::FailedToStart ? wer + QStringLiteral(" startet nicht: ") + kind.errorString() : QString();
    // The failed start can also come to light during the wait, which then returns false.
    if (kind.error() == QProcess::FailedToStart)
        return wer + QStringLiteral(" startet nicht: ") + kind.errorString();
    // The wait can also return false although the child has ended by now; that is no timeout, so
    // the text stays empty.
    if (kind.state() == QProcess::NotRunning)
        return {};
    // Taken before the kill, so the time spent ending the child does not count as waiting.
    const double gewartet = double(seit.elapsed()) / 1000.0;
    kind.kill();
    // Gives the killed child up to 5 seconds to be gone, so that what it wrote last can be read
    // below.
    kind.waitForFinished(5000);
    // Both channels: a child that merges them has everything in the first.
    QString ausgabe = QString::fromLocal8Bit(kind.readAllStandardOutput());
    if (const QString fehler = QString::fromLocal8Bit(kind.readAllStandardError()); !fehler.isEmpty())
        ausgabe += (ausgabe.isEmpty() ? QString() : QStringLiteral("\n--- Fehlerausgabe:\n")) + fehler;
    constexpr qsizetype k_hoechstens = 3000;
    // Keeps the end, where the child got stuck: of 5000 characters the last 3000 remain, behind an
    // ellipsis.
    if (ausgabe.size() > k_hoechstens)
        ausgabe = QStringLiteral("…") + ausgabe.right(k_hoechstens);
    // The output goes in with the last arg, so a percent sign with a number in it is not taken for
    // a placeholder. The limit is whole seconds (2500 ms shows as 2), the time waited has one
    // decimal.
    return QStringLiteral("%1 endet nicht in %2 s (%3 s gewartet, dann beendet); seine Ausgabe bis dahin:\n%4")
        .arg(wer)
        .arg(ms / 1000)
        .arg(gewartet, 0, 'f', 1)
        .arg(ausgabe.isEmpty() ? QStringLiteral("(keine)") : ausgabe);
}

TestOrdner::TestOrdner() = default;

QString TestOrdner::pfad() const { return m_dir.path() + QLatin1Char('/'); }

QString TestOrdner::datei(const QString& name) const { return pfad() + name; }

QString TestOrdner::schreibe(const QString& name, const QByteArray& inhalt) const
{
    const QString ziel = datei(name);
    // A name such as "a/b.txt" needs its folder first, since opening a file for writing does not
    // create folders.
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile f(ziel);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
    return ziel;
}

QByteArray TestOrdner::lies(const QString& name) const
{
    // A file that cannot be opened and an empty one both give an empty array.
    QFile f(datei(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString TestOrdner::kopiere_hinein(const QString& quelle, const QString& name) const
{
    const QString ziel = datei(name.isEmpty() ? QFileInfo(quelle).fileName() : name);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    // QFile::copy does not overwrite, so an older file of that name has to go first.
    QFile::remove(ziel);
    QFile::copy(quelle, ziel);
    // The copy takes over the permissions of its source; a read-only source would leave a file the
    // test cannot change.
    QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ziel;
}

TestUhr::TestUhr(const QDateTime& jetzt_utc) { Uhr::setze_jetzt(jetzt_utc); }

TestUhr::TestUhr(const QString& jetzt_utc)
{
    QDateTime t = QDateTime::fromString(jetzt_utc, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // fromString reads the text as local time. setTimeZone keeps the clock reading and changes
    // just the zone, so 08:09:47 stays 08:09:47 UTC, where a conversion would shift it by the
    // local offset.
    t.setTimeZone(QTimeZone::utc());
    Uhr::setze_jetzt(t);
}

// Returns to the real clock and not to a time set earlier, so a TestUhr inside the life of another
// does not bring the outer one's time back.
TestUhr::~TestUhr() { Uhr::echte_zeit(); }

void TestUhr::setze(const QDateTime& jetzt_utc) { Uhr::setze_jetzt(jetzt_utc); }

void TestUhr::weiter(qint64 sekunden) { Uhr::weiter(sekunden); }

// Answers queue per name and are used up first in, first out. leeren() clears the recorded calls
// but not these queues.
void Aufzeichner::antworte(const QString& name, const QVariant& wert) { m_antworten[name].enqueue(wert); }

QVariant Aufzeichner::beantworte(const QString& name, const QVariantList& argumente, const QVariant& vorgabe)
{
    // Recorded before the answer is looked up, so a call shows up in aufrufe with or without a
    // queued answer.
    aufrufe.append({name, argumente});
    auto it = m_antworten.find(name);
    if (it != m_antworten.end() && !it->isEmpty())
        return it->dequeue();
    return vorgabe;
}

QList<Aufzeichner::aufzeichnung> Aufzeichner::aufrufe_von(const QString& name) const
{
    QList<aufzeichnung> r;
    for (const auto& a : aufrufe)
        if (a.name == name)
            r.append(a);
    return r;
}

QStringList Aufzeichner::texte(const QString& name) const
{
    QStringList r;
    // A call without arguments gives an empty text, so the list has as many entries as there were
    // calls.
    for (const auto& a : aufrufe_von(name))
        r.append(a.argumente.isEmpty() ? QString() : a.argumente.first().toString());
    return r;
}

// Keeps the services installed before, for the destructor. Nested fakes must therefore end in
// reverse order of their making, or one that is gone would be installed again.
AufzeichnendeDienste::AufzeichnendeDienste() { m_vorher = setze_dienste(this); }

AufzeichnendeDienste::~AufzeichnendeDienste() { setze_dienste(m_vorher); }

void AufzeichnendeDienste::meldung(const QString& text) { aufrufe.append({QStringLiteral("meldung"), {text}}); }

bool AufzeichnendeDienste::frage_ja_nein(const QString& text, bool vorgabe)
{
    return beantworte(QStringLiteral("frage_ja_nein"), {text}, vorgabe).toBool();
}

int AufzeichnendeDienste::warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                                      int vorgabe, int abbruch)
{
    // The recorded arguments leave out vorgabe, so abbruch is the fourth, at index 3; vorgabe is
    // the answer when none is queued.
    return beantworte(QStringLiteral("warn_dialog"), {meldung, erklaerung, knoepfe, abbruch}, vorgabe).toInt();
}

void AufzeichnendeDienste::hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art)
{
    aufrufe.append({QStringLiteral("hinweis_weiter"), {meldung, erklaerung, int(art)}});
}

QString AufzeichnendeDienste::datei_speichern_dialog(const QString& startordner, const QString& vorschlag,
                                                     const QString& titel, const QString& prompt, const QString& filter)
{
    // Without a queued answer the file and folder dialogs return an empty string.
    return beantworte(QStringLiteral("datei_speichern_dialog"), {startordner, vorschlag, titel, prompt, filter}, QString())
        .toString();
}

QString AufzeichnendeDienste::datei_oeffnen_dialog(const QString& titel, const QString& startordner, const QString& filter,
                                                   const QString& prompt, const QString& knopf,
                                                   const QString& abbruch_knopf)
{
    return beantworte(QStringLiteral("datei_oeffnen_dialog"), {titel, startordner, filter, prompt, knopf, abbruch_knopf},
                      QString())
        .toString();
}

QString AufzeichnendeDienste::ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                                    const QString& startordner)
{
    return beantworte(QStringLiteral("ordner_auswahl_dialog"), {titel, prompt, knopf, startordner}, QString())
        .toString();
}

void AufzeichnendeDienste::in_zwischenablage(const QString& text)
{
    aufrufe.append({QStringLiteral("in_zwischenablage"), {text}});
}

bool AufzeichnendeDienste::sprich(const QString& text)
{
    // The base class is named outright, since a plain call would come back here without end. As an
    // argument its call runs before beantworte, even when an answer is queued; text_breite,
    // zeige_hilfeseite and webseite_oeffnen work the same way.
    return beantworte(QStringLiteral("sprich"), {text}, plattform_dienste::sprich(text)).toBool();
}

void AufzeichnendeDienste::spiele_ton(const QString& name) { aufrufe.append({QStringLiteral("spiele_ton"), {name}}); }

void AufzeichnendeDienste::piep() { aufrufe.append({QStringLiteral("piep"), {}}); }

QList<plattform_dienste::bildschirm> AufzeichnendeDienste::bildschirme()
{
    const QVariantList liste = beantworte(QStringLiteral("bildschirme"), {}, QVariant()).toList();
    // An empty queued list counts like no answer, so a test cannot set up zero screens this way.
    if (liste.isEmpty())
        return plattform_dienste::bildschirme();
    QList<bildschirm> r;
    for (const QVariant& e : liste) {
        const QVariantList werte = e.toList();
        bildschirm b;
        // An entry of fewer than four values still adds a screen, with its default values. {0, 0,
        // 1920, 1080} and {1920, 0, 1280, 1024} give two screens side by side.
        if (werte.size() >= 4)
            b = {werte[0].toInt(), werte[1].toInt(), werte[2].toInt(), werte[3].toInt()};
        r.append(b);
    }
    return r;
}

QStringList texte(const QSignalSpy& spion)
{
    QStringList liste;
    // value(0) gives an invalid QVariant for a signal without arguments, hence an empty text,
    // where an index access would be out of range.
    for (const QList<QVariant>& argumente : spion)
        liste.append(argumente.value(0).toString());
    return liste;
}

double AufzeichnendeDienste::text_breite(const QString& text, const QString& schrift, double groesse)
{
    return beantworte(QStringLiteral("text_breite"), {text, schrift, groesse},
                      plattform_dienste::text_breite(text, schrift, groesse))
        .toDouble();
}

bool AufzeichnendeDienste::zeige_hilfeseite(const QString& pfad)
{
    return beantworte(QStringLiteral("zeige_hilfeseite"), {pfad}, plattform_dienste::zeige_hilfeseite(pfad)).toBool();
}

bool AufzeichnendeDienste::webseite_oeffnen(const QString& adresse)
{
    return beantworte(QStringLiteral("webseite_oeffnen"), {adresse}, plattform_dienste::webseite_oeffnen(adresse)).toBool();
}

void AufzeichnendeDienste::anwendung_beenden(int code)
{
    // Just recorded, so the test goes on running and can check the exit code afterwards.
    aufrufe.append({QStringLiteral("anwendung_beenden"), {code}});
}

}
