#pragma once
// Logic that works out a window's sizes from design pixel values (a window's height for n rows,
// a column's width, a place beside another window) takes the window's scale as a rule the user
// interface gives: the windows are drawn for a 9-point font and grow with a larger one. Without
// a rule the values stand as designed. Values measured on a font or a window are never passed
// through the rule, only the design's own numbers.

using pixel_regel = int (*)(int);

inline int entwurf_px(pixel_regel px, int entwurf) { return px ? px(entwurf) : entwurf; }
