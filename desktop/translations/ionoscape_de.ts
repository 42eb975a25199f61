<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Ionoscape shows where electrons settle in a conducting square whose walls carry charge. Simulated annealing moves the electrons toward the lowest energy; a relaxation solver then computes the potential and the field.

Copyright (C) 2026 The Ionoscape developers.

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See https://www.gnu.org/licenses/ for the licence; the notices of the libraries it uses are in THIRD-PARTY.md.</source>
        <translation>Ionoscape zeigt, wo sich Elektronen in einem leitenden Quadrat anordnen, dessen Wände geladen sind. Die simulierte Abkühlung bewegt die Elektronen zur niedrigsten Energie hin; anschließend berechnet ein Relaxationslöser das Potential und das Feld.

Copyright (C) 2026 Die Ionoscape-Entwickler.

Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt. Die Lizenz finden Sie unter https://www.gnu.org/licenses/; die Hinweise zu den verwendeten Bibliotheken stehen in THIRD-PARTY.md.</translation>
    </message>
    <message>
        <source>About Ionoscape Tool</source>
        <translation>Info über Ionoscape Tool</translation>
    </message>
    <message>
        <source>Ionoscape Learning Tool</source>
        <translation>Ionoscape-Lernwerkzeug</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAnnealingChart</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Temperature, acceptance ratio</source>
        <translation>Temperatur, Akzeptanzrate</translation>
    </message>
    <message>
        <source>Best energy</source>
        <translation>Beste Energie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Acceptance ratio</source>
        <translation>Akzeptanzrate</translation>
    </message>
</context>
<context>
    <name>CChargeApp</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Set up this lesson: its walls, electrons, settings, charges and windows</source>
        <translation>Diese Lektion einrichten: Wände, Elektronen, Einstellungen, Ladungen und Fenster</translation>
    </message>
    <message>
        <source>Choose Lesson</source>
        <translation>Lektion wählen</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;: the program starts without its arguments.</source>
        <translation>Unbekannte Option „%1“: Das Programm startet ohne seine Argumente.</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
</context>
<context>
    <name>CChargeEditor</name>
    <message>
        <source>Move Electron %1</source>
        <translation>Elektron %1 verschieben</translation>
    </message>
    <message>
        <source>Add Electron</source>
        <translation>Elektron hinzufügen</translation>
    </message>
    <message>
        <source>Remove Electron %1</source>
        <translation>Elektron %1 entfernen</translation>
    </message>
    <message>
        <source>Electron %L1 at (%L2, %L3): energy %L4, change %L5</source>
        <translation>Elektron %L1 bei (%L2, %L3): Energie %L4, Änderung %L5</translation>
    </message>
</context>
<context>
    <name>CConvergenceChart</name>
    <message>
        <source>%1: mean change</source>
        <translation>%1: mittlere Änderung</translation>
    </message>
    <message>
        <source>%1: largest error</source>
        <translation>%1: größter Fehler</translation>
    </message>
    <message>
        <source>%1: mean error</source>
        <translation>%1: mittlerer Fehler</translation>
    </message>
    <message>
        <source>mean change</source>
        <translation>mittlere Änderung</translation>
    </message>
    <message>
        <source>largest error</source>
        <translation>größter Fehler</translation>
    </message>
    <message>
        <source>mean error</source>
        <translation>mittlerer Fehler</translation>
    </message>
    <message>
        <source>mean change and error</source>
        <translation>mittlere Änderung und Fehler</translation>
    </message>
    <message>
        <source>Work (double sweeps)</source>
        <translation>Aufwand (Doppeldurchläufe)</translation>
    </message>
    <message>
        <source>A step of Jacobi, Gauss-Seidel, SOR, red-black SOR or conjugate gradient is one double sweep; a multigrid V(2,2) cycle costs three, a multigrid-preconditioned CG iteration four.</source>
        <translation>Ein Schritt von Jacobi, Gauß-Seidel, SOR, Rot-Schwarz-SOR oder konjugierten Gradienten ist ein Doppeldurchlauf; ein Mehrgitter-V(2,2)-Zyklus kostet drei, eine Iteration des mehrgitter-vorkonditionierten CG vier.</translation>
    </message>
    <message>
        <source>after finish-up</source>
        <translation>nach dem Nachlauf</translation>
    </message>
    <message>
        <source>0 is drawn at %L1</source>
        <translation>0 wird bei %L1 gezeichnet</translation>
    </message>
    <message>
        <source>Tolerance %L1</source>
        <translation>Toleranz %L1</translation>
    </message>
    <message>
        <source>%L1: after %L2 finish-up sweeps</source>
        <translation>%L1: nach %L2 Nachdurchläufen</translation>
    </message>
</context>
<context>
    <name>CConvergencePanel</name>
    <message>
        <source>Convergence</source>
        <translation>Konvergenz</translation>
    </message>
    <message>
        <source>Annealing</source>
        <translation>Abkühlung</translation>
    </message>
    <message>
        <source>Convergence plots</source>
        <translation>Konvergenzdiagramme</translation>
    </message>
    <message>
        <source>Convergence page: the mean change of each relaxation step and its true error, on a logarithmic scale</source>
        <translation>Seite Konvergenz: die mittlere Änderung jedes Relaxationsschritts und sein wahrer Fehler, logarithmisch skaliert</translation>
    </message>
    <message>
        <source>Annealing page: the energy, the best energy, the temperature and the acceptance ratio of each annealing step</source>
        <translation>Seite Abkühlung: Energie, beste Energie, Temperatur und Akzeptanzrate jedes Abkühlungsschritts</translation>
    </message>
    <message>
        <source>1 curve</source>
        <translation>1 Kurve</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%L1 curves</source>
        <translation>%L1 Kurven</translation>
    </message>
</context>
<context>
    <name>CKeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Every key the program knows: the key, what it does and where it works</source>
        <translation>Alle Tasten, die das Programm kennt: die Taste, ihre Wirkung und wo sie gilt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CLessonPanel</name>
    <message>
        <source>Try this</source>
        <translation>Zum Ausprobieren</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Convergence</source>
        <translation>Konvergenz</translation>
    </message>
    <message>
        <source>Plots of how far relaxation and annealing have come: mean change, true error, energy</source>
        <translation>Diagramme dazu, wie weit Relaxation und Abkühlung gekommen sind: mittlere Änderung, wahrer Fehler, Energie</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CMapView</name>
    <message>
        <source>Computed for an earlier arrangement of the charges</source>
        <translation>Für eine frühere Anordnung der Ladungen berechnet</translation>
    </message>
