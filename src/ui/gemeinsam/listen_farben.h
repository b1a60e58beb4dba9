#pragma once
// The colours of lists in the program's colour scheme, for lists that set them themselves.

class QAbstractItemView;
class QHeaderView;
class QTableView;
class listen_feld;

// A selected row in pure blue with white text, in the light and the dark scheme alike and
// whether or not the list has the focus.
void auswahl_blau_weiss(QAbstractItemView* liste);

// A table in the colour scheme as a `listen_feld` is: its cells through `zellen_delegat`
// (`my_fill_color`, `my_text_color`), the room below the rows in `my_fill_color`, the headings in
// `my_fill_header_color` and `my_txt_header_color` (painted by `listen_kopf`), and the selection as
// `auswahl_blau_weiss`. No grid: the lines between the columns are the delegate's to draw.
// A column's own delegate keeps its place; it paints the scheme when it is a `zellen_delegat`.
void schema_farben(QTableView* liste);

// Headings in `my_fill_header_color` with their texts in `my_txt_header_color`.
void kopf_im_schema(QHeaderView* kopf);

// A list of the small black side windows: heading, rows and the room below them black, texts
// white, in either scheme.
void schwarze_farben(listen_feld* liste);
