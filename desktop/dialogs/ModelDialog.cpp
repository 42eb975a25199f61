// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/ModelDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "desktop/common/DialogUnits.h"

// Shows a read-only help page about the maps and the annealing energy. ShowModel finds or creates
// the owner's page, the constructor fills a text browser with the HTML from ModelText, and closing
// destroys the page, so a later call builds a fresh one. The figures in the text, such as 202, 101
// and 99, are typed into the sentences and not read from the code that computes the maps, so a
// change there has to be repeated here by hand.
CModelDialog::CModelDialog(QWidget* parent) : QDialog(parent), m_pText(new QTextBrowser(this)) {
    setWindowTitle(tr("The Model"));
    m_pText->setObjectName(QStringLiteral("modelText"));
    m_pText->setHtml(ModelText());
    m_pText->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Close has the reject role, so the box reports it through rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(buttons);
    // Wide enough for the formulas on one line each, tall enough for a section.
    const DialogUnits units(font());
    resize(units.Size(340, 260));
}

CModelDialog* CModelDialog::ShowModel(QWidget* owner) {
    // Only direct children are searched, so a page belonging to a window nested below the owner is
    // not taken for the owner's own. Without an owner there is nothing to search, and each call
    // opens a new page.
    auto* page = owner ? owner->findChild<CModelDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!page) {
        page = new CModelDialog(owner);
        // With this set, reject() deletes the dialog as well as hiding it, so the returned pointer
        // must not be used after the page closes.
        page->setAttribute(Qt::WA_DeleteOnClose);
    }
    page->show();
    page->raise();
    page->activateWindow();
    return page;
}

