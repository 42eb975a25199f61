#pragma once

#include "app/Document.h"

// The document of the window; it holds nothing, the view draws the simulation.
class CPotentialDoc : public CDocument {
    Q_OBJECT
};
