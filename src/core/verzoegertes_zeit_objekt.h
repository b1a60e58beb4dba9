#pragma once
// The date object of the event being evaluated, made only when someone asks for it.
//
// Every journal line has a timestamp, but only a few handlers keep or show the date object of
// their event (missions, vouchers, the last-event text). Building one parses the text and fills
// its ready-made texts, so the dispatcher hands over the timestamp text only, and the object is
// built on first use. Lines of the same second share one object: `o_datum` never changes after
// it is made, so a handler that keeps it cannot see it change under another event.
//
// It reads like the `o_datum_ptr` it stands for: it converts to one, `->` reaches the object,
// and it is false when there is no object; assigning an `o_datum_ptr` sets the object itself.

#include "core/o_datum.h"

#include <QString>

#include <cstddef>

class verzoegertes_zeit_objekt {
public:
    verzoegertes_zeit_objekt(std::nullptr_t = nullptr) { }

    // The object is `objekt` itself, whatever timestamp comes next is built anew.
    void objekt_setzen(o_datum_ptr objekt);
    verzoegertes_zeit_objekt& operator=(o_datum_ptr objekt)
    {
        objekt_setzen(std::move(objekt));
        return *this;
    }
    verzoegertes_zeit_objekt& operator=(std::nullptr_t)
    {
        objekt_setzen(nullptr);
        return *this;
    }

    // The event's timestamp is `zeitstempel` (as `Grund_funktionen::erstelle_zeit_objekt`
    // takes it). The same text as before keeps the object already made.
    void zeitstempel_setzen(const QString& zeitstempel);

    // The object; built now when it was not yet.
    const o_datum_ptr& objekt() const;
    operator o_datum_ptr() const { return objekt(); }
    o_datum* operator->() const { return objekt().get(); }
    o_datum& operator*() const { return *objekt(); }
    explicit operator bool() const { return objekt() != nullptr; }

private:
    QString m_zeitstempel;
    bool m_hat_zeitstempel = false;   // false: the object was set directly, or nothing yet
    mutable bool m_zu_bauen = false;  // the object of `m_zeitstempel` is not built yet
    mutable o_datum_ptr m_objekt;
};
