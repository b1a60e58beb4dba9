#pragma once
// Helpers every test program needs: a temporary folder with the platform's test paths, a settable
// clock, recording fakes of the UI seam and of the platform services, and the paths of the real
// data files the project carries.

#include "core/plattform_dienste.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QQueue>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

namespace korvane_test {

// Switches QStandardPaths to its test locations (call once at the start of a test program;
// `init_test_umgebung` does this for you).
void init_test_umgebung();

// The real data the project carries: the journals and companion files of one player in tests/data,
// the Canonn statistics snapshot in data/canonn. $KORVANE_SHARED names another folder to read
// instead, laid out as journals/, json/ and canonn/. Each path ends with "/".
QString journal_ordner();   // tests/data/journale
QString json_ordner();      // tests/data/json
QString canonn_ordner();    // data/canonn (biostats/<Species>.json)
QString testdaten_ordner(); // tests/data

// What of the real data a test reads is not there: the folder `ordner` (one of the above), a file
// or wildcard of `dateien` that matches nothing ("biostats/*.json" looks into a subfolder), or a
// file that is empty, each named; empty when all are there. A checkout without its data must not
// pass the tests that read it, so every such test checks first, through KORVANE_ECHTE_DATEN.
QString fehlende_daten(const QString& ordner, const QStringList& dateien);

// Why a child process of a test did not end well, for the failure's message: how it ended (its
// exit code, or the signal that ended it), then what of its output names the cause (QtTest's
// "Received signal …" line, each failed check whole with the values it compared, the head of a
// sanitizer's report, a runtime error), then the end of its output. The end alone is mostly the
// backtrace of other threads. `exit_code` is the signal's number where `abgestuerzt`. Hand it on
// with KORVANE_VERIFY_GANZ: QVERIFY2 would cut it.
QString kind_ende_bericht(bool abgestuerzt, int exit_code, const QString& ausgabe);

// The lines of a QtTest program's output `ausgabe` that tell what failed, in their order: each
// failed check whole, from its FAIL! line to its Loc: line (the Actual and Expected of a QCOMPARE
// and the lines of a long message between them), and each line holding one of `woerter`.
QStringList befund_zeilen(const QString& ausgabe, const QStringList& woerter = {});

// Waits at most `ms` for the child process `kind` to end: empty when it ended (its output stays
// for the caller to read). Otherwise the child is ended, and the text says which child it was (its
// program and arguments), that it did not start or how long it was waited for, and what it wrote
// until then, for the failure's message: "waitForFinished returned FALSE" names no cause.
QString warte_auf_kind(QProcess& kind, int ms);

// As QVERIFY2, but the message (a QString) reaches the test's output whole: QVERIFY2 cuts what
// it writes at 1,024 bytes, and what a child said is longer.
#define KORVANE_VERIFY_GANZ(bedingung, meldung)                                                    \
    do {                                                                                           \
        if (!(bedingung))                                                                          \
            QFAIL(qPrintable(QString::fromUtf8("'" #bedingung "' returned FALSE. (") + (meldung) + u')')); \
    } while (false)

// Fails the test with `warte_auf_kind`'s text where the child `kind` does not end within `ms`.
#define KORVANE_WARTE_AUF_KIND(kind, ms)                                                           \
    do {                                                                                           \
        const QString korvane_kind_fehler_ = korvane_test::warte_auf_kind((kind), (ms));           \
        KORVANE_VERIFY_GANZ(korvane_kind_fehler_.isEmpty(), korvane_kind_fehler_);                 \
    } while (false)

// A temporary folder that disappears with the object.
class TestOrdner {
public:
    TestOrdner();
    bool ok() const { return m_dir.isValid(); }
    // The folder path, always with a trailing "/".
    QString pfad() const;
    // Path of a file inside the folder.
    QString datei(const QString& name) const;
    // Writes `inhalt` as UTF-8 bytes to `name` (folders made as needed); returns the full path.
    QString schreibe(const QString& name, const QByteArray& inhalt) const;
    QByteArray lies(const QString& name) const;
    // Copies a file from elsewhere into the folder; returns the new path.
    QString kopiere_hinein(const QString& quelle, const QString& name = QString()) const;

private:
    QTemporaryDir m_dir;
};

// Sets "now" for the logic while it lives; the real clock afterwards.
class TestUhr {
public:
    explicit TestUhr(const QDateTime& jetzt_utc);
    // "yyyy-MM-dd hh:mm:ss" taken as UTC
    explicit TestUhr(const QString& jetzt_utc);
    ~TestUhr();
    void setze(const QDateTime& jetzt_utc);
    void weiter(qint64 sekunden);
    TestUhr(const TestUhr&) = delete;
    TestUhr& operator=(const TestUhr&) = delete;
};

// The first argument of each signal a spy caught, as text (the texts of the error line, say).
QStringList texte(const QSignalSpy& spion);

// The record the fake keeps: each call with its arguments in order, and queues of answers.
class Aufzeichner {
public:
    struct aufzeichnung {
        QString name;
        QVariantList argumente;
    };

    // The next question `name` gets `wert`; without a queued answer the default stands.
    void antworte(const QString& name, const QVariant& wert);

    QList<aufzeichnung> aufrufe;
    // Every call of one name, in order.
    QList<aufzeichnung> aufrufe_von(const QString& name) const;
    int anzahl(const QString& name) const { return aufrufe_von(name).size(); }
    // The first argument of each call of `name`, as text.
    QStringList texte(const QString& name) const;
    void leeren() { aufrufe.clear(); }

protected:
    // Records the call and returns its queued answer, or `vorgabe` when none is queued.
    QVariant beantworte(const QString& name, const QVariantList& argumente, const QVariant& vorgabe);

private:
    QMap<QString, QQueue<QVariant>> m_antworten;
};

// A fake of the platform services that records every call (name and arguments) and answers
// questions and dialogs from queues ("bildschirme" takes a list of {links, oben, breite, hoehe}
// lists); without a queued answer the default of the real door stands. Installed while it lives.
class AufzeichnendeDienste : public plattform_dienste, public Aufzeichner {
public:
    AufzeichnendeDienste();
    ~AufzeichnendeDienste() override;
    AufzeichnendeDienste(const AufzeichnendeDienste&) = delete;
    AufzeichnendeDienste& operator=(const AufzeichnendeDienste&) = delete;

    void meldung(const QString& text) override;
    bool frage_ja_nein(const QString& text, bool vorgabe) override;
    int warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                    int vorgabe, int abbruch) override;
    // Recorded with its message, explanation and kind (the `hinweis_art` as a number).
    void hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art) override;
    QString datei_speichern_dialog(const QString& startordner, const QString& vorschlag, const QString& titel,
                                   const QString& prompt, const QString& filter) override;
    QString datei_oeffnen_dialog(const QString& titel, const QString& startordner, const QString& filter,
                                 const QString& prompt, const QString& knopf, const QString& abbruch_knopf) override;
    QString ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                  const QString& startordner) override;
    void in_zwischenablage(const QString& text) override;
    // True (spoken) unless an answer says otherwise.
    bool sprich(const QString& text) override;
    void spiele_ton(const QString& name) override;
    void piep() override;
    QList<bildschirm> bildschirme() override;
    double text_breite(const QString& text, const QString& schrift, double groesse) override;
    bool zeige_hilfeseite(const QString& pfad) override;
    bool webseite_oeffnen(const QString& adresse) override;
    void anwendung_beenden(int code) override;

private:
    plattform_dienste* m_vorher = nullptr;
};

}

// Fails the running test (or data function), naming what is missing, unless the files of
// `ordner` that the names or wildcards after it give are all there and none is empty:
//     KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.2023-04-17T080947.01.log");
#define KORVANE_ECHTE_DATEN(ordner, ...)                                                          \
    do {                                                                                          \
        const QString korvane_fehlt_ = korvane_test::fehlende_daten((ordner), {__VA_ARGS__});     \
        QVERIFY2(korvane_fehlt_.isEmpty(), qPrintable(korvane_fehlt_));                           \
    } while (false)
