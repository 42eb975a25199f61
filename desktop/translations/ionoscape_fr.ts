<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Ionoscape shows where electrons settle in a conducting square whose walls carry charge. Simulated annealing moves the electrons toward the lowest energy; a relaxation solver then computes the potential and the field.

Copyright (C) 2026 The Ionoscape developers.

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See https://www.gnu.org/licenses/ for the licence; the notices of the libraries it uses are in THIRD-PARTY.md.</source>
        <translation>Ionoscape montre où viennent se placer des électrons dans un carré conducteur dont les parois portent une charge. Le recuit simulé déplace les électrons vers l&apos;énergie la plus basse&#xa0;; un solveur par relaxation calcule ensuite le potentiel et le champ.

Copyright (C) 2026 Les développeurs d&apos;Ionoscape.

Ce programme est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure. Il est fourni SANS AUCUNE GARANTIE. Voir https://www.gnu.org/licenses/ pour la licence&#xa0;; les notices des bibliothèques qu&apos;il utilise se trouvent dans THIRD-PARTY.md.</translation>
    </message>
    <message>
        <source>About Ionoscape Tool</source>
        <translation>À propos de l&apos;outil Ionoscape</translation>
    </message>
    <message>
        <source>Ionoscape Learning Tool</source>
        <translation>Outil pédagogique Ionoscape</translation>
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
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Temperature, acceptance ratio</source>
        <translation>Température, taux d&apos;acceptation</translation>
    </message>
    <message>
        <source>Best energy</source>
        <translation>Meilleure énergie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Acceptance ratio</source>
        <translation>Taux d&apos;acceptation</translation>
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
        <translation>Préparer cette leçon&#xa0;: ses parois, ses électrons, ses paramètres, ses charges et ses fenêtres</translation>
    </message>
    <message>
        <source>Choose Lesson</source>
        <translation>Choisir une leçon</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;: the program starts without its arguments.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;»&#xa0;: le programme démarre sans ses arguments.</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
