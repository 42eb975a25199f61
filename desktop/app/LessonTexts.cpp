// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/LessonTexts.h"

#include <QCoreApplication>

namespace {

// The title and text lines of each lesson under desktop/res/lessons, word for
// word, for Qt's translation tools (which read no .isc file). A lesson whose
// text changes changes here too: the translation test names any line missing.
const char* const kEntries[] = {
    // 01-charge-on-a-conductor.isc
    QT_TRANSLATE_NOOP("Lessons", "Where charge goes on a conductor"),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "The square is a conductor whose walls carry no charge of their own (walls 0). Thirteen electrons have been "
        "scattered inside it. Each one pushes every other one away, and nothing holds them in the middle."),
    QT_TRANSLATE_NOOP("Lessons",
                      "Anneal and see where they go. Charge that is free to move on a conductor ends up on its "
                      "surface: the electrons crowd onto the walls, and the four corners fill first, because a corner "
                      "is as far as an electron can get from the others."),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "Then count. With 13 electrons the lowest arrangement known has twelve on the walls and one alone in the "
        "centre: once the walls are crowded, the middle is the place farthest from everyone. With 12 no electron stays "
        "inside; with 4 the corners take them all; with 5 the fifth sits in the centre again."),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "The positions shown are of the last trial, not of the lowest seen; Restore Minimum brings back the lowest, "
        "and Polish slides it into the nearest minimum. The status bar then says how far that is from the best known."),
    QT_TRANSLATE_NOOP("Lessons",
                      "1. Press F5 (Simulation > Anneal) and wait until the status bar says \"Annealing settled\"."),
    QT_TRANSLATE_NOOP("Lessons",
                      "2. Choose Simulation > Restore Minimum, then Simulation > Polish. Count the electrons on the "
                      "walls and in the middle; the status bar should end with \"the best known\"."),
    QT_TRANSLATE_NOOP("Lessons",
                      "3. In Simulation > Settings set \"Number of electrons\" to 12, press OK, and repeat steps 1 and "
                      "2. Try 4 and 5 too. If a result stays \"above the best known\", choose Simulation > Generate "
                      "New Charges and try again: lesson 3 is about why."),
    // 02-charged-walls.isc
    QT_TRANSLATE_NOOP("Lessons", "Charged walls push inward"),
    QT_TRANSLATE_NOOP("Lessons",
                      "The nine electrons sit where they would rest between uncharged walls: four in the corners and "
                      "five along the sides. But now every wall carries a charge of 10, of the same sign as the "
                      "electrons, and the walls push back."),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "Polish lets each electron slide downhill in energy. Watch them leave the walls at once and gather in the "
        "middle: the walls have turned the place the electrons liked best into the place they like least."),
    QT_TRANSLATE_NOOP("Lessons",
                      "Annealing from new charges finds the lowest arrangement known for nine electrons between walls "
                      "of 10: a square of three rows of three, about fifty units in from each wall, one electron in "
                      "the centre. With the walls back at 0 they crowd onto the walls again; the lowest known has all "
                      "nine there, and a run may leave one in the centre, a little above it."),
    QT_TRANSLATE_NOOP("Lessons",
                      "1. Choose Simulation > Polish and watch the electrons move inward. The status bar says how far "
                      "the result is from the best known."),
    QT_TRANSLATE_NOOP("Lessons",
                      "2. Choose Simulation > Generate New Charges, press F5 (Anneal) and wait until it settles, then "
                      "Simulation > Restore Minimum and Simulation > Polish: three rows of three."),
    QT_TRANSLATE_NOOP("Lessons",
                      "3. In Simulation > Settings set all four \"Wall Charges\" to 0 and press OK; anneal, restore "
                      "and polish again, and compare where the electrons end."),
    // 03-annealing.isc
    QT_TRANSLATE_NOOP("Lessons", "Annealing finds a low state, not always the lowest"),
    QT_TRANSLATE_NOOP("Lessons",
                      "Simulated annealing shakes the electrons at a temperature and lowers it step by step, as a "
                      "metal is cooled slowly so that its atoms find an orderly state. Cooled too fast, the electrons "
                      "freeze into whatever state they happen to be in."),
    QT_TRANSLATE_NOOP("Lessons",
                      "This lesson starts with a fast cooling factor of 0.5: each step the temperature falls to half. "
                      "Twelve electrons between uncharged walls have their lowest known state with all twelve on the "
                      "walls, three on each side between the corners. A fast anneal usually misses it."),
    QT_TRANSLATE_NOOP("Lessons",
                      "Polish cannot repair that: it only slides downhill to the nearest minimum. From a fast anneal "
                      "it often stops in a neighbouring minimum, 0.522 above the best known, with one electron stuck "
                      "just off a wall. Slow cooling (0.95) gives the electrons time to find the lowest."),
    QT_TRANSLATE_NOOP("Lessons",
                      "1. Press F5 (Anneal) and wait until it settles. Point at Simulation > Restore Minimum: its "
                      "prompt in the status bar says how far the kept minimum is from the best known. Choose it."),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "2. Choose Simulation > Polish. The status bar says how far the polished energy is above the best known."),
    QT_TRANSLATE_NOOP("Lessons",
                      "3. In Simulation > Settings set \"Cooling factor\" to 0.95 and press OK. Anneal, restore and "
                      "polish again, and compare; open Notebook > Show Notebook to see both runs side by side."),
    // 04-converged-is-not-correct.isc
    QT_TRANSLATE_NOOP("Lessons", "Converged is not correct"),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "Relaxation computes the potential by sweeping the grid again and again, each cell taking the mean of its four "
        "neighbours. It stops when a sweep changes the cells by less than the tolerance on average: \"converged\". "
        "That only says the sweeps have slowed down, not that the answer is right."),
    QT_TRANSLATE_NOOP("Lessons",
                      "The program can also solve the same grid exactly, and the plot shows the true error of every "
                      "step beside the mean change. Here, at the default tolerance of 0.0005, the relaxation stops "
                      "while the largest error is still near 0.5: a thousand times the tolerance."),
    QT_TRANSLATE_NOOP("Lessons",
                      "The other methods are no cure: Normal and Directional take other numbers of steps, but each "
                      "stops with a largest error hundreds of times the tolerance. Only a smaller tolerance brings the "
                      "error down, at the price of many more steps."),
    QT_TRANSLATE_NOOP("Lessons",
                      "1. Watch the potential relax and the two curves fall on the plot. When it ends, read the status "
                      "bar: the mean change against the tolerance, and the largest error against the exact solution."),
    QT_TRANSLATE_NOOP("Lessons",
                      "2. In Simulation > Settings choose the Method Normal, press OK (new charges are drawn), then F7 "
                      "(Calculate Potential). Do the same with Directional."),
    QT_TRANSLATE_NOOP("Lessons",
                      "3. Set the Tolerance to 0.00005, press OK and then F7: the largest error falls several times "
                      "over, and the relaxation takes several times as many steps."),
    // 05-the-field.isc
    QT_TRANSLATE_NOOP("Lessons", "What the field map shows"),
    QT_TRANSLATE_NOOP("Lessons",
                      "The field map shows how steeply the potential changes from place to place: the field is minus "
                      "the slope of the potential, and the map is bright where the slope is steep. It is computed from "
                      "the potential, so the potential must have converged first."),
    QT_TRANSLATE_NOOP("Lessons",
                      "The potential is pinned at the electrons and at the walls and changes fastest between them, so "
                      "the field is strongest right beside the electrons, above all on the outer side of the four "
                      "corner electrons, facing the corners of the square."),
    QT_TRANSLATE_NOOP("Lessons",
                      "The corners of the walls themselves are the calmest places of all: where two walls at the same "
                      "potential meet, the potential hardly changes, and the field there is close to zero. So is the "
                      "gap between neighbouring electrons."),
    QT_TRANSLATE_NOOP("Lessons",
                      "1. Wait until the potential has converged, then press F8 (Simulation > Calculate Field)."),
    QT_TRANSLATE_NOOP("Lessons",
                      "2. Turn on View > Field Arrows and View > Legend: the arrows point downhill on the map, away "
                      "from the electrons: the way a test electron placed there would be pushed."),
    QT_TRANSLATE_NOOP("Lessons",
                      "3. Point at the map near an electron, in the middle between two electrons and in a corner of "
                      "the walls; the status bar reads the potential and the field under the pointer."),
    // 06-move-one-electron.isc
    QT_TRANSLATE_NOOP("Lessons", "Move one electron"),
    QT_TRANSLATE_NOOP("Lessons",
                      "Five electrons between uncharged walls rest at their lowest known arrangement: one in each "
                      "corner and one in the centre. Any move of any electron now costs energy."),
    QT_TRANSLATE_NOOP("Lessons",
                      "Drag the centre electron with the mouse. While you drag, the status bar shows the electron, its "
                      "position, the energy and how much it has changed since you pressed, and the potential map is "
                      "solved exactly at every move and marked \"exact\". The bright peak of the map, where a test "
                      "electron would have the most energy, follows the electron."),
    QT_TRANSLATE_NOOP(
        "Lessons",
        "Moving it toward a corner electron raises the energy all the way: the two repel more strongly the closer they "
        "come. Let go, and Polish slides it back to the centre, the nearest minimum; Undo puts it back as well."),
    QT_TRANSLATE_NOOP("Lessons",
                      "1. When the potential has converged, press on the centre electron of \"Electron Charges\" and "
                      "drag it slowly toward a corner; watch the energy in the status bar and the potential map."),
    QT_TRANSLATE_NOOP("Lessons",
                      "2. Let go, then choose Simulation > Polish: the electron returns to the centre, and the status "
                      "bar says \"the best known\"."),
    QT_TRANSLATE_NOOP("Lessons", "3. Drag it again, then press Ctrl+Z (Edit > Undo) to put it back where it was."),
};

}  // namespace

// The English text itself is the lookup key, in the context "Lessons", so it must match an entry
// of the table above character for character: one changed comma in a lesson file and that
// paragraph appears in English while its neighbours are translated. The context must stay the same
// word as in the table's macros. The lookup runs on every call against the translators installed
// at that moment, so a string fetched earlier keeps its old language until it is fetched again.
QString LessonText(const std::string& english) { return QCoreApplication::translate("Lessons", english.c_str()); }

// The span views the static table without copying it, so it stays valid for the life of the
// program, and its length follows the table when entries are added. QT_TRANSLATE_NOOP leaves only
// the bare literal, so the entries are English whatever the language in force; LessonText turns
// one into the user's language. They run in lesson order, each title followed by its paragraphs,
// but nothing in the data marks where a lesson begins: "Charged walls push inward" is just the
// entry after the last step of the first lesson.
std::span<const char* const> LessonTextEntries() { return kEntries; }
