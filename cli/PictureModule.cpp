// SPDX-License-Identifier: GPL-3.0-or-later
// ionoscape-pictures.so: the maps of relax and exact as PNG bytes.
#include "cli/PictureModule.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLocale>

#include "cli/CliOptions.h"
#include "cli/CliPictures.h"
#include "render/LabImage.h"
#include "render/MapImage.h"

extern "C" __attribute__((visibility("default"))) bool IonoscapeWritePicture(const PictureRequest* request,
                                                                             std::string* png, std::string* problem) {
    // The pictures' numbers are the same on every machine: C's decimal point,
    // whatever the user's locale (the legend draws in the default locale).
    QLocale::setDefault(QLocale::c());
    const PictureRequest& r = *request;
    QImage image;
    switch (r.map) {
    case PictureMap::Potential: image = CliPotentialPicture(*r.system, *r.options, r.steps); break;
    case PictureMap::Field: image = CliFieldPicture(*r.system, *r.options, r.steps); break;
    case PictureMap::ExactPotential: image = MapImage::PotentialImage(r.fine, r.options->palette); break;
    case PictureMap::Error: image = LabImage::ErrorImage(r.coarse); break;
    case PictureMap::Residual: image = LabImage::ResidualImage(r.coarse); break;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        *problem = "the picture could not be encoded as PNG";
        return false;
    }
    png->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