QString CModelDialog::ModelText() {
    QString html;
    // The text goes in unescaped, which lets its tags and entities work; a literal less-than sign
    // must therefore be written as an entity, as the energy formula does.
    const auto heading = [&html](const QString& text) { html += QStringLiteral("<h3>%1</h3>").arg(text); };
    const auto paragraph = [&html](const QString& text) { html += QStringLiteral("<p>%1</p>").arg(text); };
    const auto formula = [&html](const QString& text) {
        html +=
            QStringLiteral("<p align=\"center\" style=\"font-family: serif; white-space: nowrap\">%1</p>").arg(text);
    };

    heading(tr("What the maps show"));
    // Averaging keeps a free cell from exceeding its largest neighbour, so the peak lies on held
    // cells: the electrons at 1, unless a wall's W/99 reaches 1 too.
    paragraph(
        tr("The <b>Potential Energy</b> map shows <i>U</i>, the potential energy that a test electron "
           "would have at each point of the square. Its unit is chosen so that the cells under an "
           "electron hold exactly 1: the map is highest at the electrons and falls away from them "
           "toward walls charged less than 99 (see below)."));
    paragraph(
        tr("A test electron placed on the map rolls downhill. The force on it is "
           "<i>F</i>&nbsp;=&nbsp;&minus;&nabla;<i>U</i>: it points down the slope of <i>U</i>, away "
           "from the electrons, which repel it, and it is strongest where the map is steepest. The "
           "<b>Energy Field</b> map shows its size |<i>F</i>|, scaled so that its strongest point is 1. "
           "The equipotentials are lines of equal <i>U</i>; the force always crosses them at right "
           "angles."));

    heading(tr("The energy that annealing lowers"));
    paragraph(
        tr("Annealing moves the electrons to make this number as small as it can. Every electron is a "
           "unit point charge, and each wall a straight segment 202 units long carrying its charge "
           "<i>W</i> spread evenly along it:"));
    // The asinh pair is the integral of 1/distance along a wall of charge density W/202. For an
    // electron at the centre and W = 99, d = a = b = 101, so one wall adds 100 × 99/202 × 2
    // asinh(1), about 86.4. Two electrons 50 units apart add 100/50 = 2.
    formula(
        tr("<i>E</i> = 100 &times; [ &sum;<sub><i>i</i>&lt;<i>j</i></sub> 1&#8202;/&#8202;<i>r<sub>ij</sub></i>"
           " + &sum;<sub><i>i</i></sub> &sum;<sub>walls</sub> (<i>W</i>&#8202;/&#8202;202) "
           "(asinh(<i>a</i>&#8202;/&#8202;<i>d</i>) + asinh(<i>b</i>&#8202;/&#8202;<i>d</i>)) ]"));
    paragraph(
        tr("The first sum is the Coulomb repulsion of every pair of electrons, <i>r<sub>ij</sub></i> "
           "being the distance between electrons <i>i</i> and <i>j</i>. The second is each electron in "
           "the potential of the four charged walls: <i>d</i> is the electron's distance from the "
           "wall's line, and <i>a</i> and <i>b</i> are the two lengths into which the foot of that "
           "distance divides the wall. The factor 100 only scales the numbers shown."));

    heading(tr("The problem the map solves"));
    paragraph(
        tr("The map is not built from that sum. It is the solution of Laplace's equation, "
           "&nabla;<sup>2</sup><i>U</i> = 0, on a grid of 101 &times; 101 cells two units apart. On the "
           "grid the equation says that every free cell holds the mean of its four neighbours:"));
    // Neighbours of 1, 0.5, 0.5 and 0, for example, give a cell of 0.5.
    formula(
        tr("<i>U</i><sub><i>i</i>,<i>j</i></sub> = &frac14; (<i>U</i><sub><i>i</i>+1,<i>j</i></sub> + "
           "<i>U</i><sub><i>i</i>&minus;1,<i>j</i></sub> + <i>U</i><sub><i>i</i>,<i>j</i>+1</sub> + "
           "<i>U</i><sub><i>i</i>,<i>j</i>&minus;1</sub>)"));
    paragraph(
        tr("The 3 &times; 3 block of cells under each electron is held at 1 and the cells of each wall "
           "at <i>W</i>&#8202;/&#8202;99. Relaxation repeats the averaging until the grid hardly "
           "changes from one sweep to the next; the result is then filled in between the cells to give "
           "the 202 &times; 202 map."));

    heading(tr("How the two models differ"));
    // Doubling r from 10 to 20 halves 1/r from 0.1 to 0.05, while ln(1/r) drops by ln 2, about
    // 0.69, whatever the starting distance; hence the two models agree in shape at best.
    paragraph(
        tr("They describe the same electrons in two different ways. In the energy, the electrons are "
           "points that repel as 1/<i>r</i>, the Coulomb law of charges in space, and the walls are "
           "fixed charged rods. In the map, every electron is a small patch held at the same potential, "
           "and every wall a conductor held at its own potential; in this flat world the potential of "
           "a charge falls off as ln(1/<i>r</i>), not as 1/<i>r</i>, and two electrons that overlap "
           "hold their cells at 1 just as one does."));
    paragraph(
        tr("So the map shows the shape of the potential around the arrangement that annealing found: "
           "where it is high, which way the force pushes, how it bends around the electrons. Its "
           "numbers are not terms of the energy, and the two should be compared in shape, not number "
           "for number."));

    heading(tr("The wall charge W"));
    // The same W plays two parts: W = 99 is a density of 99/202, about 0.49 per unit, in the
    // energy, but a fixed height of 99/99 = 1 on the map.
    paragraph(
        tr("Each wall's charge <i>W</i> (top, bottom, left and right, set in Settings) is its total "
           "charge, counted in electron charges and spread evenly along its 202 units. Electrons and "
           "walls are counted with the same sign, so a positive <i>W</i> pushes the electrons away "
           "from that wall, 0 leaves the wall neutral, and a larger <i>W</i> pushes harder. On the map "
           "the wall is held at <i>W</i>&#8202;/&#8202;99: a wall charged 99 stands as high as an "
           "electron."));

    heading(tr("Per unit"));
    // Grid cells lie two units apart, so a slope of 0.01 per unit is a difference of 0.02 between
    // neighbouring grid cells along the force.
    paragraph(
        tr("Distances are in region units: the square is 202 units across, and at 100% zoom one unit is "
           "one cell of the map, one pixel on the screen. A slope or a force is given <i>per unit</i>: "
           "|<i>F</i>| = 0.01 per unit means that <i>U</i> falls by 0.01 over one unit of distance "
           "along the force."));
    return html;
}
