#pragma once
// A plain rectangle: a frame for other controls with a border, a fill and optionally rounded
// corners, drawn in plain colours that stay the same in light and dark mode.

#include <QColor>
#include <QWidget>

class rechteck : public QWidget {
    Q_OBJECT
public:
    explicit rechteck(QWidget* parent = nullptr);

    void setze_farben(const QColor& rand, const QColor& fuellung);
    void setze_ecke(int groesse) { m_ecke = groesse; update(); }
    void setze_rand_breite(int breite) { m_rand_breite = breite; update(); }
    QColor rand_farbe() const { return m_rand; }
    QColor fuell_farbe() const { return m_fuellung; }
    int ecke() const { return m_ecke; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_rand{255, 255, 255};
    QColor m_fuellung{155, 155, 155};
    int m_ecke = 0;
    int m_rand_breite = 1;
};
