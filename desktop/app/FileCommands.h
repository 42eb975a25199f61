// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CChargeSystem;
class QWidget;
struct IscPositions;
struct StageSettings;

// The work of Save and Open, apart from the windows they bring up. Every
// question and every failure goes through UserPrompts.
namespace FileCommands {

inline const QString kSaveFilter = QStringLiteral("Ionoscape (*.isc)");
inline const QString kOpenFilter = QStringLiteral("Ionoscape Files (*.isc)");

// Asks for the name to save under ("isc" is added to a name without a
// suffix; an existing file is replaced without a question); empty on Cancel.
QString AskSaveName(QWidget* parent);
// Asks for the file to open; empty on Cancel.
QString AskOpenName(QWidget* parent);

// Writes the current positions to path. A file that cannot be created there
// gives the "Could Not Create" box, with a line under it naming the file and
// the system's reason; a write that fails after that gives a
// message naming the file and the reason. Either way a file already at path
// is left as it was. True when the file is written.
bool SaveCharges(const CChargeSystem& system, const QString& path, QWidget* parent);
// The same with the settings block after the positions: the walls, the
// annealing and the relaxation values in force, so the file opens as it was.
bool SaveChargesWithSettings(const CChargeSystem& system, const QString& path, QWidget* parent);

// Reads path and puts it in force: the File New defaults with the file's
// electron count, then the settings its block carries, then its positions,
// from which the energy, the best configuration and the temperature follow. The options are left alone. A
// file that cannot be opened gives the "File not found" box (and the line
// with the file and the reason), a malformed one
// a message naming the file, the line and the problem; then nothing changes.
// True when the file is in force.
bool OpenCharges(CChargeSystem& system, const QString& path, QWidget* parent);

// The reading half of Open: the file's positions and its settings block, or
// false after its failure has been shown (positions and stage untouched).
bool ReadCharges(const QString& path, QWidget* parent, IscPositions& positions, StageSettings& stage);

// Puts a file's settings and positions in force, as Open and the lessons do:
// the File New values with its count, the values its block carries, and its
// positions; a stage with a seed instead seeds the generator and draws new
// charges from it, so the arrangement is the same every time.
void PutInForce(CChargeSystem& system, const IscPositions& positions, const StageSettings& stage);

}  // namespace FileCommands
