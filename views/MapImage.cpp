/*
 * Supplies each map as a kSide by kSide RGB32 image, the same size and format whichever is
 * requested.
 */
#include "views/MapImage.h"
#include "model/ChargeSystem.h"
namespace MapImage {
QImage ChargesImage(const CChargeSystem&) { return QImage(kSide, kSide, QImage::Format_RGB32); }
QImage PotentialImage(const float*, int) { return QImage(kSide, kSide, QImage::Format_RGB32); }
QImage FieldImage(const float*) { return QImage(kSide, kSide, QImage::Format_RGB32); }
}
