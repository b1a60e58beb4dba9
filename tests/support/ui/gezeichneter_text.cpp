/*
 * Reads the texts a widget really draws by painting it twice: first into a QPicture, then from
 * that recording onto a paint device whose engine discards shapes and pixmaps and keeps the
 * strings. The device exists only to give QPainter an engine and plausible measurements.
 */
#include "support/ui/gezeichneter_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QPicture>
#include <QWidget>

namespace korvane_test {

namespace {

// An engine that draws nothing and keeps each text item it is handed.
class text_sammler : public QPaintEngine {
public:
    // All features are claimed, so that the painter passes its calls on to the engine and does not
    // emulate what an engine lacks.
    text_sammler() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // False would leave the painter inactive, and no text would arrive.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    // The item carries the string as handed over for drawing, so a shortened text arrives with its
    // dots.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texte.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texte;
};

class sammel_flaeche : public QPaintDevice {
public:
    explicit sammel_flaeche(const QSize& groesse) : m_groesse(groesse) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    text_sammler& engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_groesse.width();
        case PdmHeight: return m_groesse.height();
        // One fixed resolution for logical and physical dpi, so no scaling comes in between them.
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // This metric is asked for as an integer, the ratio multiplied by Qt's fixed scale.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1000;
        }
    }

private:
    QSize m_groesse;
    // Mutable because paintEngine() is const yet has to return an engine that can be written to.
    mutable text_sammler m_engine;
};

}

QStringList gezeichnete_texte(QWidget* w)
{
    // The widget paints into a recording as it paints on the screen; the recording is played to
    // the collecting engine.
    QPicture aufnahme;
    {
        // The block ends the painter and with it the recording, which has to be complete before it
        // is played.
        QPainter maler(&aufnahme);
        w->render(&maler);
    }
    sammel_flaeche flaeche(w->size());
    {
        QPainter maler(&flaeche);
        aufnahme.play(&maler);
    }
    return flaeche.engine().texte;
}

}
