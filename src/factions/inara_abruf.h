#pragma once
// The request for one Inara page of the factions window. Each page of the window holds its own,
// so a new request of a page replaces that page's running one: an older answer never overwrites
// what a newer request is for. Deleting the object (the window closing) aborts what runs, so no
// answer arrives afterwards.
//
// A page that arrives is read and handed on by `seite_da`, also the error page of a status other
// than 2xx: it holds no faction table, so the pages that read it find no data and say so. A
// request that got no answer (no connection, time-out) is shown on the error line as
// "Webverbindungsfehler: " with the network error's number and, after " - ", the reason; an
// empty page is passed over without a word.

#include "core/web_leser.h"
#include "factions/inara_seite.h"

#include <QObject>

class inara_abruf : public QObject {
    Q_OBJECT
public:
    explicit inara_abruf(QObject* eltern = nullptr);

    // Sends the GET for `adresse`, aborting a request still running; the time-out is
    // `Inara_fraktions_bearbeitung::w_zeitlimit_inara_seite_ms`. Gives the request's number.
    qint64 lese(const QString& adresse);
    void abbrechen() { m_leser.abbrechen(); }
    bool laeuft() const { return m_leser.laeuft(); }

    // The text shown for a request that got no answer.
    static QString fehler_text(const web_antwort& antwort);

signals:
    void seite_da(const ed_inara_webseite& seite);
    // A request ended without a page (no answer, or an empty one).
    void fehlgeschlagen(const QString& grund);
    // A request got no answer at all: `text` as the error line shows it, for the window whose
    // page waited for it (the error line may lie under that window).
    void ohne_antwort(const QString& text);

private:
    void fertig(const web_antwort& antwort);

    web_leser m_leser;
};