</context>
<context>
    <name>CChargeEditor</name>
    <message>
        <source>Move Electron %1</source>
        <translation>Déplacer l&apos;électron %1</translation>
    </message>
    <message>
        <source>Add Electron</source>
        <translation>Ajouter un électron</translation>
    </message>
    <message>
        <source>Remove Electron %1</source>
        <translation>Supprimer l&apos;électron %1</translation>
    </message>
    <message>
        <source>Electron %L1 at (%L2, %L3): energy %L4, change %L5</source>
        <translation>Électron %L1 en (%L2&#xa0;; %L3)&#xa0;: énergie %L4, variation %L5</translation>
    </message>
</context>
<context>
    <name>CConvergenceChart</name>
    <message>
        <source>%1: mean change</source>
        <translation>%1&#xa0;: variation moyenne</translation>
    </message>
    <message>
        <source>%1: largest error</source>
        <translation>%1&#xa0;: erreur maximale</translation>
    </message>
    <message>
        <source>%1: mean error</source>
        <translation>%1&#xa0;: erreur moyenne</translation>
    </message>
    <message>
        <source>mean change</source>
        <translation>variation moyenne</translation>
    </message>
    <message>
        <source>largest error</source>
        <translation>erreur maximale</translation>
    </message>
    <message>
        <source>mean error</source>
        <translation>erreur moyenne</translation>
    </message>
    <message>
        <source>mean change and error</source>
        <translation>variation moyenne et erreur</translation>
    </message>
    <message>
        <source>Work (double sweeps)</source>
        <translation>Travail (doubles balayages)</translation>
    </message>
    <message>
        <source>A step of Jacobi, Gauss-Seidel, SOR, red-black SOR or conjugate gradient is one double sweep; a multigrid V(2,2) cycle costs three, a multigrid-preconditioned CG iteration four.</source>
        <translation>Un pas de Jacobi, de Gauss-Seidel, de SOR, de SOR rouge-noir ou du gradient conjugué vaut un double balayage&#xa0;; un cycle multigrille V(2,2) en coûte trois, une itération du GC préconditionné par multigrille, quatre.</translation>
    </message>
    <message>
        <source>after finish-up</source>
        <translation>après finition</translation>
    </message>
    <message>
        <source>0 is drawn at %L1</source>
        <translation>0 est tracé à %L1</translation>
    </message>
    <message>
        <source>Tolerance %L1</source>
        <translation>Tolérance %L1</translation>
    </message>
    <message>
        <source>%L1: after %L2 finish-up sweeps</source>
        <translation>%L1&#xa0;: après %L2 balayages de finition</translation>
    </message>
</context>
<context>
    <name>CConvergencePanel</name>
    <message>
        <source>Convergence</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Annealing</source>
        <translation>Recuit</translation>
    </message>
    <message>
        <source>Convergence plots</source>
        <translation>Courbes de convergence</translation>
    </message>
    <message>
        <source>Convergence page: the mean change of each relaxation step and its true error, on a logarithmic scale</source>
        <translation>Page Convergence&#xa0;: la variation moyenne de chaque pas de relaxation et son erreur vraie, sur une échelle logarithmique</translation>
    </message>
    <message>
        <source>Annealing page: the energy, the best energy, the temperature and the acceptance ratio of each annealing step</source>
        <translation>Page Recuit&#xa0;: l&apos;énergie, la meilleure énergie, la température et le taux d&apos;acceptation de chaque pas du recuit</translation>
    </message>
    <message>
        <source>1 curve</source>
        <translation>1 courbe</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1&#xa0;; %2.</translation>
    </message>
    <message>
        <source>%L1 curves</source>
        <translation>%L1 courbes</translation>
    </message>
</context>
<context>
    <name>CKeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Every key the program knows: the key, what it does and where it works</source>
        <translation>Toutes les touches que connaît le programme&#xa0;: la touche, son action et l&apos;endroit où elle agit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CLessonPanel</name>
    <message>
        <source>Try this</source>
        <translation>À essayer</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Convergence</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Plots of how far relaxation and annealing have come: mean change, true error, energy</source>
        <translation>Courbes de l&apos;avancement de la relaxation et du recuit&#xa0;: variation moyenne, erreur vraie, énergie</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>CMapView</name>
    <message>
        <source>Computed for an earlier arrangement of the charges</source>
        <translation>Calculé pour une disposition antérieure des charges</translation>
    </message>
</context>
<context>
    <name>CModelDialog</name>
    <message>
        <source>The Model</source>
        <translation>Le modèle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What the maps show</source>
        <translation>Ce que montrent les cartes</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Potential Energy&lt;/b&gt; map shows &lt;i&gt;U&lt;/i&gt;, the potential energy that a test electron would have at each point of the square. Its unit is chosen so that the cells under an electron hold exactly 1: the map is highest at the electrons and falls away from them toward walls charged less than 99 (see below).</source>
        <translation>La carte &lt;b&gt;Énergie potentielle&lt;/b&gt; montre &lt;i&gt;U&lt;/i&gt;, l&apos;énergie potentielle qu&apos;aurait un électron test en chaque point du carré. Son unité est choisie pour que les cellules situées sous un électron valent exactement 1&#xa0;: la carte atteint son maximum sur les électrons et décroît à mesure qu&apos;on s&apos;en éloigne, vers des parois chargées à moins de 99 (voir plus bas).</translation>
    </message>
    <message>
        <source>A test electron placed on the map rolls downhill. The force on it is &lt;i&gt;F&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&amp;minus;&amp;nabla;&lt;i&gt;U&lt;/i&gt;: it points down the slope of &lt;i&gt;U&lt;/i&gt;, away from the electrons, which repel it, and it is strongest where the map is steepest. The &lt;b&gt;Energy Field&lt;/b&gt; map shows its size |&lt;i&gt;F&lt;/i&gt;|, scaled so that its strongest point is 1. The equipotentials are lines of equal &lt;i&gt;U&lt;/i&gt;; the force always crosses them at right angles.</source>
        <translation>Un électron test placé sur la carte descend la pente. La force qu&apos;il subit est &lt;i&gt;F&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&amp;minus;&amp;nabla;&lt;i&gt;U&lt;/i&gt;&#xa0;: elle est dirigée vers le bas de la pente de &lt;i&gt;U&lt;/i&gt;, à l&apos;opposé des électrons, qui le repoussent, et elle est d&apos;autant plus intense que la carte est raide. La carte &lt;b&gt;Champ d&apos;énergie&lt;/b&gt; montre son intensité |&lt;i&gt;F&lt;/i&gt;|, normalisée pour que son maximum vaille 1. Les équipotentielles sont les lignes d&apos;égale valeur de &lt;i&gt;U&lt;/i&gt;&#xa0;; la force les coupe toujours à angle droit.</translation>
    </message>
    <message>
        <source>The energy that annealing lowers</source>
        <translation>L&apos;énergie que minimise le recuit</translation>
    </message>
    <message>
        <source>Annealing moves the electrons to make this number as small as it can. Every electron is a unit point charge, and each wall a straight segment 202 units long carrying its charge &lt;i&gt;W&lt;/i&gt; spread evenly along it:</source>
        <translation>Le recuit déplace les électrons pour rendre ce nombre aussi petit que possible. Chaque électron est une charge ponctuelle unité, et chaque paroi un segment rectiligne de 202 unités de long portant sa charge &lt;i&gt;W&lt;/i&gt;, répartie uniformément&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;i&gt;E&lt;/i&gt; = 100 &amp;times; [ &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;lt;&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; 1&amp;#8202;/&amp;#8202;&lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; + &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; &amp;sum;&lt;sub&gt;walls&lt;/sub&gt; (&lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;202) (asinh(&lt;i&gt;a&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;) + asinh(&lt;i&gt;b&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;)) ]</source>
        <translation>&lt;i&gt;E&lt;/i&gt; = 100 &amp;times; [ &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;lt;&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; 1&amp;#8202;/&amp;#8202;&lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; + &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; &amp;sum;&lt;sub&gt;parois&lt;/sub&gt; (&lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;202) (asinh(&lt;i&gt;a&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;) + asinh(&lt;i&gt;b&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;)) ]</translation>
    </message>
    <message>
        <source>The first sum is the Coulomb repulsion of every pair of electrons, &lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; being the distance between electrons &lt;i&gt;i&lt;/i&gt; and &lt;i&gt;j&lt;/i&gt;. The second is each electron in the potential of the four charged walls: &lt;i&gt;d&lt;/i&gt; is the electron&apos;s distance from the wall&apos;s line, and &lt;i&gt;a&lt;/i&gt; and &lt;i&gt;b&lt;/i&gt; are the two lengths into which the foot of that distance divides the wall. The factor 100 only scales the numbers shown.</source>
        <translation>La première somme est la répulsion coulombienne de chaque paire d&apos;électrons, &lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; étant la distance entre les électrons &lt;i&gt;i&lt;/i&gt; et &lt;i&gt;j&lt;/i&gt;. La seconde est l&apos;énergie de chaque électron dans le potentiel des quatre parois chargées&#xa0;: &lt;i&gt;d&lt;/i&gt; est la distance de l&apos;électron à la droite qui porte la paroi, et &lt;i&gt;a&lt;/i&gt; et &lt;i&gt;b&lt;/i&gt; sont les deux longueurs en lesquelles le pied de la perpendiculaire partage la paroi. Le facteur 100 ne sert qu&apos;à mettre à l&apos;échelle les nombres affichés.</translation>
    </message>
    <message>
        <source>The problem the map solves</source>
        <translation>Le problème que résout la carte</translation>
    </message>
    <message>
        <source>The map is not built from that sum. It is the solution of Laplace&apos;s equation, &amp;nabla;&lt;sup&gt;2&lt;/sup&gt;&lt;i&gt;U&lt;/i&gt; = 0, on a grid of 101 &amp;times; 101 cells two units apart. On the grid the equation says that every free cell holds the mean of its four neighbours:</source>
        <translation>La carte n&apos;est pas construite à partir de cette somme. C&apos;est la solution de l&apos;équation de Laplace, &amp;nabla;&lt;sup&gt;2&lt;/sup&gt;&lt;i&gt;U&lt;/i&gt; = 0, sur une grille de 101 &amp;times; 101 cellules espacées de deux unités. Sur la grille, l&apos;équation dit que chaque cellule libre vaut la moyenne de ses quatre voisines&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; = &amp;frac14; (&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;+1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;minus;1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;+1&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&amp;minus;1&lt;/sub&gt;)</source>
        <translation>&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; = &amp;frac14; (&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;+1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;minus;1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;+1&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&amp;minus;1&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>The 3 &amp;times; 3 block of cells under each electron is held at 1 and the cells of each wall at &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99. Relaxation repeats the averaging until the grid hardly changes from one sweep to the next; the result is then filled in between the cells to give the 202 &amp;times; 202 map.</source>
        <translation>Le bloc de 3 &amp;times; 3 cellules situé sous chaque électron est maintenu à 1 et les cellules de chaque paroi à &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99. La relaxation répète cette moyenne jusqu&apos;à ce que la grille ne change presque plus d&apos;un balayage au suivant&#xa0;; le résultat est ensuite interpolé entre les cellules pour donner la carte de 202 &amp;times; 202.</translation>
    </message>
    <message>
        <source>How the two models differ</source>
        <translation>En quoi les deux modèles diffèrent</translation>
    </message>
    <message>
        <source>They describe the same electrons in two different ways. In the energy, the electrons are points that repel as 1/&lt;i&gt;r&lt;/i&gt;, the Coulomb law of charges in space, and the walls are fixed charged rods. In the map, every electron is a small patch held at the same potential, and every wall a conductor held at its own potential; in this flat world the potential of a charge falls off as ln(1/&lt;i&gt;r&lt;/i&gt;), not as 1/&lt;i&gt;r&lt;/i&gt;, and two electrons that overlap hold their cells at 1 just as one does.</source>
        <translation>Ils décrivent les mêmes électrons de deux façons différentes. Dans l&apos;énergie, les électrons sont des points qui se repoussent en 1/&lt;i&gt;r&lt;/i&gt;, selon la loi de Coulomb pour des charges dans l&apos;espace, et les parois sont des tiges chargées fixes. Dans la carte, chaque électron est une petite plage maintenue au même potentiel, et chaque paroi un conducteur maintenu à son propre potentiel&#xa0;; dans ce monde plan, le potentiel d&apos;une charge décroît comme ln(1/&lt;i&gt;r&lt;/i&gt;), et non comme 1/&lt;i&gt;r&lt;/i&gt;, et deux électrons qui se chevauchent maintiennent leurs cellules à 1, exactement comme un seul.</translation>
    </message>
    <message>
        <source>So the map shows the shape of the potential around the arrangement that annealing found: where it is high, which way the force pushes, how it bends around the electrons. Its numbers are not terms of the energy, and the two should be compared in shape, not number for number.</source>
        <translation>La carte montre donc la forme du potentiel autour de la disposition trouvée par le recuit&#xa0;: où il est élevé, dans quel sens pousse la force, comment il s&apos;incurve autour des électrons. Ses valeurs ne sont pas des termes de l&apos;énergie&#xa0;: il faut comparer les deux par leur forme, et non valeur par valeur.</translation>
    </message>
    <message>
        <source>The wall charge W</source>
        <translation>La charge de paroi W</translation>
    </message>
    <message>
        <source>Each wall&apos;s charge &lt;i&gt;W&lt;/i&gt; (top, bottom, left and right, set in Settings) is its total charge, counted in electron charges and spread evenly along its 202 units. Electrons and walls are counted with the same sign, so a positive &lt;i&gt;W&lt;/i&gt; pushes the electrons away from that wall, 0 leaves the wall neutral, and a larger &lt;i&gt;W&lt;/i&gt; pushes harder. On the map the wall is held at &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99: a wall charged 99 stands as high as an electron.</source>
        <translation>La charge &lt;i&gt;W&lt;/i&gt; de chaque paroi (haut, bas, gauche et droite, réglée dans Paramètres) est sa charge totale, comptée en charges d&apos;électron et répartie uniformément sur ses 202 unités. Électrons et parois sont comptés avec le même signe&#xa0;: un &lt;i&gt;W&lt;/i&gt; positif repousse donc les électrons loin de cette paroi, 0 laisse la paroi neutre, et un &lt;i&gt;W&lt;/i&gt; plus grand repousse plus fort. Sur la carte, la paroi est maintenue à &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99&#xa0;: une paroi chargée à 99 est aussi haute qu&apos;un électron.</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>Par unité</translation>
    </message>
    <message>
        <source>Distances are in region units: the square is 202 units across, and at 100% zoom one unit is one cell of the map, one pixel on the screen. A slope or a force is given &lt;i&gt;per unit&lt;/i&gt;: |&lt;i&gt;F&lt;/i&gt;| = 0.01 per unit means that &lt;i&gt;U&lt;/i&gt; falls by 0.01 over one unit of distance along the force.</source>
        <translation>Les distances sont exprimées en unités de la région&#xa0;: le carré mesure 202 unités de côté et, au zoom 100&#xa0;%, une unité correspond à une cellule de la carte, soit un pixel de l&apos;écran. Une pente ou une force est donnée &lt;i&gt;par unité&lt;/i&gt;&#xa0;: |&lt;i&gt;F&lt;/i&gt;| = 0,01 par unité signifie que &lt;i&gt;U&lt;/i&gt; diminue de 0,01 sur une unité de distance dans le sens de la force.</translation>
    </message>
</context>
<context>
    <name>CNotebookDialog</name>
    <message>
        <source>Notebook</source>
        <translation>Carnet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>COmegaCurveChart</name>
    <message>
        <source>Omega Curve</source>
        <translation>Courbe oméga</translation>
    </message>
    <message>
        <source>Steps to the stop rule against the over-relaxation factor</source>
        <translation>Nombre de pas jusqu&apos;au critère d&apos;arrêt selon le facteur de surrelaxation</translation>
    </message>
    <message>
        <source>over-relaxation factor ω</source>
        <translation>facteur de surrelaxation ω</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>SOR</source>
        <translation>SOR</translation>
    </message>
    <message>
        <source>red-black SOR</source>
        <translation>SOR rouge-noir</translation>
    </message>
    <message>
        <source>Optimal ω = %L1</source>
        <translation>ω optimal = %L1</translation>
    </message>
</context>
<context>
    <name>COmegaDialog</name>
    <message>
        <source>Over-Relaxation Factor</source>
        <translation>Facteur de surrelaxation</translation>
    </message>
    <message>
        <source>Over-relaxation factor</source>
        <translation>Facteur de surrelaxation</translation>
    </message>
    <message>
        <source>Optimal ω = %1</source>
        <translation>ω optimal = %1</translation>
    </message>
</context>
<context>
    <name>CPotentialView</name>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
</context>
<context>
    <name>CRaceWindow</name>
    <message>
        <source>largest error</source>
        <translation>erreur maximale</translation>
    </message>
    <message>
        <source>Race Methods</source>
        <translation>Course des méthodes</translation>
    </message>
    <message>
        <source>sweeps</source>
        <translation>balayages</translation>
    </message>
    <message>
        <source>time (ms)</source>
        <translation>temps (ms)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Sweeps</source>
        <translation>Balayages</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Final error</source>
        <translation>Erreur finale</translation>
    </message>
    <message>
        <source>Stop rule</source>
        <translation>Critère d&apos;arrêt</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>atteint</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
</context>
<context>
    <name>CRecentFileList</name>
    <message>
        <source>The settings file %1 is not read: %2. The program starts with its defaults, and the recent files are kept only until it ends.</source>
        <translation>Le fichier de paramètres %1 n&apos;est pas lu&#xa0;: %2. Le programme démarre avec ses valeurs par défaut, et la liste des fichiers récents n&apos;est conservée que jusqu&apos;à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>CSettingsDialog</name>
    <message>
        <source>mean change</source>
        <translation>variation moyenne</translation>
    </message>
    <message>
        <source>largest error vs exact</source>
        <translation>erreur max. vs exacte</translation>
    </message>
    <message>
        <source>largest residual</source>
        <translation>résidu maximal</translation>
    </message>
    <message>
        <source>Over-relaxation factor</source>
        <translation>Facteur de surrelaxation</translation>
    </message>
    <message>
        <source>Optimal ω = %1</source>
        <translation>ω optimal = %1</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Arrêter quand</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Wall Charges</source>
        <translation>&amp;Charges des parois</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Animate Relaxation</source>
        <translation>Animer la relaxation</translation>
    </message>
    <message>
        <source>Automatic Cooling</source>
        <translation>Refroidissement auto</translation>
    </message>
    <message>
        <source>&amp;Annealing variables</source>
        <translation>Variables du &amp;recuit</translation>
    </message>
    <message>
        <source>Number of electrons</source>
        <translation>Nombre d&apos;électrons</translation>
    </message>
    <message>
        <source>Cooling factor</source>
        <translation>Facteur de refroidissement</translation>
    </message>
    <message>
        <source>Trials per temperature</source>
        <translation>Essais par température</translation>
    </message>
    <message>
        <source>Temp to step ratio</source>
        <translation>Rapport temp./pas</translation>
    </message>
    <message>
        <source>&amp;Relaxation Parameters</source>
        <translation>Paramètres de re&amp;laxation</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Finishup Iterations</source>
        <translation>Itérations de finition</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>CSurveyDialog</name>
    <message>
        <source>Survey Annealing</source>
        <translation>Série de recuits</translation>
    </message>
    <message>
        <source>Runs (seeds 0 and up)</source>
        <translation>Recuits (graines 0 et suivantes)</translation>
    </message>
    <message>
        <source>Against a second cooling factor</source>
        <translation>Comparer à un second facteur de refroidissement</translation>
    </message>
    <message>
        <source>Second cooling factor</source>
        <translation>Second facteur de refroidissement</translation>
    </message>
</context>
<context>
    <name>CSurveyHistogram</name>
    <message>
        <source>final energy</source>
        <translation>énergie finale</translation>
    </message>
    <message>
        <source>lowest found</source>
        <translation>plus basse trouvée</translation>
    </message>
    <message>
        <source>best known</source>
        <translation>meilleure connue</translation>
    </message>
    <message>
        <source>cooling %L1</source>
        <translation>refroidissement %L1</translation>
    </message>
</context>
<context>
    <name>CSurveyWindow</name>
    <message>
        <source>Survey Annealing</source>
        <translation>Série de recuits</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>%L1 of %L2 runs</source>
        <translation>%L1 recuits sur %L2</translation>
    </message>
</context>
<context>
    <name>CUndoHistory</name>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>Generate New Electron Charges
New</source>
        <translation>Générer de nouvelles charges d&apos;électrons
Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open previously saved electron charges and settings
Open</source>
        <translation>Ouvrir des charges d&apos;électrons et des paramètres enregistrés
Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close windows
Close</source>
        <translation>Fermer les fenêtres
Fermer</translation>
    </message>
    <message>
        <source>&amp;Save...	Ctrl+S</source>
        <translation>&amp;Enregistrer...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;With Settings...</source>
        <translation>Enregistrer &amp;avec les paramètres...</translation>
    </message>
    <message>
        <source>Save the electron positions with the walls, annealing and relaxation values
Save With Settings</source>
        <translation>Enregistrer les positions des électrons avec les valeurs des parois, du recuit et de la relaxation
Enregistrer avec les paramètres</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Exporter l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>Save the active map as a PNG or SVG picture
Export Picture</source>
        <translation>Enregistrer la carte active en image PNG ou SVG
Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Export &amp;Data...</source>
        <translation>Exporter les &amp;données...</translation>
    </message>
    <message>
        <source>Save the active window&apos;s grid or the electron positions as CSV
Export Data</source>
        <translation>Enregistrer en CSV la grille de la fenêtre active ou les positions des électrons
Exporter les données</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change of the charges or settings
Undo</source>
        <translation>Annuler la dernière modification des charges ou des paramètres
Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rétablir la dernière modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;100%	Ctrl+1</source>
        <translation>&amp;100&#xa0;%	Ctrl+1</translation>
    </message>
    <message>
        <source>Show the maps at their own size, a pixel a cell
100%</source>
        <translation>Afficher les cartes à leur taille réelle, un pixel par cellule
100&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;200%	Ctrl+2</source>
        <translation>&amp;200&#xa0;%	Ctrl+2</translation>
    </message>
    <message>
        <source>Show the maps twice their size
200%</source>
        <translation>Afficher les cartes à deux fois leur taille
200&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;300%	Ctrl+3</source>
        <translation>&amp;300&#xa0;%	Ctrl+3</translation>
    </message>
    <message>
        <source>Show the maps three times their size
300%</source>
        <translation>Afficher les cartes à trois fois leur taille
300&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;400%	Ctrl+4</source>
        <translation>&amp;400&#xa0;%	Ctrl+4</translation>
    </message>
    <message>
        <source>Show the maps four times their size
400%</source>
        <translation>Afficher les cartes à quatre fois leur taille
400&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Fit to Window	Ctrl+0</source>
        <translation>&amp;Ajuster à la fenêtre	Ctrl+0</translation>
    </message>
    <message>
        <source>Let each map fill its window
Fit to Window</source>
        <translation>Chaque carte remplit sa fenêtre
Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Show the maps one size larger
Zoom In</source>
        <translation>Afficher les cartes une taille plus grande
Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Show the maps one size smaller
Zoom Out</source>
        <translation>Afficher les cartes une taille plus petite
Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>Show a colour scale with values beside the potential and field maps
Legend</source>
        <translation>Afficher une échelle de couleurs graduée à côté des cartes du potentiel et du champ
Légende</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Draw lines of equal potential over the potential map
Equipotentials</source>
        <translation>Tracer des lignes d&apos;égal potentiel sur la carte du potentiel
Équipotentielles</translation>
    </message>
    <message>
        <source>0.05</source>
        <translation>0,05</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.05 of potential
Spacing 0.05</source>
        <translation>Tracer une équipotentielle tous les 0,05 de potentiel
Espacement 0,05</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.1 of potential
Spacing 0.1</source>
        <translation>Tracer une équipotentielle tous les 0,1 de potentiel
Espacement 0,1</translation>
    </message>
    <message>
        <source>0.2</source>
        <translation>0,2</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.2 of potential
Spacing 0.2</source>
        <translation>Tracer une équipotentielle tous les 0,2 de potentiel
Espacement 0,2</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.25 of potential
Spacing 0.25</source>
        <translation>Tracer une équipotentielle tous les 0,25 de potentiel
Espacement 0,25</translation>
    </message>
    <message>
        <source>Field &amp;Arrows</source>
        <translation>&amp;Flèches du champ</translation>
    </message>
    <message>
        <source>&amp;Potential</source>
        <translation>&amp;Potentiel</translation>
    </message>
    <message>
        <source>Show the potential in the potential window
Potential</source>
        <translation>Afficher le potentiel dans la fenêtre du potentiel
Potentiel</translation>
    </message>
    <message>
        <source>&amp;Error</source>
        <translation>&amp;Erreur</translation>
    </message>
    <message>
        <source>Show the potential less the exact solution of the same grid, 0 in white
Error</source>
        <translation>Afficher le potentiel moins la solution exacte de la même grille, 0 en blanc
Erreur</translation>
    </message>
    <message>
        <source>&amp;Residual</source>
        <translation>&amp;Résidu</translation>
    </message>
    <message>
        <source>Show how far each free cell is from the mean of its four neighbours, on a log scale
Residual</source>
        <translation>Afficher l&apos;écart de chaque cellule libre à la moyenne de ses quatre voisines, sur une échelle logarithmique
Résidu</translation>
    </message>
    <message>
        <source>&amp;Convergence</source>
        <translation>&amp;Convergence</translation>
    </message>
    <message>
        <source>Plot how far relaxation and annealing have come: mean change, true error, energy
Convergence</source>
        <translation>Tracer l&apos;avancement de la relaxation et du recuit&#xa0;: variation moyenne, erreur vraie, énergie
Convergence</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Restore Minimum</source>
        <translation>Res&amp;taurer le minimum</translation>
    </message>
    <message>
        <source>Po&amp;lish</source>
        <translation>A&amp;ffiner</translation>
    </message>
    <message>
        <source>Slide the electrons down to the nearest minimum of the energy
Polish</source>
        <translation>Faire glisser les électrons jusqu&apos;au minimum d&apos;énergie le plus proche
Affiner</translation>
    </message>
    <message>
        <source>&amp;Generate New Charges</source>
        <translation>&amp;Générer de nouvelles charges</translation>
    </message>
    <message>
        <source>Generate new charges</source>
        <translation>Générer de nouvelles charges</translation>
    </message>
    <message>
        <source>&amp;Anneal</source>
        <translation>&amp;Recuit</translation>
    </message>
    <message>
        <source>Calculate &amp;Potential</source>
        <translation>Calculer le p&amp;otentiel</translation>
    </message>
    <message>
        <source>Calculate potential energy of electron charges</source>
        <translation>Calculer l&apos;énergie potentielle des charges d&apos;électrons</translation>
    </message>
    <message>
        <source>Calculate &amp;Field</source>
        <translation>Calculer le &amp;champ</translation>
    </message>
    <message>
        <source>Calculate and graph energy field</source>
        <translation>Calculer et représenter le champ d&apos;énergie</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Omega Curve</source>
        <translation>Cour&amp;be oméga</translation>
    </message>
    <message>
        <source>Plot the steps SOR and red-black SOR need at each over-relaxation factor, on these charges
Omega Curve</source>
        <translation>Tracer le nombre de pas dont SOR et SOR rouge-noir ont besoin pour chaque facteur de surrelaxation, sur ces charges
Courbe oméga</translation>
    </message>
    <message>
        <source>&amp;Show Notebook</source>
        <translation>&amp;Afficher le carnet</translation>
    </message>
    <message>
        <source>Clear Notebook</source>
        <translation>Vider le carnet</translation>
    </message>
    <message>
        <source>Empty the list of runs
Clear Notebook</source>
        <translation>Vider la liste des calculs
Vider le carnet</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard (ascii)</source>
        <translation>&amp;Copier dans le presse-papiers (ASCII)</translation>
    </message>
    <message>
        <source>Copy the runs as tab-separated text
Copy</source>
        <translation>Copier les calculs en texte séparé par des tabulations
Copier</translation>
    </message>
    <message>
        <source>A perceptually uniform palette, readable with colour-blindness
Viridis</source>
        <translation>Une palette perceptuellement uniforme, lisible malgré le daltonisme
Viridis</translation>
    </message>
    <message>
        <source>A perceptually uniform palette made for colour-vision deficiencies
Cividis</source>
        <translation>Une palette perceptuellement uniforme conçue pour les déficiences de la vision des couleurs
Cividis</translation>
    </message>
    <message>
        <source>The &amp;Model</source>
        <translation>Le &amp;modèle</translation>
    </message>
    <message>
        <source>Explain what the maps show: the potential energy, the force, the two models and their units
The Model</source>
        <translation>Expliquer ce que montrent les cartes&#xa0;: l&apos;énergie potentielle, la force, les deux modèles et leurs unités
Le modèle</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>List every key the program knows
Keyboard Shortcuts</source>
        <translation>Lister toutes les touches que connaît le programme
Raccourcis clavier</translation>
    </message>
    <message>
        <source>Relax with the Jacobi method
Jacobi</source>
        <translation>Relaxation par la méthode de Jacobi
Jacobi</translation>
    </message>
    <message>
        <source>Relax with the Gauss-Seidel method
Gauss-Seidel</source>
        <translation>Relaxation par la méthode de Gauss-Seidel
Gauss-Seidel</translation>
    </message>
    <message>
        <source>Relax with successive over-relaxation at the factor set
SOR</source>
        <translation>Relaxation par surrelaxation successive, au facteur réglé
SOR</translation>
    </message>
    <message>
        <source>Relax with red-black SOR at the factor set
Red-black SOR</source>
        <translation>Relaxation par SOR rouge-noir, au facteur réglé
SOR rouge-noir</translation>
    </message>
    <message>
        <source>Solve by the conjugate gradient method, one iteration a step
Conjugate gradient</source>
        <translation>Résolution par la méthode du gradient conjugué, une itération par pas
Gradient conjugué</translation>
    </message>
    <message>
        <source>Solve by conjugate gradient preconditioned by a multigrid cycle
Multigrid-preconditioned CG</source>
        <translation>Résolution par gradient conjugué préconditionné par un cycle multigrille
GC préconditionné par multigrille</translation>
    </message>
    <message>
        <source>Solve by multigrid V(2,2) cycles, one cycle a step
Multigrid</source>
        <translation>Résolution par cycles multigrilles V(2,2), un cycle par pas
Multigrille</translation>
    </message>
    <message>
        <source>Over-Relaxation &amp;Factor...</source>
        <translation>&amp;Facteur de surrelaxation...</translation>
    </message>
    <message>
        <source>Set the factor of SOR and red-black SOR
Over-Relaxation Factor</source>
        <translation>Régler le facteur de SOR et de SOR rouge-noir
Facteur de surrelaxation</translation>
    </message>
    <message>
        <source>St&amp;ep	Shift+F7</source>
        <translation>Un pa&amp;s	Shift+F7</translation>
    </message>
    <message>
        <source>Run one step of the relaxation and draw it
Step</source>
        <translation>Exécuter un pas de la relaxation et le tracer
Pas</translation>
    </message>
    <message>
        <source>Ra&amp;ce Methods</source>
        <translation>Co&amp;urse des méthodes</translation>
    </message>
    <message>
        <source>Relax the charges with every method side by side, on equal work
Race Methods</source>
        <translation>Relaxer les charges par toutes les méthodes côte à côte, à travail égal
Course des méthodes</translation>
    </message>
    <message>
        <source>S&amp;urvey Annealing...</source>
        <translation>Sér&amp;ie de recuits...</translation>
    </message>
    <message>
        <source>Anneal and polish many seeded arrangements and show the spread of their energies
Survey Annealing</source>
        <translation>Recuire et affiner de nombreuses dispositions à graine fixée et montrer la dispersion de leurs énergies
Série de recuits</translation>
    </message>
    <message>
        <source>One Step per &amp;Frame</source>
        <translation>Un pas par &amp;image</translation>
    </message>
    <message>
        <source>Animate the relaxation one step a frame
One Step per Frame</source>
        <translation>Animer la relaxation à un pas par image
Un pas par image</translation>
    </message>
    <message>
        <source>&amp;Paced</source>
        <translation>&amp;Progressif</translation>
    </message>
    <message>
        <source>Animate one step a frame at first, then more and more
Paced</source>
        <translation>Animer à un pas par image au début, puis de plus en plus
Progressif</translation>
    </message>
    <message>
        <source>As Fast as Po&amp;ssible</source>
        <translation>&amp;Aussi vite que possible</translation>
    </message>
    <message>
        <source>Animate the relaxation with as many steps a frame as there is time for
As Fast as Possible</source>
        <translation>Animer la relaxation avec autant de pas par image que le temps le permet
Aussi vite que possible</translation>
    </message>
    <message>
        <source>&amp;About Ionoscape...</source>
        <translation>À &amp;propos d&apos;Ionoscape...</translation>
    </message>
    <message>
        <source>Show the program&apos;s title, version and notice
About</source>
        <translation>Afficher le titre, la version et la notice du programme
À propos</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Equipotentials</source>
        <translation>É&amp;quipotentielles</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Méthode</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Leçons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Notebook</source>
        <translation>&amp;Carnet</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>Draw arrows of the force on a test electron over the potential and field maps
Field Arrows</source>
        <translation>Tracer les flèches de la force sur un électron test sur les cartes du potentiel et du champ
Flèches du champ</translation>
    </message>
    <message>
        <source>Field L&amp;ines</source>
        <translation>L&amp;ignes de champ</translation>
    </message>
    <message>
        <source>Draw lines of force, along F from around each electron, over the potential and field maps
Field Lines</source>
        <translation>Tracer les lignes de force, le long de F à partir du voisinage de chaque électron, sur les cartes du potentiel et du champ
Lignes de champ</translation>
    </message>
    <message>
        <source>&amp;Readout</source>
        <translation>&amp;Mesure</translation>
    </message>
    <message>
        <source>Show the probe&apos;s reading in large text beside the pointer or the keyboard&apos;s cross over the potential and field maps
Readout</source>
        <translation>Afficher en grands caractères la mesure de la sonde à côté du pointeur ou de la croix du clavier, sur les cartes du potentiel et du champ
Mesure</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Anneal</source>
        <translation>Recuit</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Affiner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Restore Minimum</source>
        <translation>Restaurer le minimum</translation>
    </message>
    <message>
        <source>Generate New Charges</source>
        <translation>Générer de nouvelles charges</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>%1 is the configuration file last opened or saved; the export would replace it. Choose another name.</source>
        <translation>%1 est le fichier de configuration ouvert ou enregistré en dernier&#xa0;; l&apos;export le remplacerait. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Could not export %1 to %2: %3</source>
        <translation>Impossible d&apos;exporter %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Images (*.png *.svg)</translation>
    </message>
    <message>
        <source>%1: the name must end in .png or .svg, which says the picture&apos;s format</source>
        <translation>%1&#xa0;: le nom doit se terminer par .png ou .svg, qui indique le format de l&apos;image</translation>
    </message>
    <message>
        <source>Could not export the picture to %1: it could not be encoded</source>
        <translation>Impossible d&apos;exporter l&apos;image vers %1&#xa0;: elle n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>les données</translation>
    </message>
    <message>
        <source>Pixels per grid cell (1 to 8):</source>
        <translation>Pixels par cellule de grille (1 à 8)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FieldExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un entier entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Could Not Create</source>
        <translation>Création impossible</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Fenêtre suivante</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Fenêtre précédente</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Unknown language &quot;%1&quot; for --lang: the languages known are %2.
</source>
        <translation>Langue «&#xa0;%1&#xa0;» inconnue pour --lang&#xa0;: les langues connues sont %2.
</translation>
    </message>
    <message>
        <source>--lang needs a language code: %1.
</source>
        <translation>--lang attend un code de langue&#xa0;: %1.
</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>%1: the lesson cannot be read</source>
        <translation>%1&#xa0;: la leçon ne peut pas être lue</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Where charge goes on a conductor</source>
        <translation>Où va la charge sur un conducteur</translation>
    </message>
    <message>
        <source>The square is a conductor whose walls carry no charge of their own (walls 0). Thirteen electrons have been scattered inside it. Each one pushes every other one away, and nothing holds them in the middle.</source>
        <translation>Le carré est un conducteur dont les parois ne portent aucune charge propre (parois à 0). Treize électrons y ont été dispersés. Chacun repousse tous les autres, et rien ne les retient au milieu.</translation>
    </message>
    <message>
        <source>Anneal and see where they go. Charge that is free to move on a conductor ends up on its surface: the electrons crowd onto the walls, and the four corners fill first, because a corner is as far as an electron can get from the others.</source>
        <translation>Lancez le recuit et regardez où ils vont. Une charge libre de se déplacer sur un conducteur finit à sa surface&#xa0;: les électrons se pressent contre les parois, et les quatre coins se remplissent en premier, car c&apos;est dans un coin qu&apos;un électron peut s&apos;éloigner le plus des autres.</translation>
    </message>
    <message>
        <source>Then count. With 13 electrons the lowest arrangement known has twelve on the walls and one alone in the centre: once the walls are crowded, the middle is the place farthest from everyone. With 12 no electron stays inside; with 4 the corners take them all; with 5 the fifth sits in the centre again.</source>
        <translation>Comptez ensuite. Avec 13 électrons, la disposition la plus basse connue en met douze sur les parois et un seul au centre&#xa0;: une fois les parois encombrées, le milieu est l&apos;endroit le plus éloigné de tous. Avec 12, aucun électron ne reste à l&apos;intérieur&#xa0;; avec 4, les coins les prennent tous&#xa0;; avec 5, le cinquième se place de nouveau au centre.</translation>
    </message>
    <message>
        <source>The positions shown are of the last trial, not of the lowest seen; Restore Minimum brings back the lowest, and Polish slides it into the nearest minimum. The status bar then says how far that is from the best known.</source>
        <translation>Les positions affichées sont celles du dernier essai, et non de la plus basse rencontrée&#xa0;; Restaurer le minimum ramène la plus basse, et Affiner la fait glisser jusqu&apos;au minimum le plus proche. La barre d&apos;état indique alors son écart avec la meilleure connue.</translation>
    </message>
    <message>
        <source>1. Press F5 (Simulation &gt; Anneal) and wait until the status bar says &quot;Annealing settled&quot;.</source>
        <translation>1. Appuyez sur F5 (Simulation &gt; Recuit) et attendez que la barre d&apos;état affiche «&#xa0;Recuit stabilisé&#xa0;».</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Restore Minimum, then Simulation &gt; Polish. Count the electrons on the walls and in the middle; the status bar should end with &quot;the best known&quot;.</source>
        <translation>2. Choisissez Simulation &gt; Restaurer le minimum, puis Simulation &gt; Affiner. Comptez les électrons sur les parois et au milieu&#xa0;; la barre d&apos;état devrait se terminer par «&#xa0;la meilleure connue&#xa0;».</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set &quot;Number of electrons&quot; to 12, press OK, and repeat steps 1 and 2. Try 4 and 5 too. If a result stays &quot;above the best known&quot;, choose Simulation &gt; Generate New Charges and try again: lesson 3 is about why.</source>
        <translation>3. Dans Simulation &gt; Paramètres, réglez «&#xa0;Nombre d&apos;électrons&#xa0;» sur 12, appuyez sur OK et répétez les étapes 1 et 2. Essayez aussi 4 et 5. Si un résultat reste «&#xa0;au-dessus de la meilleure connue&#xa0;», choisissez Simulation &gt; Générer de nouvelles charges et réessayez&#xa0;: la leçon 3 explique pourquoi.</translation>
    </message>
    <message>
        <source>Charged walls push inward</source>
        <translation>Des parois chargées repoussent vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>The nine electrons sit where they would rest between uncharged walls: four in the corners and five along the sides. But now every wall carries a charge of 10, of the same sign as the electrons, and the walls push back.</source>
        <translation>Les neuf électrons sont placés là où ils se poseraient entre des parois non chargées&#xa0;: quatre dans les coins et cinq le long des côtés. Mais à présent chaque paroi porte une charge de 10, de même signe que les électrons, et les parois les repoussent.</translation>
    </message>
    <message>
        <source>Polish lets each electron slide downhill in energy. Watch them leave the walls at once and gather in the middle: the walls have turned the place the electrons liked best into the place they like least.</source>
        <translation>Affiner laisse chaque électron descendre la pente de l&apos;énergie. Regardez-les quitter aussitôt les parois et se rassembler au milieu&#xa0;: les parois ont fait de l&apos;endroit que les électrons préféraient celui qu&apos;ils aiment le moins.</translation>
    </message>
    <message>
        <source>Annealing from new charges finds the lowest arrangement known for nine electrons between walls of 10: a square of three rows of three, about fifty units in from each wall, one electron in the centre. With the walls back at 0 they crowd onto the walls again; the lowest known has all nine there, and a run may leave one in the centre, a little above it.</source>
        <translation>Un recuit à partir de nouvelles charges trouve la disposition la plus basse connue pour neuf électrons entre des parois à 10&#xa0;: un carré de trois rangées de trois, à une cinquantaine d&apos;unités de chaque paroi, avec un électron au centre. Avec les parois ramenées à 0, ils se pressent de nouveau contre les parois&#xa0;; la plus basse connue les y place tous les neuf, et un recuit peut en laisser un au centre, un peu au-dessus.</translation>
    </message>
    <message>
        <source>1. Choose Simulation &gt; Polish and watch the electrons move inward. The status bar says how far the result is from the best known.</source>
        <translation>1. Choisissez Simulation &gt; Affiner et regardez les électrons se déplacer vers l&apos;intérieur. La barre d&apos;état indique l&apos;écart entre le résultat et la meilleure connue.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Generate New Charges, press F5 (Anneal) and wait until it settles, then Simulation &gt; Restore Minimum and Simulation &gt; Polish: three rows of three.</source>
        <translation>2. Choisissez Simulation &gt; Générer de nouvelles charges, appuyez sur F5 (Recuit) et attendez la stabilisation, puis choisissez Simulation &gt; Restaurer le minimum et Simulation &gt; Affiner&#xa0;: trois rangées de trois.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set all four &quot;Wall Charges&quot; to 0 and press OK; anneal, restore and polish again, and compare where the electrons end.</source>
        <translation>3. Dans Simulation &gt; Paramètres, réglez les quatre «&#xa0;Charges des parois&#xa0;» sur 0 et appuyez sur OK&#xa0;; relancez le recuit, restaurez et affinez, puis comparez où finissent les électrons.</translation>
    </message>
    <message>
        <source>Annealing finds a low state, not always the lowest</source>
        <translation>Le recuit trouve un état bas, pas toujours le plus bas</translation>
    </message>
    <message>
        <source>Simulated annealing shakes the electrons at a temperature and lowers it step by step, as a metal is cooled slowly so that its atoms find an orderly state. Cooled too fast, the electrons freeze into whatever state they happen to be in.</source>
        <translation>Le recuit simulé agite les électrons à une certaine température, puis abaisse celle-ci pas à pas, comme on refroidit lentement un métal pour que ses atomes trouvent un état ordonné. Refroidis trop vite, les électrons se figent dans l&apos;état où ils se trouvent.</translation>
    </message>
    <message>
        <source>This lesson starts with a fast cooling factor of 0.5: each step the temperature falls to half. Twelve electrons between uncharged walls have their lowest known state with all twelve on the walls, three on each side between the corners. A fast anneal usually misses it.</source>
        <translation>Cette leçon commence avec un facteur de refroidissement rapide de 0,5&#xa0;: à chaque pas, la température diminue de moitié. Douze électrons entre des parois non chargées ont leur état le plus bas connu avec les douze sur les parois, trois sur chaque côté entre les coins. Un recuit rapide le manque le plus souvent.</translation>
    </message>
    <message>
        <source>Polish cannot repair that: it only slides downhill to the nearest minimum. From a fast anneal it often stops in a neighbouring minimum, 0.522 above the best known, with one electron stuck just off a wall. Slow cooling (0.95) gives the electrons time to find the lowest.</source>
        <translation>Affiner ne peut rien y faire&#xa0;: la commande ne fait que descendre la pente jusqu&apos;au minimum le plus proche. Après un recuit rapide, elle s&apos;arrête souvent dans un minimum voisin, 0,522 au-dessus de la meilleure connue, avec un électron coincé juste à côté d&apos;une paroi. Un refroidissement lent (0,95) laisse aux électrons le temps de trouver le plus bas.</translation>
    </message>
    <message>
        <source>1. Press F5 (Anneal) and wait until it settles. Point at Simulation &gt; Restore Minimum: its prompt in the status bar says how far the kept minimum is from the best known. Choose it.</source>
        <translation>1. Appuyez sur F5 (Recuit) et attendez la stabilisation. Pointez sur Simulation &gt; Restaurer le minimum&#xa0;: son message dans la barre d&apos;état indique l&apos;écart entre le minimum conservé et la meilleure connue. Choisissez-le.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Polish. The status bar says how far the polished energy is above the best known.</source>
        <translation>2. Choisissez Simulation &gt; Affiner. La barre d&apos;état indique de combien l&apos;énergie affinée dépasse la meilleure connue.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set &quot;Cooling factor&quot; to 0.95 and press OK. Anneal, restore and polish again, and compare; open Notebook &gt; Show Notebook to see both runs side by side.</source>
        <translation>3. Dans Simulation &gt; Paramètres, réglez «&#xa0;Facteur de refroidissement&#xa0;» sur 0,95 et appuyez sur OK. Relancez le recuit, restaurez et affinez, puis comparez&#xa0;; ouvrez Carnet &gt; Afficher le carnet pour voir les deux calculs côte à côte.</translation>
    </message>
    <message>
        <source>Converged is not correct</source>
        <translation>Convergé ne veut pas dire juste</translation>
    </message>
    <message>
        <source>Relaxation computes the potential by sweeping the grid again and again, each cell taking the mean of its four neighbours. It stops when a sweep changes the cells by less than the tolerance on average: &quot;converged&quot;. That only says the sweeps have slowed down, not that the answer is right.</source>
        <translation>La relaxation calcule le potentiel en balayant la grille encore et encore, chaque cellule prenant la moyenne de ses quatre voisines. Elle s&apos;arrête quand un balayage modifie les cellules, en moyenne, de moins que la tolérance&#xa0;: «&#xa0;convergé&#xa0;». Cela dit seulement que les balayages ont ralenti, non que la réponse est juste.</translation>
    </message>
    <message>
        <source>The program can also solve the same grid exactly, and the plot shows the true error of every step beside the mean change. Here, at the default tolerance of 0.0005, the relaxation stops while the largest error is still near 0.5: a thousand times the tolerance.</source>
        <translation>Le programme peut aussi résoudre exactement la même grille, et le graphique montre l&apos;erreur vraie de chaque pas à côté de la variation moyenne. Ici, avec la tolérance par défaut de 0,0005, la relaxation s&apos;arrête alors que l&apos;erreur maximale est encore proche de 0,5&#xa0;: mille fois la tolérance.</translation>
    </message>
    <message>
        <source>The other methods are no cure: Normal and Directional take other numbers of steps, but each stops with a largest error hundreds of times the tolerance. Only a smaller tolerance brings the error down, at the price of many more steps.</source>
        <translation>Les autres méthodes n&apos;y remédient pas&#xa0;: Normale et Directionnelle demandent d&apos;autres nombres de pas, mais chacune s&apos;arrête avec une erreur maximale de plusieurs centaines de fois la tolérance. Seule une tolérance plus petite fait baisser l&apos;erreur, au prix de beaucoup plus de pas.</translation>
    </message>
    <message>
        <source>1. Watch the potential relax and the two curves fall on the plot. When it ends, read the status bar: the mean change against the tolerance, and the largest error against the exact solution.</source>
        <translation>1. Regardez le potentiel se relaxer et les deux courbes descendre sur le graphique. À la fin, lisez la barre d&apos;état&#xa0;: la variation moyenne comparée à la tolérance, et l&apos;erreur maximale par rapport à la solution exacte.</translation>
    </message>
    <message>
        <source>2. In Simulation &gt; Settings choose the Method Normal, press OK (new charges are drawn), then F7 (Calculate Potential). Do the same with Directional.</source>
        <translation>2. Dans Simulation &gt; Paramètres, choisissez la méthode Normale, appuyez sur OK (de nouvelles charges sont tirées), puis sur F7 (Calculer le potentiel). Faites de même avec Directionnelle.</translation>
    </message>
    <message>
        <source>3. Set the Tolerance to 0.00005, press OK and then F7: the largest error falls several times over, and the relaxation takes several times as many steps.</source>
        <translation>3. Réglez la tolérance sur 0,00005, appuyez sur OK puis sur F7&#xa0;: l&apos;erreur maximale devient plusieurs fois plus petite, et la relaxation demande plusieurs fois plus de pas.</translation>
    </message>
    <message>
        <source>What the field map shows</source>
        <translation>Ce que montre la carte du champ</translation>
    </message>
    <message>
        <source>The field map shows how steeply the potential changes from place to place: the field is minus the slope of the potential, and the map is bright where the slope is steep. It is computed from the potential, so the potential must have converged first.</source>
        <translation>La carte du champ montre à quel point le potentiel varie vite d&apos;un endroit à l&apos;autre&#xa0;: le champ est l&apos;opposé de la pente du potentiel, et la carte est claire là où la pente est forte. Il est calculé à partir du potentiel, qui doit donc d&apos;abord avoir convergé.</translation>
    </message>
    <message>
        <source>The potential is pinned at the electrons and at the walls and changes fastest between them, so the field is strongest right beside the electrons, above all on the outer side of the four corner electrons, facing the corners of the square.</source>
        <translation>Le potentiel est fixé sur les électrons et sur les parois, et varie le plus vite entre les deux&#xa0;; le champ est donc le plus intense juste à côté des électrons, surtout du côté extérieur des quatre électrons des coins, face aux coins du carré.</translation>
    </message>
    <message>
        <source>The corners of the walls themselves are the calmest places of all: where two walls at the same potential meet, the potential hardly changes, and the field there is close to zero. So is the gap between neighbouring electrons.</source>
        <translation>Les coins des parois elles-mêmes sont les endroits les plus calmes de tous&#xa0;: là où deux parois au même potentiel se rejoignent, le potentiel ne varie presque pas, et le champ y est proche de zéro. Il en va de même de l&apos;espace entre deux électrons voisins.</translation>
    </message>
    <message>
        <source>1. Wait until the potential has converged, then press F8 (Simulation &gt; Calculate Field).</source>
        <translation>1. Attendez que le potentiel ait convergé, puis appuyez sur F8 (Simulation &gt; Calculer le champ).</translation>
    </message>
    <message>
        <source>2. Turn on View &gt; Field Arrows and View &gt; Legend: the arrows point downhill on the map, away from the electrons: the way a test electron placed there would be pushed.</source>
        <translation>2. Activez Affichage &gt; Flèches du champ et Affichage &gt; Légende&#xa0;: les flèches descendent la pente de la carte, à l&apos;opposé des électrons, dans le sens où serait poussé un électron test placé là.</translation>
    </message>
    <message>
        <source>3. Point at the map near an electron, in the middle between two electrons and in a corner of the walls; the status bar reads the potential and the field under the pointer.</source>
        <translation>3. Pointez sur la carte près d&apos;un électron, au milieu entre deux électrons et dans un coin des parois&#xa0;; la barre d&apos;état affiche le potentiel et le champ sous le pointeur.</translation>
    </message>
    <message>
        <source>Move one electron</source>
        <translation>Déplacer un électron</translation>
    </message>
    <message>
        <source>Five electrons between uncharged walls rest at their lowest known arrangement: one in each corner and one in the centre. Any move of any electron now costs energy.</source>
        <translation>Cinq électrons entre des parois non chargées reposent dans leur disposition la plus basse connue&#xa0;: un dans chaque coin et un au centre. Tout déplacement de l&apos;un d&apos;eux coûte désormais de l&apos;énergie.</translation>
    </message>
    <message>
        <source>Drag the centre electron with the mouse. While you drag, the status bar shows the electron, its position, the energy and how much it has changed since you pressed, and the potential map is solved exactly at every move and marked &quot;exact&quot;. The bright peak of the map, where a test electron would have the most energy, follows the electron.</source>
        <translation>Faites glisser l&apos;électron central avec la souris. Pendant le glissement, la barre d&apos;état indique l&apos;électron, sa position, l&apos;énergie et sa variation depuis que vous avez appuyé, et la carte du potentiel est résolue exactement à chaque mouvement et marquée «&#xa0;exact&#xa0;». Le pic clair de la carte, là où un électron test aurait le plus d&apos;énergie, suit l&apos;électron.</translation>
    </message>
    <message>
        <source>Moving it toward a corner electron raises the energy all the way: the two repel more strongly the closer they come. Let go, and Polish slides it back to the centre, the nearest minimum; Undo puts it back as well.</source>
        <translation>Le rapprocher d&apos;un électron de coin fait monter l&apos;énergie tout du long&#xa0;: les deux se repoussent d&apos;autant plus fort qu&apos;ils sont proches. Relâchez-le, et Affiner le ramène au centre, le minimum le plus proche&#xa0;; Annuler le remet aussi en place.</translation>
    </message>
    <message>
        <source>1. When the potential has converged, press on the centre electron of &quot;Electron Charges&quot; and drag it slowly toward a corner; watch the energy in the status bar and the potential map.</source>
        <translation>1. Quand le potentiel a convergé, appuyez sur l&apos;électron central de «&#xa0;Charges des électrons&#xa0;» et faites-le glisser lentement vers un coin&#xa0;; observez l&apos;énergie dans la barre d&apos;état et la carte du potentiel.</translation>
    </message>
    <message>
        <source>2. Let go, then choose Simulation &gt; Polish: the electron returns to the centre, and the status bar says &quot;the best known&quot;.</source>
        <translation>2. Relâchez-le, puis choisissez Simulation &gt; Affiner&#xa0;: l&apos;électron revient au centre, et la barre d&apos;état indique «&#xa0;la meilleure connue&#xa0;».</translation>
    </message>
    <message>
        <source>3. Drag it again, then press Ctrl+Z (Edit &gt; Undo) to put it back where it was.</source>
        <translation>3. Faites-le glisser de nouveau, puis appuyez sur Ctrl+Z (Édition &gt; Annuler) pour le remettre où il était.</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>1 electron</source>
        <translation>1 électron</translation>
    </message>
    <message>
        <source>The electrons as white dots in the square, 202 units across; %1.</source>
        <translation>Les électrons, points blancs dans le carré de 202 unités de côté&#xa0;; %1.</translation>
    </message>
    <message>
        <source>Potential energy U of a test electron, from %1 to %2; %3</source>
        <translation>Énergie potentielle U d&apos;un électron test, de %1 à %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>Force on a test electron, |F|: not computed yet; %1</source>
        <translation>Force sur un électron test, |F|&#xa0;: pas encore calculée&#xa0;; %1</translation>
    </message>
    <message>
        <source>Force on a test electron, |F|, from 0 to %1 per unit; %2</source>
        <translation>Force sur un électron test, |F|, de 0 à %1 par unité&#xa0;; %2</translation>
    </message>
    <message>
        <source>computed for an earlier arrangement of the charges</source>
        <translation>calculée pour une disposition antérieure des charges</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>à jour</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1&#xa0;; %2.</translation>
    </message>
    <message>
        <source>%L1 electrons</source>
        <translation>%L1 électrons</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>|F| per unit</source>
        <translation>|F| par unité</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>unpainted</source>
        <translation>non coloré</translation>
    </message>
    <message>
        <source>clipped</source>
        <translation>écrêté</translation>
    </message>
    <message>
        <source>wraps</source>
        <translation>cyclique</translation>
    </message>
    <message>
        <source>%L1 per unit</source>
        <translation>%L1 par unité</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>plus intense</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>U − exact</source>
        <translation>U − exacte</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Résidu</translation>
    </message>
    <message>
        <source>No exact solution to compare with: the charges moved while or since this potential was computed. Calculate Potential with the charges at rest.</source>
        <translation>Pas de solution exacte à comparer&#xa0;: les charges ont bougé pendant ou depuis le calcul de ce potentiel. Lancez Calculer le potentiel avec les charges au repos.</translation>
    </message>
    <message>
        <source>F = −∇U points away from the electrons</source>
        <translation>F = −∇U pointe à l&apos;opposé des électrons</translation>
    </message>
    <message>
        <source>Electron Charges</source>
        <translation>Charges des électrons</translation>
    </message>
    <message>
        <source>Potential Energy</source>
        <translation>Énergie potentielle</translation>
    </message>
    <message>
        <source>Potential Energy: Error</source>
        <translation>Énergie potentielle&#xa0;: erreur</translation>
    </message>
    <message>
        <source>Potential Energy: Residual</source>
        <translation>Énergie potentielle&#xa0;: résidu</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Champ d&apos;énergie</translation>
    </message>
    <message>
        <source>%1: U %L2</source>
        <translation>%1&#xa0;: U %L2</translation>
    </message>
    <message>
        <source>%1: |F| %L2</source>
        <translation>%1&#xa0;: |F| %L2</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>electrons</source>
        <translation>électrons</translation>
    </message>
    <message>
        <source>walls (top bottom left right)</source>
        <translation>parois (haut bas gauche droite)</translation>
    </message>
    <message>
        <source>run</source>
        <translation>calcul</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>issue</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>final energy</source>
        <translation>énergie finale</translation>
    </message>
    <message>
        <source>best energy</source>
        <translation>meilleure énergie</translation>
    </message>
    <message>
        <source>mean change</source>
        <translation>variation moyenne</translation>
    </message>
    <message>
        <source>largest error</source>
        <translation>erreur maximale</translation>
    </message>
    <message>
        <source>best known</source>
        <translation>meilleure connue</translation>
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
        <translation>SOR rouge-noir</translation>
    </message>
    <message>
        <source>Omega curve done: %1</source>
        <translation>Courbe oméga terminée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Omega curve: %L1 ω = %L2, step %L3</source>
        <translation>Courbe oméga&#xa0;: %L1 ω = %L2, pas %L3</translation>
    </message>
    <message>
        <source>Omega curve stopped after %L1 of %L2 factors</source>
        <translation>Courbe oméga arrêtée après %L1 facteurs sur %L2</translation>
    </message>
</context>
<context>
    <name>Polish</name>
    <message>
        <source>Polish refused: %1</source>
        <translation>Affinage refusé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>: no exact solution to compare with</source>
        <translation>&#xa0;: pas de solution exacte à comparer</translation>
    </message>
    <message>
        <source>: error %1</source>
        <translation>&#xa0;: erreur %1</translation>
    </message>
    <message>
        <source>: residual %1</source>
        <translation>&#xa0;: résidu %1</translation>
    </message>
    <message>
        <source>x %L1, y %L2</source>
        <translation>x %L1&#xa0;; y %L2</translation>
    </message>
    <message>
        <source>U %L1</source>
        <translation>U %L1</translation>
    </message>
    <message>
        <source>|F| %L1 per unit at %L2°</source>
        <translation>|F| %L1 par unité à %L2°</translation>
    </message>
    <message>
        <source>pin %1: U %L2</source>
        <translation>marqueur %1&#xa0;: U %L2</translation>
    </message>
    <message>
        <source>pin %1: U %L2, ΔU %L3 over %L4 from pin 1</source>
        <translation>marqueur %1&#xa0;: U %L2&#xa0;; ΔU %L3 sur %L4 depuis le marqueur 1</translation>
    </message>
    <message>
        <source>pin 1 to 2: ΔU %L1 over %L2</source>
        <translation>du marqueur 1 au 2&#xa0;: ΔU %L1 sur %L2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>: electron %1 at (%L2, %L3)</source>
        <translation>&#xa0;: électron %1 en (%L2&#xa0;; %L3)</translation>
    </message>
    <message>
        <source>, nearest neighbour %L1 away</source>
        <translation>, plus proche voisin à %L1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>Annealing: step %L1, energy %L2, temperature %L3</source>
        <translation>Recuit&#xa0;: pas %L1, énergie %L2, température %L3</translation>
    </message>
    <message>
        <source>Relaxing: step %L1, mean change %L2 (tolerance %L3)</source>
        <translation>Relaxation&#xa0;: pas %L1, variation moyenne %L2 (tolérance %L3)</translation>
    </message>
    <message>
        <source>Polishing: iteration %L1 of %L2, energy %L3</source>
        <translation>Affinage&#xa0;: itération %L1 sur %L2, énergie %L3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Survey: %L1 of %L2 runs</source>
        <translation>Série&#xa0;: %L1 recuits sur %L2</translation>
    </message>
    <message>
        <source>%L1 runs: lowest %L2 (run %L3), quartiles %L4, %L5, %L6, highest %L7; %L8% within a relative 1e-5 of the lowest</source>
        <translation>%L1 recuits&#xa0;: minimum %L2 (recuit %L3), quartiles %L4&#xa0;; %L5&#xa0;; %L6, maximum %L7&#xa0;; %L8&#xa0;% à moins de 1e-5 en écart relatif du minimum</translation>
    </message>
    <message>
        <source>Cooling %L1: %L2
Cooling %L3: %L4</source>
        <translation>Refroidissement %L1&#xa0;: %L2
Refroidissement %L3&#xa0;: %L4</translation>
    </message>
    <message>
        <source>; best known %L1</source>
        <translation>&#xa0;; meilleure connue %L1</translation>
    </message>
    <message>
        <source>Survey of %L1 runs: lowest %L2, %L3% of runs within a relative 1e-5 of it</source>
        <translation>Série de %L1 recuits&#xa0;: minimum %L2, %L3&#xa0;% des recuits à moins de 1e-5 en écart relatif de celui-ci</translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>%1 ≤ %L2, at most %L3 sweeps</source>
        <translation>%1 ≤ %L2, au plus %L3 balayages</translation>
    </message>
    <message>
        <source>Race: %L1 sweeps, %L2 methods running</source>
        <translation>Course&#xa0;: %L1 balayages, %L2 méthodes en cours</translation>
    </message>
    <message>
        <source>Race ended: %L1 of %L2 methods met the stop rule</source>
        <translation>Course terminée&#xa0;: %L1 méthodes sur %L2 ont satisfait le critère d&apos;arrêt</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>the best known</source>
        <translation>la meilleure connue</translation>
    </message>
    <message>
        <source>%1 above the best known</source>
        <translation>%1 au-dessus de la meilleure connue</translation>
    </message>
    <message>
        <source>%1 below the best known</source>
        <translation>%1 en dessous de la meilleure connue</translation>
    </message>
    <message>
        <source>Converged after %L1 steps: largest error %2 ≤ %3</source>
        <translation>Convergence atteinte après %L1 pas&#xa0;: erreur maximale %2 ≤ %3</translation>
    </message>
    <message>
        <source>Converged after %L1 steps: largest residual %2 ≤ %3</source>
        <translation>Convergence atteinte après %L1 pas&#xa0;: résidu maximal %2 ≤ %3</translation>
    </message>
    <message>
        <source>%L1 steps + %L2 finish-up sweeps</source>
        <translation>%L1 pas + %L2 balayages de finition</translation>
    </message>
    <message>
        <source>%L1 steps</source>
        <translation>%L1 pas</translation>
    </message>
    <message>
        <source>Converged after %L1: mean change %L2 ≤ %L3</source>
        <translation>Convergence atteinte après %L1&#xa0;: variation moyenne %L2 ≤ %L3</translation>
    </message>
    <message>
        <source>; largest error %L1 against the exact solution</source>
        <translation>&#xa0;; erreur maximale %L1 par rapport à la solution exacte</translation>
    </message>
    <message>
        <source>Annealing settled after %L1 steps: energy %L2, best %L3</source>
        <translation>Recuit stabilisé après %L1 pas&#xa0;: énergie %L2, meilleure %L3</translation>
    </message>
    <message>
        <source>Polished in %L1 iterations: energy %L2 → %L3</source>
        <translation>Affiné en %L1 itérations&#xa0;: énergie %L2 → %L3</translation>
    </message>
    <message>
        <source>Polish stopped after %L1 of %L2 iterations: energy %L3 → %L4</source>
        <translation>Affinage arrêté après %L1 itérations sur %L2&#xa0;: énergie %L3 → %L4</translation>
    </message>
    <message>
        <source>Make the kept minimum current: it is %L1</source>
        <translation>Rétablir le minimum conservé&#xa0;: son énergie est %L1</translation>
    </message>
</context>
<context>
    <name>RunRecords</name>
    <message>
        <source>anneal, cooling %1%2, %3 trials</source>
        <translation>recuit, refroidissement %1%2, %3 essais</translation>
    </message>
    <message>
        <source> (not automatic)</source>
        <translation> (non automatique)</translation>
    </message>
    <message>
        <source>omega curve, SOR and red-black SOR, tolerance %1</source>
        <translation>courbe oméga, SOR et SOR rouge-noir, tolérance %1</translation>
    </message>
    <message>
        <source>polish</source>
        <translation>affinage</translation>
    </message>
    <message>
        <source>race, %1, %2 sweeps, tolerance %3</source>
        <translation>course, %1, %2 balayages, tolérance %3</translation>
    </message>
    <message>
        <source>relax, %1, tolerance %2</source>
        <translation>relaxation, %1, tolérance %2</translation>
    </message>
    <message>
        <source>, stop %1</source>
        <translation>, arrêt %1</translation>
    </message>
    <message>
        <source>survey, %1 runs, cooling %2</source>
        <translation>série, %1 recuits, refroidissement %2</translation>
    </message>
    <message>
        <source> against %1 runs at %2</source>
        <translation> contre %1 recuits à %2</translation>
    </message>
</context>
<context>
    <name>StartupOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: en, de, fr or es (by default the system&apos;s language).</source>
        <translation>Utiliser la langue LANGUE&#xa0;: en, de, fr ou es (par défaut, celle du système).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Electrons in a conducting square: simulated annealing, then the potential and the field as colour maps.</source>
        <translation>Des électrons dans un carré conducteur&#xa0;: recuit simulé, puis le potentiel et le champ en cartes de couleurs.</translation>
    </message>
    <message>
        <source>A saved configuration (.isc) to open.</source>
        <translation>Un fichier de configuration enregistré (.isc) à ouvrir.</translation>
    </message>
    <message>
        <source>
Qt&apos;s options such as -platform, -style and -reverse are also understood.
See ionoscape(1) for the settings file and the keys.
</source>
        <translation>
Les options de Qt telles que -platform, -style et -reverse sont également reconnues.
Voir ionoscape(1) pour le fichier de paramètres et les touches.
</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>[FILE.isc]</source>
        <translation>[FICHIER.isc]</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
</context>
<context>
    <name>ViewKeys</name>
    <message>
        <source>Remove every pin</source>
        <translation>Supprimer tous les marqueurs</translation>
    </message>
    <message>
        <source>Cancel the drag; when none, remove every pin</source>
        <translation>Annuler le glissement&#xa0;; s&apos;il n&apos;y en a pas, supprimer tous les marqueurs</translation>
    </message>
    <message>
        <source>Select the next electron</source>
        <translation>Sélectionner l&apos;électron suivant</translation>
    </message>
    <message>
        <source>Select the previous electron</source>
        <translation>Sélectionner l&apos;électron précédent</translation>
    </message>
    <message>
        <source>Move the selected electron left by one unit</source>
        <translation>Déplacer l&apos;électron sélectionné d&apos;une unité vers la gauche</translation>
    </message>
    <message>
        <source>Move the selected electron right by one unit</source>
        <translation>Déplacer l&apos;électron sélectionné d&apos;une unité vers la droite</translation>
    </message>
    <message>
        <source>Move the selected electron up by one unit</source>
        <translation>Déplacer l&apos;électron sélectionné d&apos;une unité vers le haut</translation>
    </message>
    <message>
        <source>Move the selected electron down by one unit</source>
        <translation>Déplacer l&apos;électron sélectionné d&apos;une unité vers le bas</translation>
    </message>
    <message>
        <source>Move the selected electron left by ten units</source>
        <translation>Déplacer l&apos;électron sélectionné de dix unités vers la gauche</translation>
    </message>
    <message>
        <source>Move the selected electron right by ten units</source>
        <translation>Déplacer l&apos;électron sélectionné de dix unités vers la droite</translation>
    </message>
    <message>
        <source>Move the selected electron up by ten units</source>
        <translation>Déplacer l&apos;électron sélectionné de dix unités vers le haut</translation>
    </message>
    <message>
        <source>Move the selected electron down by ten units</source>
        <translation>Déplacer l&apos;électron sélectionné de dix unités vers le bas</translation>
    </message>
    <message>
        <source>Move the selected electron to the centre</source>
        <translation>Déplacer l&apos;électron sélectionné au centre</translation>
    </message>
    <message>
        <source>Add an electron at the centre</source>
        <translation>Ajouter un électron au centre</translation>
    </message>
    <message>
        <source>Remove the selected electron</source>
        <translation>Supprimer l&apos;électron sélectionné</translation>
    </message>
    <message>
        <source>Move the probe cross left by one cell</source>
        <translation>Déplacer la croix de la sonde d&apos;une cellule vers la gauche</translation>
    </message>
    <message>
        <source>Move the probe cross right by one cell</source>
        <translation>Déplacer la croix de la sonde d&apos;une cellule vers la droite</translation>
    </message>
    <message>
        <source>Move the probe cross up by one cell</source>
        <translation>Déplacer la croix de la sonde d&apos;une cellule vers le haut</translation>
    </message>
    <message>
        <source>Move the probe cross down by one cell</source>
        <translation>Déplacer la croix de la sonde d&apos;une cellule vers le bas</translation>
    </message>
    <message>
        <source>Move the probe cross left by ten cells</source>
        <translation>Déplacer la croix de la sonde de dix cellules vers la gauche</translation>
    </message>
    <message>
        <source>Move the probe cross right by ten cells</source>
        <translation>Déplacer la croix de la sonde de dix cellules vers la droite</translation>
    </message>
    <message>
        <source>Move the probe cross up by ten cells</source>
        <translation>Déplacer la croix de la sonde de dix cellules vers le haut</translation>
    </message>
    <message>
        <source>Move the probe cross down by ten cells</source>
        <translation>Déplacer la croix de la sonde de dix cellules vers le bas</translation>
    </message>
    <message>
        <source>Move the probe cross to the centre</source>
        <translation>Déplacer la croix de la sonde au centre</translation>
    </message>
    <message>
        <source>Drop a pin at the probe cross</source>
        <translation>Poser un marqueur sur la croix de la sonde</translation>
    </message>
    <message>
        <source>Remove the pin nearest the probe cross</source>
        <translation>Supprimer le marqueur le plus proche de la croix de la sonde</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>&amp;Gray Scale</source>
        <translation>&amp;Niveaux de gris</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Gray Scale &amp;Inverse</source>
        <translation>Niveaux de gris &amp;inversés</translation>
    </message>
    <message>
        <source>Gray Scale Inverse</source>
        <translation>Niveaux de gris inversés</translation>
    </message>
    <message>
        <source>&amp;Radioactive</source>
        <translation>&amp;Radioactif</translation>
    </message>
    <message>
        <source>Radioactive</source>
        <translation>Radioactif</translation>
    </message>
    <message>
        <source>&amp;Spectrum</source>
        <translation>&amp;Spectre</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Terre</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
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
        <translation>Gauss-Seidel</translation>
    </message>
    <message>
        <source>SOR</source>
        <translation>SOR</translation>
    </message>
    <message>
        <source>Direct+SOR</source>
        <translation>Directe+SOR</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Directional</source>
        <translation>Directionnelle</translation>
    </message>
    <message>
        <source>Red-black SOR</source>
        <translation>SOR rouge-noir</translation>
    </message>
    <message>
        <source>Conjugate gradient</source>
        <translation>Gradient conjugué</translation>
    </message>
    <message>
        <source>Multigrid-preconditioned CG</source>
        <translation>GC préconditionné par multigrille</translation>
    </message>
    <message>
        <source>Multigrid V(2,2)</source>
        <translation>Multigrille V(2,2)</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>stabilisé</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>convergé</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>change</source>
        <translation>variation</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>residual</source>
        <translation>résidu</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Electron Charges</source>
        <translation>Charges des électrons</translation>
    </message>
    <message>
        <source>Potential Energy</source>
        <translation>Énergie potentielle</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Champ d&apos;énergie</translation>
    </message>
</context>
</TS>
