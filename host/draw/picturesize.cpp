/*
 * Fits a picture by the smaller of the two scales: 200 by 100 in a box of 100 by 100 becomes 100
 * by 50, 25 pixels down.
 */
#include "draw/picturesize.h"

picturebox fittedinside(const picturebox& box, picturesize picture) {
  if (picture.width <= 0 || picture.height <= 0) return box;
  const double width = box.right - box.left, height = box.bottom - box.top;
  const double scale = std::min(width / picture.width, height / picture.height);
  const double w = picture.width * scale, h = picture.height * scale;
  const double left = box.left + (width - w) / 2, top = box.top + (height - h) / 2;
  return {left, top, left + w, top + h};
}