</context>
<context>
    <name>CModelDialog</name>
    <message>
        <source>The Model</source>
        <translation>Das Modell</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What the maps show</source>
        <translation>Was die Karten zeigen</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Potential Energy&lt;/b&gt; map shows &lt;i&gt;U&lt;/i&gt;, the potential energy that a test electron would have at each point of the square. Its unit is chosen so that the cells under an electron hold exactly 1: the map is highest at the electrons and falls away from them toward walls charged less than 99 (see below).</source>
        <translation>Die Karte &lt;b&gt;Potentielle Energie&lt;/b&gt; zeigt &lt;i&gt;U&lt;/i&gt;, die potentielle Energie, die ein Probeelektron an jedem Punkt des Quadrats hätte. Ihre Einheit ist so gewählt, dass die Zellen unter einem Elektron genau den Wert 1 haben: Die Karte ist an den Elektronen am höchsten und fällt von ihnen zu den Wänden hin ab, deren Ladung kleiner als 99 ist (siehe unten).</translation>
    </message>
    <message>
        <source>A test electron placed on the map rolls downhill. The force on it is &lt;i&gt;F&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&amp;minus;&amp;nabla;&lt;i&gt;U&lt;/i&gt;: it points down the slope of &lt;i&gt;U&lt;/i&gt;, away from the electrons, which repel it, and it is strongest where the map is steepest. The &lt;b&gt;Energy Field&lt;/b&gt; map shows its size |&lt;i&gt;F&lt;/i&gt;|, scaled so that its strongest point is 1. The equipotentials are lines of equal &lt;i&gt;U&lt;/i&gt;; the force always crosses them at right angles.</source>
        <translation>Ein Probeelektron, das man auf die Karte setzt, rollt bergab. Auf das Elektron wirkt die Kraft &lt;i&gt;F&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&amp;minus;&amp;nabla;&lt;i&gt;U&lt;/i&gt;: Sie zeigt das Gefälle von &lt;i&gt;U&lt;/i&gt; hinab, weg von den Elektronen, die es abstoßen, und sie ist dort am stärksten, wo die Karte am steilsten ist. Die Karte &lt;b&gt;Energiefeld&lt;/b&gt; zeigt ihren Betrag |&lt;i&gt;F&lt;/i&gt;|, so skaliert, dass ihr größter Wert 1 ist. Die Äquipotentiallinien sind Linien gleichen &lt;i&gt;U&lt;/i&gt;; die Kraft kreuzt sie stets im rechten Winkel.</translation>
    </message>
    <message>
        <source>The energy that annealing lowers</source>
        <translation>Die Energie, die die simulierte Abkühlung senkt</translation>
    </message>
    <message>
        <source>Annealing moves the electrons to make this number as small as it can. Every electron is a unit point charge, and each wall a straight segment 202 units long carrying its charge &lt;i&gt;W&lt;/i&gt; spread evenly along it:</source>
        <translation>Die simulierte Abkühlung verschiebt die Elektronen so, dass diese Zahl so klein wie möglich wird. Jedes Elektron ist eine punktförmige Einheitsladung, jede Wand eine gerade Strecke von 202 Einheiten Länge, auf der ihre Ladung &lt;i&gt;W&lt;/i&gt; gleichmäßig verteilt ist:</translation>
    </message>
    <message>
        <source>&lt;i&gt;E&lt;/i&gt; = 100 &amp;times; [ &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;lt;&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; 1&amp;#8202;/&amp;#8202;&lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; + &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; &amp;sum;&lt;sub&gt;walls&lt;/sub&gt; (&lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;202) (asinh(&lt;i&gt;a&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;) + asinh(&lt;i&gt;b&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;)) ]</source>
        <translation>&lt;i&gt;E&lt;/i&gt; = 100 &amp;times; [ &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;lt;&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; 1&amp;#8202;/&amp;#8202;&lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; + &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; &amp;sum;&lt;sub&gt;Wände&lt;/sub&gt; (&lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;202) (asinh(&lt;i&gt;a&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;) + asinh(&lt;i&gt;b&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;)) ]</translation>
    </message>
    <message>
        <source>The first sum is the Coulomb repulsion of every pair of electrons, &lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; being the distance between electrons &lt;i&gt;i&lt;/i&gt; and &lt;i&gt;j&lt;/i&gt;. The second is each electron in the potential of the four charged walls: &lt;i&gt;d&lt;/i&gt; is the electron&apos;s distance from the wall&apos;s line, and &lt;i&gt;a&lt;/i&gt; and &lt;i&gt;b&lt;/i&gt; are the two lengths into which the foot of that distance divides the wall. The factor 100 only scales the numbers shown.</source>
        <translation>Die erste Summe ist die Coulomb-Abstoßung aller Elektronenpaare; dabei ist &lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; der Abstand der Elektronen &lt;i&gt;i&lt;/i&gt; und &lt;i&gt;j&lt;/i&gt;. Die zweite ist die Energie jedes Elektrons im Potential der vier geladenen Wände: &lt;i&gt;d&lt;/i&gt; ist der Abstand des Elektrons von der Geraden der Wand, und &lt;i&gt;a&lt;/i&gt; und &lt;i&gt;b&lt;/i&gt; sind die beiden Längen, in die der Fußpunkt des Lotes die Wand teilt. Der Faktor 100 skaliert nur die angezeigten Zahlen.</translation>
    </message>
    <message>
        <source>The problem the map solves</source>
        <translation>Das Problem, das die Karte löst</translation>
    </message>
    <message>
        <source>The map is not built from that sum. It is the solution of Laplace&apos;s equation, &amp;nabla;&lt;sup&gt;2&lt;/sup&gt;&lt;i&gt;U&lt;/i&gt; = 0, on a grid of 101 &amp;times; 101 cells two units apart. On the grid the equation says that every free cell holds the mean of its four neighbours:</source>
        <translation>Die Karte wird nicht aus dieser Summe berechnet. Sie ist die Lösung der Laplace-Gleichung &amp;nabla;&lt;sup&gt;2&lt;/sup&gt;&lt;i&gt;U&lt;/i&gt; = 0 auf einem Gitter aus 101 &amp;times; 101 Zellen im Abstand von zwei Einheiten. Auf dem Gitter besagt die Gleichung, dass jede freie Zelle den Mittelwert ihrer vier Nachbarn annimmt:</translation>
    </message>
    <message>
        <source>&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; = &amp;frac14; (&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;+1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;minus;1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;+1&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&amp;minus;1&lt;/sub&gt;)</source>
        <translation>&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; = &amp;frac14; (&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;+1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;minus;1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;+1&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&amp;minus;1&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>The 3 &amp;times; 3 block of cells under each electron is held at 1 and the cells of each wall at &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99. Relaxation repeats the averaging until the grid hardly changes from one sweep to the next; the result is then filled in between the cells to give the 202 &amp;times; 202 map.</source>
        <translation>Der Block aus 3 &amp;times; 3 Zellen unter jedem Elektron wird auf 1 gehalten, die Zellen jeder Wand auf &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99. Die Relaxation wiederholt die Mittelung, bis sich das Gitter von einem Durchlauf zum nächsten kaum noch ändert; danach wird zwischen den Zellen interpoliert, woraus die Karte mit 202 &amp;times; 202 Punkten entsteht.</translation>
    </message>
    <message>
        <source>How the two models differ</source>
        <translation>Wie sich die beiden Modelle unterscheiden</translation>
    </message>
    <message>
        <source>They describe the same electrons in two different ways. In the energy, the electrons are points that repel as 1/&lt;i&gt;r&lt;/i&gt;, the Coulomb law of charges in space, and the walls are fixed charged rods. In the map, every electron is a small patch held at the same potential, and every wall a conductor held at its own potential; in this flat world the potential of a charge falls off as ln(1/&lt;i&gt;r&lt;/i&gt;), not as 1/&lt;i&gt;r&lt;/i&gt;, and two electrons that overlap hold their cells at 1 just as one does.</source>
        <translation>Beide beschreiben dieselben Elektronen auf zwei verschiedene Weisen. In der Energie sind die Elektronen Punkte, die sich mit 1/&lt;i&gt;r&lt;/i&gt; abstoßen, nach dem Coulomb-Gesetz für Ladungen im Raum, und die Wände sind feste geladene Stäbe. In der Karte ist jedes Elektron ein kleines Flächenstück auf festem Potential und jede Wand ein Leiter auf ihrem eigenen Potential; in dieser ebenen Welt fällt das Potential einer Ladung wie ln(1/&lt;i&gt;r&lt;/i&gt;) ab, nicht wie 1/&lt;i&gt;r&lt;/i&gt;, und zwei Elektronen, die sich überlappen, halten ihre Zellen genauso auf 1 wie ein einzelnes.</translation>
    </message>
    <message>
        <source>So the map shows the shape of the potential around the arrangement that annealing found: where it is high, which way the force pushes, how it bends around the electrons. Its numbers are not terms of the energy, and the two should be compared in shape, not number for number.</source>
        <translation>Die Karte zeigt also die Form des Potentials um die Anordnung, die die simulierte Abkühlung gefunden hat: wo es hoch ist, in welche Richtung die Kraft schiebt, wie es sich um die Elektronen krümmt. Ihre Zahlen sind keine Terme der Energie; vergleichen Sie beide in ihrer Form, nicht Zahl für Zahl.</translation>
    </message>
    <message>
        <source>The wall charge W</source>
        <translation>Die Wandladung W</translation>
    </message>
    <message>
        <source>Each wall&apos;s charge &lt;i&gt;W&lt;/i&gt; (top, bottom, left and right, set in Settings) is its total charge, counted in electron charges and spread evenly along its 202 units. Electrons and walls are counted with the same sign, so a positive &lt;i&gt;W&lt;/i&gt; pushes the electrons away from that wall, 0 leaves the wall neutral, and a larger &lt;i&gt;W&lt;/i&gt; pushes harder. On the map the wall is held at &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99: a wall charged 99 stands as high as an electron.</source>
        <translation>Die Ladung &lt;i&gt;W&lt;/i&gt; jeder Wand (oben, unten, links und rechts, einstellbar unter Einstellungen) ist ihre Gesamtladung, gezählt in Elektronenladungen und gleichmäßig über ihre 202 Einheiten verteilt. Elektronen und Wände werden mit demselben Vorzeichen gezählt: Ein positives &lt;i&gt;W&lt;/i&gt; stößt die Elektronen von dieser Wand ab, 0 lässt die Wand neutral, und ein größeres &lt;i&gt;W&lt;/i&gt; stößt stärker ab. Auf der Karte wird die Wand auf &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99 gehalten: Eine mit 99 geladene Wand liegt so hoch wie ein Elektron.</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>Pro Einheit</translation>
    </message>
    <message>
        <source>Distances are in region units: the square is 202 units across, and at 100% zoom one unit is one cell of the map, one pixel on the screen. A slope or a force is given &lt;i&gt;per unit&lt;/i&gt;: |&lt;i&gt;F&lt;/i&gt;| = 0.01 per unit means that &lt;i&gt;U&lt;/i&gt; falls by 0.01 over one unit of distance along the force.</source>
        <translation>Abstände werden in Gebietseinheiten gemessen: Das Quadrat ist 202 Einheiten breit, und bei 100 % Zoom ist eine Einheit eine Zelle der Karte, ein Pixel auf dem Bildschirm. Ein Gefälle oder eine Kraft wird &lt;i&gt;pro Einheit&lt;/i&gt; angegeben: |&lt;i&gt;F&lt;/i&gt;| = 0,01 pro Einheit bedeutet, dass &lt;i&gt;U&lt;/i&gt; längs der Kraft auf einer Einheit Weg um 0,01 abnimmt.</translation>
    </message>
</context>
<context>
    <name>CNotebookDialog</name>
    <message>
        <source>Notebook</source>
        <translation>Notizbuch</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>COmegaCurveChart</name>
    <message>
        <source>Omega Curve</source>
        <translation>Omega-Kurve</translation>
    </message>
    <message>
        <source>Steps to the stop rule against the over-relaxation factor</source>
        <translation>Schritte bis zum Abbruch, aufgetragen über dem Überrelaxationsfaktor</translation>
    </message>
    <message>
        <source>over-relaxation factor ω</source>
        <translation>Überrelaxationsfaktor ω</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>SOR</source>
        <translation>SOR</translation>
    </message>
    <message>
        <source>red-black SOR</source>
        <translation>Rot-Schwarz-SOR</translation>
    </message>
    <message>
        <source>Optimal ω = %L1</source>
        <translation>Optimales ω = %L1</translation>
    </message>
</context>
<context>
    <name>COmegaDialog</name>
    <message>
        <source>Over-Relaxation Factor</source>
        <translation>Überrelaxationsfaktor</translation>
    </message>
    <message>
        <source>Over-relaxation factor</source>
        <translation>Überrelaxationsfaktor</translation>
    </message>
    <message>
        <source>Optimal ω = %1</source>
        <translation>Optimales ω = %1</translation>
    </message>
</context>
<context>
    <name>CPotentialView</name>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
</context>
<context>
    <name>CRaceWindow</name>
    <message>
        <source>largest error</source>
        <translation>größter Fehler</translation>
    </message>
    <message>
        <source>Race Methods</source>
        <translation>Wettlauf der Verfahren</translation>
    </message>
    <message>
        <source>sweeps</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Sweeps</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Final error</source>
        <translation>Endfehler</translation>
    </message>
    <message>
        <source>Stop rule</source>
        <translation>Abbruchregel</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>erreicht</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CRecentFileList</name>
    <message>
        <source>The settings file %1 is not read: %2. The program starts with its defaults, and the recent files are kept only until it ends.</source>
        <translation>Die Einstellungsdatei %1 wird nicht gelesen: %2. Das Programm startet mit seinen Standardwerten, und die zuletzt geöffneten Dateien werden nur bis zum Programmende gemerkt.</translation>
    </message>
</context>
<context>
    <name>CSettingsDialog</name>
    <message>
        <source>mean change</source>
        <translation>mittlere Änderung</translation>
    </message>
    <message>
        <source>largest error vs exact</source>
        <translation>größter Fehler vs. exakt</translation>
    </message>
    <message>
        <source>largest residual</source>
        <translation>größtes Residuum</translation>
    </message>
    <message>
        <source>Over-relaxation factor</source>
        <translation>Überrelaxationsfaktor</translation>
    </message>
    <message>
        <source>Optimal ω = %1</source>
        <translation>Optimales ω = %1</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Abbruch bei</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Wall Charges</source>
        <translation>&amp;Wandladungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Animate Relaxation</source>
        <translation>Relaxation animieren</translation>
    </message>
    <message>
        <source>Automatic Cooling</source>
        <translation>Automatisch abkühlen</translation>
    </message>
    <message>
        <source>&amp;Annealing variables</source>
        <translation>Ab&amp;kühlungsparameter</translation>
    </message>
    <message>
        <source>Number of electrons</source>
        <translation>Anzahl der Elektronen</translation>
    </message>
    <message>
        <source>Cooling factor</source>
        <translation>Abkühlfaktor</translation>
    </message>
    <message>
        <source>Trials per temperature</source>
        <translation>Versuche pro Temperatur</translation>
    </message>
    <message>
        <source>Temp to step ratio</source>
        <translation>Verhältnis Temp./Schritt</translation>
    </message>
    <message>
        <source>&amp;Relaxation Parameters</source>
        <translation>&amp;Relaxationsparameter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Finishup Iterations</source>
        <translation>Nachiterationen</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CSurveyDialog</name>
    <message>
        <source>Survey Annealing</source>
        <translation>Abkühlungsreihe</translation>
    </message>
    <message>
        <source>Runs (seeds 0 and up)</source>
        <translation>Läufe (Startwerte ab 0)</translation>
    </message>
    <message>
        <source>Against a second cooling factor</source>
        <translation>Mit einem zweiten Abkühlfaktor vergleichen</translation>
    </message>
    <message>
        <source>Second cooling factor</source>
        <translation>Zweiter Abkühlfaktor</translation>
    </message>
</context>
<context>
    <name>CSurveyHistogram</name>
    <message>
        <source>final energy</source>
        <translation>Endenergie</translation>
    </message>
    <message>
        <source>lowest found</source>
        <translation>niedrigste gefundene</translation>
    </message>
    <message>
        <source>best known</source>
        <translation>beste bekannte</translation>
    </message>
    <message>
        <source>cooling %L1</source>
        <translation>Abkühlfaktor %L1</translation>
    </message>
</context>
<context>
    <name>CSurveyWindow</name>
    <message>
        <source>Survey Annealing</source>
        <translation>Abkühlungsreihe</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>%L1 of %L2 runs</source>
        <translation>%L1 von %L2 Läufen</translation>
    </message>
</context>
<context>
    <name>CUndoHistory</name>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>Generate New Electron Charges
New</source>
        <translation>Neue Elektronenladungen erzeugen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open previously saved electron charges and settings
Open</source>
        <translation>Früher gespeicherte Elektronenladungen und Einstellungen öffnen
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close windows
Close</source>
        <translation>Fenster schließen
Schließen</translation>
    </message>
    <message>
        <source>&amp;Save...	Ctrl+S</source>
        <translation>&amp;Speichern...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;With Settings...</source>
        <translation>Speichern &amp;mit Einstellungen...</translation>
    </message>
    <message>
        <source>Save the electron positions with the walls, annealing and relaxation values
Save With Settings</source>
        <translation>Die Elektronenpositionen mit den Werten für Wände, Abkühlung und Relaxation speichern
Speichern mit Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the active map as a PNG or SVG picture
Export Picture</source>
        <translation>Die aktive Karte als PNG- oder SVG-Bild speichern
Bild exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Data...</source>
        <translation>&amp;Daten exportieren...</translation>
    </message>
    <message>
        <source>Save the active window&apos;s grid or the electron positions as CSV
Export Data</source>
        <translation>Das Gitter des aktiven Fensters oder die Elektronenpositionen als CSV speichern
Daten exportieren</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change of the charges or settings
Undo</source>
        <translation>Die letzte Änderung der Ladungen oder Einstellungen rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Die Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;100%	Ctrl+1</source>
        <translation>&amp;100%	Ctrl+1</translation>
    </message>
    <message>
        <source>Show the maps at their own size, a pixel a cell
100%</source>
        <translation>Die Karten in ihrer eigenen Größe zeigen, ein Pixel pro Zelle
100 %</translation>
    </message>
    <message>
        <source>&amp;200%	Ctrl+2</source>
        <translation>&amp;200%	Ctrl+2</translation>
    </message>
    <message>
        <source>Show the maps twice their size
200%</source>
        <translation>Die Karten in doppelter Größe zeigen
200 %</translation>
    </message>
    <message>
        <source>&amp;300%	Ctrl+3</source>
        <translation>&amp;300%	Ctrl+3</translation>
    </message>
    <message>
        <source>Show the maps three times their size
300%</source>
        <translation>Die Karten in dreifacher Größe zeigen
300 %</translation>
    </message>
    <message>
        <source>&amp;400%	Ctrl+4</source>
        <translation>&amp;400%	Ctrl+4</translation>
    </message>
    <message>
        <source>Show the maps four times their size
400%</source>
        <translation>Die Karten in vierfacher Größe zeigen
400 %</translation>
    </message>
    <message>
        <source>&amp;Fit to Window	Ctrl+0</source>
        <translation>&amp;An Fenster anpassen	Ctrl+0</translation>
    </message>
    <message>
        <source>Let each map fill its window
Fit to Window</source>
        <translation>Jede Karte ihr Fenster ausfüllen lassen
An Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Show the maps one size larger
Zoom In</source>
        <translation>Die Karten eine Stufe größer zeigen
Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show the maps one size smaller
Zoom Out</source>
        <translation>Die Karten eine Stufe kleiner zeigen
Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>Show a colour scale with values beside the potential and field maps
Legend</source>
        <translation>Eine Farbskala mit Werten neben der Potential- und der Feldkarte zeigen
Legende</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Draw lines of equal potential over the potential map
Equipotentials</source>
        <translation>Linien gleichen Potentials über die Potentialkarte zeichnen
Äquipotentiallinien</translation>
    </message>
    <message>
        <source>0.05</source>
        <translation>0,05</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.05 of potential
Spacing 0.05</source>
        <translation>Eine Äquipotentiallinie je 0,05 Potentialdifferenz zeichnen
Abstand 0,05</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.1 of potential
Spacing 0.1</source>
        <translation>Eine Äquipotentiallinie je 0,1 Potentialdifferenz zeichnen
Abstand 0,1</translation>
    </message>
    <message>
        <source>0.2</source>
        <translation>0,2</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.2 of potential
Spacing 0.2</source>
        <translation>Eine Äquipotentiallinie je 0,2 Potentialdifferenz zeichnen
Abstand 0,2</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.25 of potential
Spacing 0.25</source>
        <translation>Eine Äquipotentiallinie je 0,25 Potentialdifferenz zeichnen
Abstand 0,25</translation>
    </message>
    <message>
        <source>Field &amp;Arrows</source>
        <translation>&amp;Feldpfeile</translation>
    </message>
    <message>
        <source>&amp;Potential</source>
        <translation>&amp;Potential</translation>
    </message>
    <message>
        <source>Show the potential in the potential window
Potential</source>
        <translation>Das Potential im Potentialfenster zeigen
Potential</translation>
    </message>
    <message>
        <source>&amp;Error</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <source>Show the potential less the exact solution of the same grid, 0 in white
Error</source>
        <translation>Das Potential abzüglich der exakten Lösung desselben Gitters zeigen, 0 in Weiß
Fehler</translation>
    </message>
    <message>
        <source>&amp;Residual</source>
        <translation>&amp;Residuum</translation>
    </message>
    <message>
        <source>Show how far each free cell is from the mean of its four neighbours, on a log scale
Residual</source>
        <translation>Zeigen, wie weit jede freie Zelle vom Mittelwert ihrer vier Nachbarn abweicht, logarithmisch skaliert
Residuum</translation>
    </message>
    <message>
        <source>&amp;Convergence</source>
        <translation>&amp;Konvergenz</translation>
    </message>
    <message>
        <source>Plot how far relaxation and annealing have come: mean change, true error, energy
Convergence</source>
        <translation>Darstellen, wie weit Relaxation und Abkühlung gekommen sind: mittlere Änderung, wahrer Fehler, Energie
Konvergenz</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Restore Minimum</source>
        <translation>&amp;Minimum wiederherstellen</translation>
    </message>
    <message>
        <source>Po&amp;lish</source>
        <translation>Verfe&amp;inern</translation>
    </message>
    <message>
        <source>Slide the electrons down to the nearest minimum of the energy
Polish</source>
        <translation>Die Elektronen ins nächstgelegene Minimum der Energie gleiten lassen
Verfeinern</translation>
    </message>
    <message>
        <source>&amp;Generate New Charges</source>
        <translation>&amp;Neue Ladungen erzeugen</translation>
    </message>
    <message>
        <source>Generate new charges</source>
        <translation>Neue Ladungen erzeugen</translation>
    </message>
    <message>
        <source>&amp;Anneal</source>
        <translation>&amp;Abkühlen</translation>
    </message>
    <message>
        <source>Calculate &amp;Potential</source>
        <translation>&amp;Potential berechnen</translation>
    </message>
    <message>
        <source>Calculate potential energy of electron charges</source>
        <translation>Potentielle Energie der Elektronenladungen berechnen</translation>
    </message>
    <message>
        <source>Calculate &amp;Field</source>
        <translation>&amp;Feld berechnen</translation>
    </message>
    <message>
        <source>Calculate and graph energy field</source>
        <translation>Energiefeld berechnen und darstellen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Omega Curve</source>
        <translation>&amp;Omega-Kurve</translation>
    </message>
    <message>
        <source>Plot the steps SOR and red-black SOR need at each over-relaxation factor, on these charges
Omega Curve</source>
        <translation>Für diese Ladungen darstellen, wie viele Schritte SOR und Rot-Schwarz-SOR bei jedem Überrelaxationsfaktor brauchen
Omega-Kurve</translation>
    </message>
    <message>
        <source>&amp;Show Notebook</source>
        <translation>Notizbuch &amp;anzeigen</translation>
    </message>
    <message>
        <source>Clear Notebook</source>
        <translation>Notizbuch leeren</translation>
    </message>
    <message>
        <source>Empty the list of runs
Clear Notebook</source>
        <translation>Die Liste der Läufe leeren
Notizbuch leeren</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard (ascii)</source>
        <translation>In die &amp;Zwischenablage kopieren (ASCII)</translation>
    </message>
    <message>
        <source>Copy the runs as tab-separated text
Copy</source>
        <translation>Die Läufe als tabulatorgetrennten Text kopieren
Kopieren</translation>
    </message>
    <message>
        <source>A perceptually uniform palette, readable with colour-blindness
Viridis</source>
        <translation>Eine wahrnehmungsgleichmäßige Palette, auch bei Farbenblindheit lesbar
Viridis</translation>
    </message>
    <message>
        <source>A perceptually uniform palette made for colour-vision deficiencies
Cividis</source>
        <translation>Eine wahrnehmungsgleichmäßige Palette für Farbsehschwächen
Cividis</translation>
    </message>
    <message>
        <source>The &amp;Model</source>
        <translation>Das &amp;Modell</translation>
    </message>
    <message>
        <source>Explain what the maps show: the potential energy, the force, the two models and their units
The Model</source>
        <translation>Erklären, was die Karten zeigen: die potentielle Energie, die Kraft, die beiden Modelle und ihre Einheiten
Das Modell</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>List every key the program knows
Keyboard Shortcuts</source>
        <translation>Alle Tasten auflisten, die das Programm kennt
Tastenkürzel</translation>
    </message>
    <message>
        <source>Relax with the Jacobi method
Jacobi</source>
        <translation>Mit dem Jacobi-Verfahren relaxieren
Jacobi</translation>
    </message>
    <message>
        <source>Relax with the Gauss-Seidel method
Gauss-Seidel</source>
        <translation>Mit dem Gauß-Seidel-Verfahren relaxieren
Gauß-Seidel</translation>
    </message>
    <message>
        <source>Relax with successive over-relaxation at the factor set
SOR</source>
        <translation>Mit sukzessiver Überrelaxation beim eingestellten Faktor relaxieren
SOR</translation>
    </message>
    <message>
        <source>Relax with red-black SOR at the factor set
Red-black SOR</source>
        <translation>Mit Rot-Schwarz-SOR beim eingestellten Faktor relaxieren
Rot-Schwarz-SOR</translation>
    </message>
    <message>
        <source>Solve by the conjugate gradient method, one iteration a step
Conjugate gradient</source>
        <translation>Mit dem Verfahren der konjugierten Gradienten lösen, eine Iteration pro Schritt
Konjugierte Gradienten</translation>
    </message>
    <message>
        <source>Solve by conjugate gradient preconditioned by a multigrid cycle
Multigrid-preconditioned CG</source>
        <translation>Mit konjugierten Gradienten lösen, vorkonditioniert durch einen Mehrgitterzyklus
Mehrgitter-vorkonditioniertes CG</translation>
    </message>
    <message>
        <source>Solve by multigrid V(2,2) cycles, one cycle a step
Multigrid</source>
        <translation>Mit Mehrgitter-V(2,2)-Zyklen lösen, ein Zyklus pro Schritt
Mehrgitterverfahren</translation>
    </message>
    <message>
        <source>Over-Relaxation &amp;Factor...</source>
        <translation>Überrelaxations&amp;faktor...</translation>
    </message>
    <message>
        <source>Set the factor of SOR and red-black SOR
Over-Relaxation Factor</source>
        <translation>Den Faktor von SOR und Rot-Schwarz-SOR einstellen
Überrelaxationsfaktor</translation>
    </message>
    <message>
        <source>St&amp;ep	Shift+F7</source>
        <translation>&amp;Schritt	Shift+F7</translation>
    </message>
    <message>
        <source>Run one step of the relaxation and draw it
Step</source>
        <translation>Einen Relaxationsschritt ausführen und zeichnen
Schritt</translation>
    </message>
    <message>
        <source>Ra&amp;ce Methods</source>
        <translation>&amp;Wettlauf der Verfahren</translation>
    </message>
    <message>
        <source>Relax the charges with every method side by side, on equal work
Race Methods</source>
        <translation>Die Ladungen mit allen Verfahren nebeneinander relaxieren, bei gleichem Aufwand
Wettlauf der Verfahren</translation>
    </message>
    <message>
        <source>S&amp;urvey Annealing...</source>
        <translation>Abkühlungs&amp;reihe...</translation>
    </message>
    <message>
        <source>Anneal and polish many seeded arrangements and show the spread of their energies
Survey Annealing</source>
        <translation>Viele Anordnungen mit verschiedenen Startwerten abkühlen und verfeinern und die Streuung ihrer Energien zeigen
Abkühlungsreihe</translation>
    </message>
    <message>
        <source>One Step per &amp;Frame</source>
        <translation>Ein Schritt pro &amp;Bild</translation>
    </message>
    <message>
        <source>Animate the relaxation one step a frame
One Step per Frame</source>
        <translation>Die Relaxation mit einem Schritt pro Bild animieren
Ein Schritt pro Bild</translation>
    </message>
    <message>
        <source>&amp;Paced</source>
        <translation>&amp;Ansteigend</translation>
    </message>
    <message>
        <source>Animate one step a frame at first, then more and more
Paced</source>
        <translation>Zuerst einen Schritt pro Bild animieren, dann immer mehr
Ansteigend</translation>
    </message>
    <message>
        <source>As Fast as Po&amp;ssible</source>
        <translation>So schnell wie &amp;möglich</translation>
    </message>
    <message>
        <source>Animate the relaxation with as many steps a frame as there is time for
As Fast as Possible</source>
        <translation>Die Relaxation mit so vielen Schritten pro Bild animieren, wie die Zeit erlaubt
So schnell wie möglich</translation>
    </message>
    <message>
        <source>&amp;About Ionoscape...</source>
        <translation>&amp;Info über Ionoscape...</translation>
    </message>
    <message>
        <source>Show the program&apos;s title, version and notice
About</source>
        <translation>Titel, Version und Hinweise des Programms zeigen
Info</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Equipotentials</source>
        <translation>Äqui&amp;potentiallinien</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Verfahren</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lektionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Notebook</source>
        <translation>&amp;Notizbuch</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>Draw arrows of the force on a test electron over the potential and field maps
Field Arrows</source>
        <translation>Pfeile der Kraft auf ein Probeelektron über die Potential- und die Feldkarte zeichnen
Feldpfeile</translation>
    </message>
    <message>
        <source>Field L&amp;ines</source>
        <translation>Feldl&amp;inien</translation>
    </message>
    <message>
        <source>Draw lines of force, along F from around each electron, over the potential and field maps
Field Lines</source>
        <translation>Feldlinien längs F, von jedem Elektron ausgehend, über die Potential- und die Feldkarte zeichnen
Feldlinien</translation>
    </message>
    <message>
        <source>&amp;Readout</source>
        <translation>&amp;Messwertanzeige</translation>
    </message>
    <message>
        <source>Show the probe&apos;s reading in large text beside the pointer or the keyboard&apos;s cross over the potential and field maps
Readout</source>
        <translation>Den Messwert in großer Schrift neben dem Mauszeiger oder dem Fadenkreuz der Tastatur über der Potential- und der Feldkarte zeigen
Messwertanzeige</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Anneal</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Verfeinern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Restore Minimum</source>
        <translation>Minimum wiederherstellen</translation>
    </message>
    <message>
        <source>Generate New Charges</source>
        <translation>Neue Ladungen erzeugen</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>%1 is the configuration file last opened or saved; the export would replace it. Choose another name.</source>
        <translation>%1 ist die zuletzt geöffnete oder gespeicherte Konfigurationsdatei; der Export würde sie ersetzen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not export %1 to %2: %3</source>
        <translation>Konnte %1 nicht nach %2 exportieren: %3</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>%1: the name must end in .png or .svg, which says the picture&apos;s format</source>
        <translation>%1: Der Name muss auf .png oder .svg enden, daran wird das Bildformat erkannt</translation>
    </message>
    <message>
        <source>Could not export the picture to %1: it could not be encoded</source>
        <translation>Das Bild konnte nicht nach %1 exportiert werden: Es ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>das Bild</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>die Daten</translation>
    </message>
    <message>
        <source>Pixels per grid cell (1 to 8):</source>
        <translation>Pixel pro Gitterzelle (1 bis 8):</translation>
    </message>
</context>
<context>
    <name>FieldExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Could Not Create</source>
        <translation>Erstellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Everywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Unknown language &quot;%1&quot; for --lang: the languages known are %2.
</source>
        <translation>Unbekannte Sprache „%1“ für --lang: Bekannt sind die Sprachen %2.
</translation>
    </message>
    <message>
        <source>--lang needs a language code: %1.
</source>
        <translation>--lang erwartet einen Sprachcode: %1.
</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>%1: the lesson cannot be read</source>
        <translation>%1: Die Lektion kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Where charge goes on a conductor</source>
        <translation>Wo sich die Ladung auf einem Leiter sammelt</translation>
    </message>
    <message>
        <source>The square is a conductor whose walls carry no charge of their own (walls 0). Thirteen electrons have been scattered inside it. Each one pushes every other one away, and nothing holds them in the middle.</source>
        <translation>Das Quadrat ist ein Leiter, dessen Wände selbst keine Ladung tragen (Wände 0). Dreizehn Elektronen sind darin verstreut. Jedes stößt alle anderen ab, und nichts hält sie in der Mitte.</translation>
    </message>
    <message>
        <source>Anneal and see where they go. Charge that is free to move on a conductor ends up on its surface: the electrons crowd onto the walls, and the four corners fill first, because a corner is as far as an electron can get from the others.</source>
        <translation>Starten Sie die Abkühlung und sehen Sie, wohin sie gehen. Ladung, die sich auf einem Leiter frei bewegen kann, landet an seiner Oberfläche: Die Elektronen drängen sich an den Wänden, und die vier Ecken füllen sich zuerst, denn in einer Ecke ist ein Elektron so weit von den anderen entfernt, wie es nur geht.</translation>
    </message>
    <message>
        <source>Then count. With 13 electrons the lowest arrangement known has twelve on the walls and one alone in the centre: once the walls are crowded, the middle is the place farthest from everyone. With 12 no electron stays inside; with 4 the corners take them all; with 5 the fifth sits in the centre again.</source>
        <translation>Dann zählen Sie. Bei 13 Elektronen hat die niedrigste bekannte Anordnung zwölf an den Wänden und eines allein in der Mitte: Sind die Wände erst dicht besetzt, ist die Mitte der Ort, der von allen am weitesten entfernt ist. Bei 12 bleibt kein Elektron im Inneren; bei 4 nehmen die Ecken alle auf; bei 5 sitzt das fünfte wieder in der Mitte.</translation>
    </message>
    <message>
        <source>The positions shown are of the last trial, not of the lowest seen; Restore Minimum brings back the lowest, and Polish slides it into the nearest minimum. The status bar then says how far that is from the best known.</source>
        <translation>Die angezeigten Positionen stammen aus dem letzten Versuch, nicht aus dem niedrigsten bisher gesehenen; „Minimum wiederherstellen“ holt das niedrigste zurück, und „Verfeinern“ lässt es ins nächstgelegene Minimum gleiten. Die Statusleiste sagt dann, wie weit das von der besten bekannten Energie entfernt ist.</translation>
    </message>
    <message>
        <source>1. Press F5 (Simulation &gt; Anneal) and wait until the status bar says &quot;Annealing settled&quot;.</source>
        <translation>1. Drücken Sie F5 (Simulation &gt; Abkühlen) und warten Sie, bis die Statusleiste „Abkühlung eingependelt“ meldet.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Restore Minimum, then Simulation &gt; Polish. Count the electrons on the walls and in the middle; the status bar should end with &quot;the best known&quot;.</source>
        <translation>2. Wählen Sie Simulation &gt; Minimum wiederherstellen, dann Simulation &gt; Verfeinern. Zählen Sie die Elektronen an den Wänden und in der Mitte; die Statusleiste sollte mit „genau die beste bekannte“ enden.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set &quot;Number of electrons&quot; to 12, press OK, and repeat steps 1 and 2. Try 4 and 5 too. If a result stays &quot;above the best known&quot;, choose Simulation &gt; Generate New Charges and try again: lesson 3 is about why.</source>
        <translation>3. Setzen Sie unter Simulation &gt; Einstellungen die „Anzahl der Elektronen“ auf 12, drücken Sie OK und wiederholen Sie die Schritte 1 und 2. Probieren Sie auch 4 und 5. Bleibt ein Ergebnis „über der besten bekannten“, wählen Sie Simulation &gt; Neue Ladungen erzeugen und versuchen Sie es erneut: Lektion 3 erklärt, warum.</translation>
    </message>
    <message>
        <source>Charged walls push inward</source>
        <translation>Geladene Wände drücken nach innen</translation>
    </message>
    <message>
        <source>The nine electrons sit where they would rest between uncharged walls: four in the corners and five along the sides. But now every wall carries a charge of 10, of the same sign as the electrons, and the walls push back.</source>
        <translation>Die neun Elektronen sitzen dort, wo sie zwischen ungeladenen Wänden zur Ruhe kämen: vier in den Ecken und fünf an den Seiten. Jetzt aber trägt jede Wand die Ladung 10, mit demselben Vorzeichen wie die Elektronen, und die Wände stoßen zurück.</translation>
    </message>
    <message>
        <source>Polish lets each electron slide downhill in energy. Watch them leave the walls at once and gather in the middle: the walls have turned the place the electrons liked best into the place they like least.</source>
        <translation>„Verfeinern“ lässt jedes Elektron in der Energie bergab gleiten. Sehen Sie zu, wie sie sofort die Wände verlassen und sich in der Mitte sammeln: Die Wände haben den Ort, den die Elektronen am liebsten mochten, zu dem gemacht, den sie am wenigsten mögen.</translation>
    </message>
    <message>
        <source>Annealing from new charges finds the lowest arrangement known for nine electrons between walls of 10: a square of three rows of three, about fifty units in from each wall, one electron in the centre. With the walls back at 0 they crowd onto the walls again; the lowest known has all nine there, and a run may leave one in the centre, a little above it.</source>
        <translation>Eine Abkühlung aus neuen Ladungen findet die niedrigste bekannte Anordnung für neun Elektronen zwischen Wänden mit 10: ein Quadrat aus drei Reihen zu je drei, etwa fünfzig Einheiten von jeder Wand entfernt, ein Elektron in der Mitte. Stehen die Wände wieder auf 0, drängen sich die Elektronen erneut an die Wände; in der niedrigsten bekannten Anordnung sitzen alle neun dort, und ein Lauf kann eines in der Mitte lassen, mit etwas höherer Energie.</translation>
    </message>
    <message>
        <source>1. Choose Simulation &gt; Polish and watch the electrons move inward. The status bar says how far the result is from the best known.</source>
        <translation>1. Wählen Sie Simulation &gt; Verfeinern und sehen Sie zu, wie die Elektronen nach innen wandern. Die Statusleiste sagt, wie weit das Ergebnis von der besten bekannten Energie entfernt ist.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Generate New Charges, press F5 (Anneal) and wait until it settles, then Simulation &gt; Restore Minimum and Simulation &gt; Polish: three rows of three.</source>
        <translation>2. Wählen Sie Simulation &gt; Neue Ladungen erzeugen, drücken Sie F5 (Abkühlen) und warten Sie, bis sich die Abkühlung eingependelt hat, dann Simulation &gt; Minimum wiederherstellen und Simulation &gt; Verfeinern: drei Reihen zu je drei.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set all four &quot;Wall Charges&quot; to 0 and press OK; anneal, restore and polish again, and compare where the electrons end.</source>
        <translation>3. Setzen Sie unter Simulation &gt; Einstellungen alle vier „Wandladungen“ auf 0 und drücken Sie OK; kühlen Sie erneut ab, stellen Sie das Minimum wieder her, verfeinern Sie und vergleichen Sie, wo die Elektronen landen.</translation>
    </message>
    <message>
        <source>Annealing finds a low state, not always the lowest</source>
        <translation>Simulierte Abkühlung findet einen niedrigen Zustand, nicht immer den niedrigsten</translation>
    </message>
    <message>
        <source>Simulated annealing shakes the electrons at a temperature and lowers it step by step, as a metal is cooled slowly so that its atoms find an orderly state. Cooled too fast, the electrons freeze into whatever state they happen to be in.</source>
        <translation>Die simulierte Abkühlung schüttelt die Elektronen bei einer Temperatur und senkt diese Schritt für Schritt, so wie ein Metall langsam abgekühlt wird, damit seine Atome einen geordneten Zustand finden. Zu schnell abgekühlt, frieren die Elektronen in dem Zustand ein, in dem sie sich gerade befinden.</translation>
    </message>
    <message>
        <source>This lesson starts with a fast cooling factor of 0.5: each step the temperature falls to half. Twelve electrons between uncharged walls have their lowest known state with all twelve on the walls, three on each side between the corners. A fast anneal usually misses it.</source>
        <translation>Diese Lektion beginnt mit dem schnellen Abkühlfaktor 0,5: Bei jedem Schritt sinkt die Temperatur auf die Hälfte. Zwölf Elektronen zwischen ungeladenen Wänden haben ihren niedrigsten bekannten Zustand, wenn alle zwölf an den Wänden sitzen, drei an jeder Seite zwischen den Ecken. Eine schnelle Abkühlung verfehlt ihn meist.</translation>
    </message>
    <message>
        <source>Polish cannot repair that: it only slides downhill to the nearest minimum. From a fast anneal it often stops in a neighbouring minimum, 0.522 above the best known, with one electron stuck just off a wall. Slow cooling (0.95) gives the electrons time to find the lowest.</source>
        <translation>„Verfeinern“ kann das nicht beheben: Es gleitet nur bergab ins nächstgelegene Minimum. Nach einer schnellen Abkühlung bleibt es oft in einem benachbarten Minimum stehen, 0,522 über der besten bekannten Energie, mit einem Elektron, das knapp neben einer Wand festsitzt. Langsames Abkühlen (0,95) lässt den Elektronen Zeit, das niedrigste zu finden.</translation>
    </message>
    <message>
        <source>1. Press F5 (Anneal) and wait until it settles. Point at Simulation &gt; Restore Minimum: its prompt in the status bar says how far the kept minimum is from the best known. Choose it.</source>
        <translation>1. Drücken Sie F5 (Abkühlen) und warten Sie, bis sich die Abkühlung eingependelt hat. Zeigen Sie auf Simulation &gt; Minimum wiederherstellen: Sein Hinweis in der Statusleiste sagt, wie weit das gemerkte Minimum von der besten bekannten Energie entfernt ist. Wählen Sie es.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Polish. The status bar says how far the polished energy is above the best known.</source>
        <translation>2. Wählen Sie Simulation &gt; Verfeinern. Die Statusleiste sagt, wie weit die verfeinerte Energie über der besten bekannten liegt.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set &quot;Cooling factor&quot; to 0.95 and press OK. Anneal, restore and polish again, and compare; open Notebook &gt; Show Notebook to see both runs side by side.</source>
        <translation>3. Setzen Sie unter Simulation &gt; Einstellungen den „Abkühlfaktor“ auf 0,95 und drücken Sie OK. Kühlen Sie erneut ab, stellen Sie das Minimum wieder her, verfeinern Sie und vergleichen Sie; öffnen Sie Notizbuch &gt; Notizbuch anzeigen, um beide Läufe nebeneinander zu sehen.</translation>
    </message>
    <message>
        <source>Converged is not correct</source>
        <translation>Konvergiert heißt nicht richtig</translation>
    </message>
    <message>
        <source>Relaxation computes the potential by sweeping the grid again and again, each cell taking the mean of its four neighbours. It stops when a sweep changes the cells by less than the tolerance on average: &quot;converged&quot;. That only says the sweeps have slowed down, not that the answer is right.</source>
        <translation>Die Relaxation berechnet das Potential, indem sie das Gitter wieder und wieder durchläuft, wobei jede Zelle den Mittelwert ihrer vier Nachbarn annimmt. Sie hört auf, wenn ein Durchlauf die Zellen im Mittel um weniger als die Toleranz ändert: „konvergiert“. Das sagt nur, dass sich die Durchläufe verlangsamt haben, nicht, dass die Antwort stimmt.</translation>
    </message>
    <message>
        <source>The program can also solve the same grid exactly, and the plot shows the true error of every step beside the mean change. Here, at the default tolerance of 0.0005, the relaxation stops while the largest error is still near 0.5: a thousand times the tolerance.</source>
        <translation>Das Programm kann dasselbe Gitter auch exakt lösen, und das Diagramm zeigt den wahren Fehler jedes Schritts neben der mittleren Änderung. Hier, bei der Standardtoleranz von 0,0005, hört die Relaxation auf, während der größte Fehler noch bei etwa 0,5 liegt: beim Tausendfachen der Toleranz.</translation>
    </message>
    <message>
        <source>The other methods are no cure: Normal and Directional take other numbers of steps, but each stops with a largest error hundreds of times the tolerance. Only a smaller tolerance brings the error down, at the price of many more steps.</source>
        <translation>Die anderen Verfahren helfen nicht: „Normal“ und „Gerichtet“ brauchen andere Schrittzahlen, doch jedes hört mit einem größten Fehler auf, der einige hundert Mal so groß ist wie die Toleranz. Nur eine kleinere Toleranz drückt den Fehler, um den Preis sehr viel mehr Schritte.</translation>
    </message>
    <message>
        <source>1. Watch the potential relax and the two curves fall on the plot. When it ends, read the status bar: the mean change against the tolerance, and the largest error against the exact solution.</source>
        <translation>1. Sehen Sie zu, wie das Potential relaxiert und die beiden Kurven im Diagramm fallen. Wenn es fertig ist, lesen Sie die Statusleiste: die mittlere Änderung gegenüber der Toleranz und den größten Fehler gegenüber der exakten Lösung.</translation>
    </message>
    <message>
        <source>2. In Simulation &gt; Settings choose the Method Normal, press OK (new charges are drawn), then F7 (Calculate Potential). Do the same with Directional.</source>
        <translation>2. Wählen Sie unter Simulation &gt; Einstellungen das „Verfahren“ „Normal“, drücken Sie OK (es werden neue Ladungen erzeugt), dann F7 (Potential berechnen). Machen Sie dasselbe mit „Gerichtet“.</translation>
    </message>
    <message>
        <source>3. Set the Tolerance to 0.00005, press OK and then F7: the largest error falls several times over, and the relaxation takes several times as many steps.</source>
        <translation>3. Setzen Sie die „Toleranz“ auf 0,00005, drücken Sie OK und dann F7: Der größte Fehler wird um ein Mehrfaches kleiner, und die Relaxation braucht ein Mehrfaches an Schritten.</translation>
    </message>
    <message>
        <source>What the field map shows</source>
        <translation>Was die Feldkarte zeigt</translation>
    </message>
    <message>
        <source>The field map shows how steeply the potential changes from place to place: the field is minus the slope of the potential, and the map is bright where the slope is steep. It is computed from the potential, so the potential must have converged first.</source>
        <translation>Die Feldkarte zeigt, wie steil sich das Potential von Ort zu Ort ändert: Das Feld ist die negative Steigung des Potentials, und die Karte ist dort hell, wo die Steigung groß ist. Es wird aus dem Potential berechnet, also muss das Potential zuerst konvergiert sein.</translation>
    </message>
    <message>
        <source>The potential is pinned at the electrons and at the walls and changes fastest between them, so the field is strongest right beside the electrons, above all on the outer side of the four corner electrons, facing the corners of the square.</source>
        <translation>Das Potential ist an den Elektronen und an den Wänden festgelegt und ändert sich dazwischen am schnellsten, daher ist das Feld direkt neben den Elektronen am stärksten, vor allem auf der Außenseite der vier Eckelektronen, zu den Ecken des Quadrats hin.</translation>
    </message>
    <message>
        <source>The corners of the walls themselves are the calmest places of all: where two walls at the same potential meet, the potential hardly changes, and the field there is close to zero. So is the gap between neighbouring electrons.</source>
        <translation>Die Ecken der Wände selbst sind die ruhigsten Orte überhaupt: Wo zwei Wände auf gleichem Potential zusammentreffen, ändert sich das Potential kaum, und das Feld ist dort nahezu null. Ebenso in der Lücke zwischen benachbarten Elektronen.</translation>
    </message>
    <message>
        <source>1. Wait until the potential has converged, then press F8 (Simulation &gt; Calculate Field).</source>
        <translation>1. Warten Sie, bis das Potential konvergiert ist, und drücken Sie dann F8 (Simulation &gt; Feld berechnen).</translation>
    </message>
    <message>
        <source>2. Turn on View &gt; Field Arrows and View &gt; Legend: the arrows point downhill on the map, away from the electrons: the way a test electron placed there would be pushed.</source>
        <translation>2. Schalten Sie Ansicht &gt; Feldpfeile und Ansicht &gt; Legende ein: Die Pfeile zeigen auf der Karte bergab, weg von den Elektronen, also in die Richtung, in die ein dort abgesetztes Probeelektron geschoben würde.</translation>
    </message>
    <message>
        <source>3. Point at the map near an electron, in the middle between two electrons and in a corner of the walls; the status bar reads the potential and the field under the pointer.</source>
        <translation>3. Zeigen Sie auf die Karte nahe einem Elektron, in der Mitte zwischen zwei Elektronen und in einer Ecke der Wände; die Statusleiste zeigt das Potential und das Feld unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>Move one electron</source>
        <translation>Ein Elektron verschieben</translation>
    </message>
    <message>
        <source>Five electrons between uncharged walls rest at their lowest known arrangement: one in each corner and one in the centre. Any move of any electron now costs energy.</source>
        <translation>Fünf Elektronen zwischen ungeladenen Wänden ruhen in ihrer niedrigsten bekannten Anordnung: eines in jeder Ecke und eines in der Mitte. Jede Bewegung irgendeines Elektrons kostet jetzt Energie.</translation>
    </message>
    <message>
        <source>Drag the centre electron with the mouse. While you drag, the status bar shows the electron, its position, the energy and how much it has changed since you pressed, and the potential map is solved exactly at every move and marked &quot;exact&quot;. The bright peak of the map, where a test electron would have the most energy, follows the electron.</source>
        <translation>Ziehen Sie das mittlere Elektron mit der Maus. Während Sie ziehen, zeigt die Statusleiste das Elektron, seine Position, die Energie und wie stark sie sich seit dem Drücken geändert hat, und die Potentialkarte wird bei jeder Bewegung exakt gelöst und mit „exakt“ markiert. Die helle Spitze der Karte, wo ein Probeelektron die meiste Energie hätte, folgt dem Elektron.</translation>
    </message>
    <message>
        <source>Moving it toward a corner electron raises the energy all the way: the two repel more strongly the closer they come. Let go, and Polish slides it back to the centre, the nearest minimum; Undo puts it back as well.</source>
        <translation>Bewegen Sie es auf ein Eckelektron zu, steigt die Energie auf dem ganzen Weg: Die beiden stoßen sich umso stärker ab, je näher sie sich kommen. Lassen Sie los, und „Verfeinern“ schiebt es zurück in die Mitte, das nächstgelegene Minimum; auch „Rückgängig“ setzt es zurück.</translation>
    </message>
    <message>
        <source>1. When the potential has converged, press on the centre electron of &quot;Electron Charges&quot; and drag it slowly toward a corner; watch the energy in the status bar and the potential map.</source>
        <translation>1. Wenn das Potential konvergiert ist, drücken Sie in „Elektronenladungen“ auf das mittlere Elektron und ziehen Sie es langsam auf eine Ecke zu; beobachten Sie die Energie in der Statusleiste und die Potentialkarte.</translation>
    </message>
    <message>
        <source>2. Let go, then choose Simulation &gt; Polish: the electron returns to the centre, and the status bar says &quot;the best known&quot;.</source>
        <translation>2. Lassen Sie los und wählen Sie dann Simulation &gt; Verfeinern: Das Elektron kehrt in die Mitte zurück, und die Statusleiste meldet „genau die beste bekannte“.</translation>
    </message>
    <message>
        <source>3. Drag it again, then press Ctrl+Z (Edit &gt; Undo) to put it back where it was.</source>
        <translation>3. Ziehen Sie es erneut und drücken Sie dann Ctrl+Z (Bearbeiten &gt; Rückgängig), um es dorthin zurückzusetzen, wo es war.</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>1 electron</source>
        <translation>1 Elektron</translation>
    </message>
    <message>
        <source>The electrons as white dots in the square, 202 units across; %1.</source>
        <translation>Die Elektronen als weiße Punkte im Quadrat, 202 Einheiten breit; %1.</translation>
    </message>
    <message>
        <source>Potential energy U of a test electron, from %1 to %2; %3</source>
        <translation>Potentielle Energie U eines Probeelektrons, von %1 bis %2; %3</translation>
    </message>
    <message>
        <source>Force on a test electron, |F|: not computed yet; %1</source>
        <translation>Kraft auf ein Probeelektron, |F|: noch nicht berechnet; %1</translation>
    </message>
    <message>
        <source>Force on a test electron, |F|, from 0 to %1 per unit; %2</source>
        <translation>Kraft auf ein Probeelektron, |F|, von 0 bis %1 pro Einheit; %2</translation>
    </message>
    <message>
        <source>computed for an earlier arrangement of the charges</source>
        <translation>für eine frühere Anordnung der Ladungen berechnet</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%L1 electrons</source>
        <translation>%L1 Elektronen</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>|F| per unit</source>
        <translation>|F| pro Einheit</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>unpainted</source>
        <translation>ungefärbt</translation>
    </message>
    <message>
        <source>clipped</source>
        <translation>gekappt</translation>
    </message>
    <message>
        <source>wraps</source>
        <translation>zyklisch</translation>
    </message>
    <message>
        <source>%L1 per unit</source>
        <translation>%L1 pro Einheit</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>stärker</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>U − exact</source>
        <translation>U − exakt</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Residuum</translation>
    </message>
    <message>
        <source>No exact solution to compare with: the charges moved while or since this potential was computed. Calculate Potential with the charges at rest.</source>
        <translation>Keine exakte Lösung zum Vergleich: Die Ladungen haben sich bewegt, während oder nachdem dieses Potential berechnet wurde. Führen Sie „Potential berechnen“ mit ruhenden Ladungen aus.</translation>
    </message>
    <message>
        <source>F = −∇U points away from the electrons</source>
        <translation>F = −∇U zeigt von den Elektronen weg</translation>
    </message>
    <message>
        <source>Electron Charges</source>
        <translation>Elektronenladungen</translation>
    </message>
    <message>
        <source>Potential Energy</source>
        <translation>Potentielle Energie</translation>
    </message>
    <message>
        <source>Potential Energy: Error</source>
        <translation>Potentielle Energie: Fehler</translation>
    </message>
    <message>
        <source>Potential Energy: Residual</source>
        <translation>Potentielle Energie: Residuum</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>%1: U %L2</source>
        <translation>%1: U %L2</translation>
    </message>
    <message>
        <source>%1: |F| %L2</source>
        <translation>%1: |F| %L2</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>electrons</source>
        <translation>Elektronen</translation>
    </message>
    <message>
        <source>walls (top bottom left right)</source>
        <translation>Wände (oben unten links rechts)</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>final energy</source>
        <translation>Endenergie</translation>
    </message>
    <message>
        <source>best energy</source>
        <translation>beste Energie</translation>
    </message>
    <message>
        <source>mean change</source>
        <translation>mittlere Änderung</translation>
    </message>
    <message>
        <source>largest error</source>
        <translation>größter Fehler</translation>
    </message>
    <message>
        <source>best known</source>
        <translation>beste bekannte</translation>
    </message>
</context>
<context>
    <name>OmegaCurve</name>
    <message>
        <source>SOR</source>
        <translation>SOR</translation>
    </message>
    <message>
        <source>red-black SOR</source>
        <translation>Rot-Schwarz-SOR</translation>
    </message>
    <message>
        <source>Omega curve done: %1</source>
        <translation>Omega-Kurve fertig: %1</translation>
    </message>
    <message>
        <source>Omega curve: %L1 ω = %L2, step %L3</source>
        <translation>Omega-Kurve: %L1 ω = %L2, Schritt %L3</translation>
    </message>
    <message>
        <source>Omega curve stopped after %L1 of %L2 factors</source>
        <translation>Omega-Kurve angehalten nach %L1 von %L2 Faktoren</translation>
    </message>
</context>
<context>
    <name>Polish</name>
    <message>
        <source>Polish refused: %1</source>
        <translation>Verfeinern abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>: no exact solution to compare with</source>
        <translation>: keine exakte Lösung zum Vergleich</translation>
    </message>
    <message>
        <source>: error %1</source>
        <translation>: Fehler %1</translation>
    </message>
    <message>
        <source>: residual %1</source>
        <translation>: Residuum %1</translation>
    </message>
    <message>
        <source>x %L1, y %L2</source>
        <translation>x %L1, y %L2</translation>
    </message>
    <message>
        <source>U %L1</source>
        <translation>U %L1</translation>
    </message>
    <message>
        <source>|F| %L1 per unit at %L2°</source>
        <translation>|F| %L1 pro Einheit bei %L2°</translation>
    </message>
    <message>
        <source>pin %1: U %L2</source>
        <translation>Messpunkt %1: U %L2</translation>
    </message>
    <message>
        <source>pin %1: U %L2, ΔU %L3 over %L4 from pin 1</source>
        <translation>Messpunkt %1: U %L2, ΔU %L3 über %L4 von Messpunkt 1</translation>
    </message>
    <message>
        <source>pin 1 to 2: ΔU %L1 over %L2</source>
        <translation>Messpunkt 1 zu 2: ΔU %L1 über %L2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>: electron %1 at (%L2, %L3)</source>
        <translation>: Elektron %1 bei (%L2, %L3)</translation>
    </message>
    <message>
        <source>, nearest neighbour %L1 away</source>
        <translation>, nächster Nachbar %L1 entfernt</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>Annealing: step %L1, energy %L2, temperature %L3</source>
        <translation>Abkühlung: Schritt %L1, Energie %L2, Temperatur %L3</translation>
    </message>
    <message>
        <source>Relaxing: step %L1, mean change %L2 (tolerance %L3)</source>
        <translation>Relaxation: Schritt %L1, mittlere Änderung %L2 (Toleranz %L3)</translation>
    </message>
    <message>
        <source>Polishing: iteration %L1 of %L2, energy %L3</source>
        <translation>Verfeinern: Iteration %L1 von %L2, Energie %L3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Survey: %L1 of %L2 runs</source>
        <translation>Reihe: %L1 von %L2 Läufen</translation>
    </message>
    <message>
        <source>%L1 runs: lowest %L2 (run %L3), quartiles %L4, %L5, %L6, highest %L7; %L8% within a relative 1e-5 of the lowest</source>
        <translation>%L1 Läufe: niedrigste %L2 (Lauf %L3), Quartile %L4, %L5, %L6, höchste %L7; %L8 % weichen relativ höchstens 1e-5 von der niedrigsten ab</translation>
    </message>
    <message>
        <source>Cooling %L1: %L2
Cooling %L3: %L4</source>
        <translation>Abkühlfaktor %L1: %L2
Abkühlfaktor %L3: %L4</translation>
    </message>
    <message>
        <source>; best known %L1</source>
        <translation>; beste bekannte %L1</translation>
    </message>
    <message>
        <source>Survey of %L1 runs: lowest %L2, %L3% of runs within a relative 1e-5 of it</source>
        <translation>Reihe aus %L1 Läufen: niedrigste %L2, %L3 % der Läufe weichen relativ höchstens 1e-5 davon ab</translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>%1 ≤ %L2, at most %L3 sweeps</source>
        <translation>%1 ≤ %L2, höchstens %L3 Durchläufe</translation>
    </message>
    <message>
        <source>Race: %L1 sweeps, %L2 methods running</source>
        <translation>Wettlauf: %L1 Durchläufe, %L2 Verfahren laufen</translation>
    </message>
    <message>
        <source>Race ended: %L1 of %L2 methods met the stop rule</source>
        <translation>Wettlauf beendet: %L1 von %L2 Verfahren erfüllten die Abbruchregel</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>the best known</source>
        <translation>genau die beste bekannte</translation>
    </message>
    <message>
        <source>%1 above the best known</source>
        <translation>%1 über der besten bekannten</translation>
    </message>
    <message>
        <source>%1 below the best known</source>
        <translation>%1 unter der besten bekannten</translation>
    </message>
    <message>
        <source>Converged after %L1 steps: largest error %2 ≤ %3</source>
        <translation>Konvergiert nach %L1 Schritten: größter Fehler %2 ≤ %3</translation>
    </message>
    <message>
        <source>Converged after %L1 steps: largest residual %2 ≤ %3</source>
        <translation>Konvergiert nach %L1 Schritten: größtes Residuum %2 ≤ %3</translation>
    </message>
    <message>
        <source>%L1 steps + %L2 finish-up sweeps</source>
        <translation>%L1 Schritten + %L2 Nachdurchläufen</translation>
    </message>
    <message>
        <source>%L1 steps</source>
        <translation>%L1 Schritten</translation>
    </message>
    <message>
        <source>Converged after %L1: mean change %L2 ≤ %L3</source>
        <translation>Konvergiert nach %L1: mittlere Änderung %L2 ≤ %L3</translation>
    </message>
    <message>
        <source>; largest error %L1 against the exact solution</source>
        <translation>; größter Fehler %L1 gegenüber der exakten Lösung</translation>
    </message>
    <message>
        <source>Annealing settled after %L1 steps: energy %L2, best %L3</source>
        <translation>Abkühlung eingependelt nach %L1 Schritten: Energie %L2, beste %L3</translation>
    </message>
    <message>
        <source>Polished in %L1 iterations: energy %L2 → %L3</source>
        <translation>Verfeinert in %L1 Iterationen: Energie %L2 → %L3</translation>
    </message>
    <message>
        <source>Polish stopped after %L1 of %L2 iterations: energy %L3 → %L4</source>
        <translation>Verfeinern angehalten nach %L1 von %L2 Iterationen: Energie %L3 → %L4</translation>
    </message>
    <message>
        <source>Make the kept minimum current: it is %L1</source>
        <translation>Das gemerkte Minimum wiederherstellen: Es ist %L1</translation>
    </message>
</context>
<context>
    <name>RunRecords</name>
    <message>
        <source>anneal, cooling %1%2, %3 trials</source>
        <translation>Abkühlung, Abkühlfaktor %1%2, %3 Versuche</translation>
    </message>
    <message>
        <source> (not automatic)</source>
        <translation> (nicht automatisch)</translation>
    </message>
    <message>
        <source>omega curve, SOR and red-black SOR, tolerance %1</source>
        <translation>Omega-Kurve, SOR und Rot-Schwarz-SOR, Toleranz %1</translation>
    </message>
    <message>
        <source>polish</source>
        <translation>Verfeinern</translation>
    </message>
    <message>
        <source>race, %1, %2 sweeps, tolerance %3</source>
        <translation>Wettlauf, %1, %2 Durchläufe, Toleranz %3</translation>
    </message>
    <message>
        <source>relax, %1, tolerance %2</source>
        <translation>Relaxation, %1, Toleranz %2</translation>
    </message>
    <message>
        <source>, stop %1</source>
        <translation>, Abbruch %1</translation>
    </message>
    <message>
        <source>survey, %1 runs, cooling %2</source>
        <translation>Reihe, %1 Läufe, Abkühlfaktor %2</translation>
    </message>
    <message>
        <source> against %1 runs at %2</source>
        <translation> gegen %1 Läufe bei %2</translation>
    </message>
</context>
<context>
    <name>StartupOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: en, de, fr or es (by default the system&apos;s language).</source>
        <translation>In SPRACHE sprechen: en, de, fr oder es (standardmäßig die Sprache des Systems).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Electrons in a conducting square: simulated annealing, then the potential and the field as colour maps.</source>
        <translation>Elektronen in einem leitenden Quadrat: simulierte Abkühlung, dann Potential und Feld als Farbkarten.</translation>
    </message>
    <message>
        <source>A saved configuration (.isc) to open.</source>
        <translation>Zu öffnende Datei mit einer gespeicherten Konfiguration (.isc).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options such as -platform, -style and -reverse are also understood.
See ionoscape(1) for the settings file and the keys.
</source>
        <translation>
Qt-Optionen wie -platform, -style und -reverse werden ebenfalls verstanden.
Zur Einstellungsdatei und zu den Tasten siehe ionoscape(1).
</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>[FILE.isc]</source>
        <translation>[DATEI.isc]</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>ViewKeys</name>
    <message>
        <source>Remove every pin</source>
        <translation>Alle Messpunkte entfernen</translation>
    </message>
    <message>
        <source>Cancel the drag; when none, remove every pin</source>
        <translation>Das Ziehen abbrechen; ohne Ziehen alle Messpunkte entfernen</translation>
    </message>
    <message>
        <source>Select the next electron</source>
        <translation>Nächstes Elektron auswählen</translation>
    </message>
    <message>
        <source>Select the previous electron</source>
        <translation>Vorheriges Elektron auswählen</translation>
    </message>
    <message>
        <source>Move the selected electron left by one unit</source>
        <translation>Ausgewähltes Elektron um eine Einheit nach links verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron right by one unit</source>
        <translation>Ausgewähltes Elektron um eine Einheit nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron up by one unit</source>
        <translation>Ausgewähltes Elektron um eine Einheit nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron down by one unit</source>
        <translation>Ausgewähltes Elektron um eine Einheit nach unten verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron left by ten units</source>
        <translation>Ausgewähltes Elektron um zehn Einheiten nach links verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron right by ten units</source>
        <translation>Ausgewähltes Elektron um zehn Einheiten nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron up by ten units</source>
        <translation>Ausgewähltes Elektron um zehn Einheiten nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron down by ten units</source>
        <translation>Ausgewähltes Elektron um zehn Einheiten nach unten verschieben</translation>
    </message>
    <message>
        <source>Move the selected electron to the centre</source>
        <translation>Ausgewähltes Elektron in die Mitte verschieben</translation>
    </message>
    <message>
        <source>Add an electron at the centre</source>
        <translation>Ein Elektron in der Mitte hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected electron</source>
        <translation>Ausgewähltes Elektron entfernen</translation>
    </message>
    <message>
        <source>Move the probe cross left by one cell</source>
        <translation>Fadenkreuz um eine Zelle nach links verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross right by one cell</source>
        <translation>Fadenkreuz um eine Zelle nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross up by one cell</source>
        <translation>Fadenkreuz um eine Zelle nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross down by one cell</source>
        <translation>Fadenkreuz um eine Zelle nach unten verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross left by ten cells</source>
        <translation>Fadenkreuz um zehn Zellen nach links verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross right by ten cells</source>
        <translation>Fadenkreuz um zehn Zellen nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross up by ten cells</source>
        <translation>Fadenkreuz um zehn Zellen nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross down by ten cells</source>
        <translation>Fadenkreuz um zehn Zellen nach unten verschieben</translation>
    </message>
    <message>
        <source>Move the probe cross to the centre</source>
        <translation>Fadenkreuz in die Mitte verschieben</translation>
    </message>
    <message>
        <source>Drop a pin at the probe cross</source>
        <translation>Einen Messpunkt am Fadenkreuz setzen</translation>
    </message>
    <message>
        <source>Remove the pin nearest the probe cross</source>
        <translation>Den Messpunkt entfernen, der dem Fadenkreuz am nächsten liegt</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>&amp;Gray Scale</source>
        <translation>&amp;Graustufen</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Gray Scale &amp;Inverse</source>
        <translation>Graustufen &amp;invertiert</translation>
    </message>
    <message>
        <source>Gray Scale Inverse</source>
        <translation>Graustufen invertiert</translation>
    </message>
    <message>
        <source>&amp;Radioactive</source>
        <translation>&amp;Radioaktiv</translation>
    </message>
    <message>
        <source>Radioactive</source>
        <translation>Radioaktiv</translation>
    </message>
    <message>
        <source>&amp;Spectrum</source>
        <translation>&amp;Spektrum</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Erde</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>&amp;Viridis</source>
        <translation>&amp;Viridis</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>&amp;Cividis</source>
        <translation>&amp;Cividis</translation>
    </message>
    <message>
        <source>Cividis</source>
        <translation>Cividis</translation>
    </message>
    <message>
        <source>Jacobi</source>
        <translation>Jacobi</translation>
    </message>
    <message>
        <source>Gauss-Seidel</source>
        <translation>Gauß-Seidel</translation>
    </message>
    <message>
        <source>SOR</source>
        <translation>SOR</translation>
    </message>
    <message>
        <source>Direct+SOR</source>
        <translation>Direkt+SOR</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Directional</source>
        <translation>Gerichtet</translation>
    </message>
    <message>
        <source>Red-black SOR</source>
        <translation>Rot-Schwarz-SOR</translation>
    </message>
    <message>
        <source>Conjugate gradient</source>
        <translation>Konjugierte Gradienten</translation>
    </message>
    <message>
        <source>Multigrid-preconditioned CG</source>
        <translation>Mehrgitter-vorkonditioniertes CG</translation>
    </message>
    <message>
        <source>Multigrid V(2,2)</source>
        <translation>Mehrgitter V(2,2)</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>eingependelt</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>konvergiert</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>residual</source>
        <translation>Residuum</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Electron Charges</source>
        <translation>Elektronenladungen</translation>
    </message>
    <message>
        <source>Potential Energy</source>
        <translation>Potentielle Energie</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiefeld</translation>
    </message>
</context>
</TS>
