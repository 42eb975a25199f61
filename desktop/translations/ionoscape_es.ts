<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Ionoscape shows where electrons settle in a conducting square whose walls carry charge. Simulated annealing moves the electrons toward the lowest energy; a relaxation solver then computes the potential and the field.

Copyright (C) 2026 The Ionoscape developers.

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. See https://www.gnu.org/licenses/ for the licence; the notices of the libraries it uses are in THIRD-PARTY.md.</source>
        <translation>Ionoscape muestra dónde se asientan los electrones en un cuadrado conductor cuyas paredes tienen carga. El recocido simulado lleva los electrones hacia la energía mínima; después, un algoritmo de relajación calcula el potencial y el campo.

Copyright (C) 2026 Los desarrolladores de Ionoscape.

Este programa es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior. Se distribuye SIN NINGUNA GARANTÍA. Consulte https://www.gnu.org/licenses/ para ver la licencia; los avisos de las bibliotecas que utiliza están en THIRD-PARTY.md.</translation>
    </message>
    <message>
        <source>About Ionoscape Tool</source>
        <translation>Acerca de la herramienta Ionoscape</translation>
    </message>
    <message>
        <source>Ionoscape Learning Tool</source>
        <translation>Herramienta de aprendizaje Ionoscape</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CAnnealingChart</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Temperature, acceptance ratio</source>
        <translation>Temperatura, tasa de aceptación</translation>
    </message>
    <message>
        <source>Best energy</source>
        <translation>Mejor energía</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Acceptance ratio</source>
        <translation>Tasa de aceptación</translation>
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
        <translation>Prepara esta lección: sus paredes, electrones, ajustes, cargas y ventanas</translation>
    </message>
    <message>
        <source>Choose Lesson</source>
        <translation>Elegir lección</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;: the program starts without its arguments.</source>
        <translation>Opción desconocida «%1»: el programa arranca sin sus argumentos.</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
</context>
<context>
    <name>CChargeEditor</name>
    <message>
        <source>Move Electron %1</source>
        <translation>Mover electrón %1</translation>
    </message>
    <message>
        <source>Add Electron</source>
        <translation>Añadir electrón</translation>
    </message>
    <message>
        <source>Remove Electron %1</source>
        <translation>Quitar electrón %1</translation>
    </message>
    <message>
        <source>Electron %L1 at (%L2, %L3): energy %L4, change %L5</source>
        <translation>Electrón %L1 en (%L2; %L3): energía %L4, cambio %L5</translation>
    </message>
</context>
<context>
    <name>CConvergenceChart</name>
    <message>
        <source>%1: mean change</source>
        <translation>%1: cambio medio</translation>
    </message>
    <message>
        <source>%1: largest error</source>
        <translation>%1: error máximo</translation>
    </message>
    <message>
        <source>%1: mean error</source>
        <translation>%1: error medio</translation>
    </message>
    <message>
        <source>mean change</source>
        <translation>cambio medio</translation>
    </message>
    <message>
        <source>largest error</source>
        <translation>error máximo</translation>
    </message>
    <message>
        <source>mean error</source>
        <translation>error medio</translation>
    </message>
    <message>
        <source>mean change and error</source>
        <translation>cambio medio y error</translation>
    </message>
    <message>
        <source>Work (double sweeps)</source>
        <translation>Trabajo (barridos dobles)</translation>
    </message>
    <message>
        <source>A step of Jacobi, Gauss-Seidel, SOR, red-black SOR or conjugate gradient is one double sweep; a multigrid V(2,2) cycle costs three, a multigrid-preconditioned CG iteration four.</source>
        <translation>Un paso de Jacobi, Gauss-Seidel, SOR, SOR rojo-negro o gradiente conjugado equivale a un barrido doble; un ciclo multimalla V(2,2) cuesta tres, y una iteración de CG precondicionado con multimalla, cuatro.</translation>
    </message>
    <message>
        <source>after finish-up</source>
        <translation>tras los barridos finales</translation>
    </message>
    <message>
        <source>0 is drawn at %L1</source>
        <translation>El 0 se dibuja en %L1</translation>
    </message>
    <message>
        <source>Tolerance %L1</source>
        <translation>Tolerancia %L1</translation>
    </message>
    <message>
        <source>%L1: after %L2 finish-up sweeps</source>
        <translation>%L1: tras %L2 barridos finales</translation>
    </message>
</context>
<context>
    <name>CConvergencePanel</name>
    <message>
        <source>Convergence</source>
        <translation>Convergencia</translation>
    </message>
    <message>
        <source>Annealing</source>
        <translation>Recocido</translation>
    </message>
    <message>
        <source>Convergence plots</source>
        <translation>Gráficas de convergencia</translation>
    </message>
    <message>
        <source>Convergence page: the mean change of each relaxation step and its true error, on a logarithmic scale</source>
        <translation>Página de convergencia: el cambio medio de cada paso de relajación y su error verdadero, en escala logarítmica</translation>
    </message>
    <message>
        <source>Annealing page: the energy, the best energy, the temperature and the acceptance ratio of each annealing step</source>
        <translation>Página de recocido: la energía, la mejor energía, la temperatura y la tasa de aceptación de cada paso de recocido</translation>
    </message>
    <message>
        <source>1 curve</source>
        <translation>1 curva</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%L1 curves</source>
        <translation>%L1 curvas</translation>
    </message>
</context>
<context>
    <name>CKeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Every key the program knows: the key, what it does and where it works</source>
        <translation>Todas las teclas que conoce el programa: la tecla, qué hace y dónde funciona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CLessonPanel</name>
    <message>
        <source>Try this</source>
        <translation>Pruebe esto</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Convergence</source>
        <translation>Convergencia</translation>
    </message>
    <message>
        <source>Plots of how far relaxation and annealing have come: mean change, true error, energy</source>
        <translation>Gráficas del avance de la relajación y del recocido: cambio medio, error verdadero, energía</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NÚM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>CMapView</name>
    <message>
        <source>Computed for an earlier arrangement of the charges</source>
        <translation>Calculado para una disposición anterior de las cargas</translation>
    </message>
</context>
<context>
    <name>CModelDialog</name>
    <message>
        <source>The Model</source>
        <translation>El modelo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>What the maps show</source>
        <translation>Qué muestran los mapas</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Potential Energy&lt;/b&gt; map shows &lt;i&gt;U&lt;/i&gt;, the potential energy that a test electron would have at each point of the square. Its unit is chosen so that the cells under an electron hold exactly 1: the map is highest at the electrons and falls away from them toward walls charged less than 99 (see below).</source>
        <translation>El mapa &lt;b&gt;Energía potencial&lt;/b&gt; muestra &lt;i&gt;U&lt;/i&gt;, la energía potencial que tendría un electrón de prueba en cada punto del cuadrado. Su unidad se elige de modo que las celdas bajo un electrón valgan exactamente 1: el mapa es máximo en los electrones y desciende al alejarse de ellos hacia las paredes con carga menor que 99 (véase más abajo).</translation>
    </message>
    <message>
        <source>A test electron placed on the map rolls downhill. The force on it is &lt;i&gt;F&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&amp;minus;&amp;nabla;&lt;i&gt;U&lt;/i&gt;: it points down the slope of &lt;i&gt;U&lt;/i&gt;, away from the electrons, which repel it, and it is strongest where the map is steepest. The &lt;b&gt;Energy Field&lt;/b&gt; map shows its size |&lt;i&gt;F&lt;/i&gt;|, scaled so that its strongest point is 1. The equipotentials are lines of equal &lt;i&gt;U&lt;/i&gt;; the force always crosses them at right angles.</source>
        <translation>Un electrón de prueba colocado en el mapa rueda cuesta abajo. La fuerza sobre él es &lt;i&gt;F&lt;/i&gt;&amp;nbsp;=&amp;nbsp;&amp;minus;&amp;nabla;&lt;i&gt;U&lt;/i&gt;: apunta pendiente abajo de &lt;i&gt;U&lt;/i&gt;, alejándose de los electrones, que lo repelen, y es más intensa donde el mapa es más empinado. El mapa &lt;b&gt;Campo de energía&lt;/b&gt; muestra su módulo |&lt;i&gt;F&lt;/i&gt;|, escalado de modo que su punto más intenso valga 1. Las equipotenciales son líneas de igual &lt;i&gt;U&lt;/i&gt;; la fuerza siempre las cruza en ángulo recto.</translation>
    </message>
    <message>
        <source>The energy that annealing lowers</source>
        <translation>La energía que reduce el recocido</translation>
    </message>
    <message>
        <source>Annealing moves the electrons to make this number as small as it can. Every electron is a unit point charge, and each wall a straight segment 202 units long carrying its charge &lt;i&gt;W&lt;/i&gt; spread evenly along it:</source>
        <translation>El recocido mueve los electrones para hacer este número tan pequeño como pueda. Cada electrón es una carga puntual unitaria, y cada pared, un segmento recto de 202 unidades de largo con su carga &lt;i&gt;W&lt;/i&gt; repartida uniformemente a lo largo de él:</translation>
    </message>
    <message>
        <source>&lt;i&gt;E&lt;/i&gt; = 100 &amp;times; [ &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;lt;&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; 1&amp;#8202;/&amp;#8202;&lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; + &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; &amp;sum;&lt;sub&gt;walls&lt;/sub&gt; (&lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;202) (asinh(&lt;i&gt;a&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;) + asinh(&lt;i&gt;b&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;)) ]</source>
        <translation>&lt;i&gt;E&lt;/i&gt; = 100 &amp;times; [ &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;lt;&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; 1&amp;#8202;/&amp;#8202;&lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; + &amp;sum;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; &amp;sum;&lt;sub&gt;paredes&lt;/sub&gt; (&lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;202) (asinh(&lt;i&gt;a&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;) + asinh(&lt;i&gt;b&lt;/i&gt;&amp;#8202;/&amp;#8202;&lt;i&gt;d&lt;/i&gt;)) ]</translation>
    </message>
    <message>
        <source>The first sum is the Coulomb repulsion of every pair of electrons, &lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; being the distance between electrons &lt;i&gt;i&lt;/i&gt; and &lt;i&gt;j&lt;/i&gt;. The second is each electron in the potential of the four charged walls: &lt;i&gt;d&lt;/i&gt; is the electron&apos;s distance from the wall&apos;s line, and &lt;i&gt;a&lt;/i&gt; and &lt;i&gt;b&lt;/i&gt; are the two lengths into which the foot of that distance divides the wall. The factor 100 only scales the numbers shown.</source>
        <translation>La primera suma es la repulsión de Coulomb de cada par de electrones, donde &lt;i&gt;r&lt;sub&gt;ij&lt;/sub&gt;&lt;/i&gt; es la distancia entre los electrones &lt;i&gt;i&lt;/i&gt; y &lt;i&gt;j&lt;/i&gt;. La segunda es cada electrón en el potencial de las cuatro paredes cargadas: &lt;i&gt;d&lt;/i&gt; es la distancia del electrón a la recta de la pared, y &lt;i&gt;a&lt;/i&gt; y &lt;i&gt;b&lt;/i&gt; son las dos longitudes en que el pie de la perpendicular divide la pared. El factor 100 solo escala los números mostrados.</translation>
    </message>
    <message>
        <source>The problem the map solves</source>
        <translation>El problema que resuelve el mapa</translation>
    </message>
    <message>
        <source>The map is not built from that sum. It is the solution of Laplace&apos;s equation, &amp;nabla;&lt;sup&gt;2&lt;/sup&gt;&lt;i&gt;U&lt;/i&gt; = 0, on a grid of 101 &amp;times; 101 cells two units apart. On the grid the equation says that every free cell holds the mean of its four neighbours:</source>
        <translation>El mapa no se construye a partir de esa suma. Es la solución de la ecuación de Laplace, &amp;nabla;&lt;sup&gt;2&lt;/sup&gt;&lt;i&gt;U&lt;/i&gt; = 0, en una malla de 101 &amp;times; 101 celdas separadas dos unidades. En la malla, la ecuación dice que cada celda libre vale la media de sus cuatro vecinas:</translation>
    </message>
    <message>
        <source>&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; = &amp;frac14; (&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;+1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;minus;1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;+1&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&amp;minus;1&lt;/sub&gt;)</source>
        <translation>&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; = &amp;frac14; (&lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;+1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&amp;minus;1,&lt;i&gt;j&lt;/i&gt;&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;+1&lt;/sub&gt; + &lt;i&gt;U&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;,&lt;i&gt;j&lt;/i&gt;&amp;minus;1&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>The 3 &amp;times; 3 block of cells under each electron is held at 1 and the cells of each wall at &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99. Relaxation repeats the averaging until the grid hardly changes from one sweep to the next; the result is then filled in between the cells to give the 202 &amp;times; 202 map.</source>
        <translation>El bloque de 3 &amp;times; 3 celdas bajo cada electrón se fija en 1, y las celdas de cada pared, en &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99. La relajación repite el promediado hasta que la malla apenas cambia de un barrido al siguiente; después se interpola el resultado entre las celdas para obtener el mapa de 202 &amp;times; 202.</translation>
    </message>
    <message>
        <source>How the two models differ</source>
        <translation>En qué se diferencian los dos modelos</translation>
    </message>
    <message>
        <source>They describe the same electrons in two different ways. In the energy, the electrons are points that repel as 1/&lt;i&gt;r&lt;/i&gt;, the Coulomb law of charges in space, and the walls are fixed charged rods. In the map, every electron is a small patch held at the same potential, and every wall a conductor held at its own potential; in this flat world the potential of a charge falls off as ln(1/&lt;i&gt;r&lt;/i&gt;), not as 1/&lt;i&gt;r&lt;/i&gt;, and two electrons that overlap hold their cells at 1 just as one does.</source>
        <translation>Describen los mismos electrones de dos maneras distintas. En la energía, los electrones son puntos que se repelen según 1/&lt;i&gt;r&lt;/i&gt;, la ley de Coulomb de las cargas en el espacio, y las paredes son varillas cargadas fijas. En el mapa, cada electrón es una pequeña región mantenida a un mismo potencial, y cada pared, un conductor mantenido a su propio potencial; en este mundo plano el potencial de una carga decae como ln(1/&lt;i&gt;r&lt;/i&gt;), no como 1/&lt;i&gt;r&lt;/i&gt;, y dos electrones que se solapan fijan sus celdas en 1 igual que uno solo.</translation>
    </message>
    <message>
        <source>So the map shows the shape of the potential around the arrangement that annealing found: where it is high, which way the force pushes, how it bends around the electrons. Its numbers are not terms of the energy, and the two should be compared in shape, not number for number.</source>
        <translation>Así, el mapa muestra la forma del potencial alrededor de la disposición que encontró el recocido: dónde es alto, hacia dónde empuja la fuerza, cómo se curva alrededor de los electrones. Sus números no son términos de la energía, y ambos deben compararse por su forma, no número a número.</translation>
    </message>
    <message>
        <source>The wall charge W</source>
        <translation>La carga W de las paredes</translation>
    </message>
    <message>
        <source>Each wall&apos;s charge &lt;i&gt;W&lt;/i&gt; (top, bottom, left and right, set in Settings) is its total charge, counted in electron charges and spread evenly along its 202 units. Electrons and walls are counted with the same sign, so a positive &lt;i&gt;W&lt;/i&gt; pushes the electrons away from that wall, 0 leaves the wall neutral, and a larger &lt;i&gt;W&lt;/i&gt; pushes harder. On the map the wall is held at &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99: a wall charged 99 stands as high as an electron.</source>
        <translation>La carga &lt;i&gt;W&lt;/i&gt; de cada pared (superior, inferior, izquierda y derecha, fijada en Ajustes) es su carga total, contada en cargas de electrón y repartida uniformemente a lo largo de sus 202 unidades. Electrones y paredes se cuentan con el mismo signo, de modo que una &lt;i&gt;W&lt;/i&gt; positiva aleja los electrones de esa pared, 0 deja la pared neutra y una &lt;i&gt;W&lt;/i&gt; mayor empuja con más fuerza. En el mapa, la pared se fija en &lt;i&gt;W&lt;/i&gt;&amp;#8202;/&amp;#8202;99: una pared con carga 99 queda tan alta como un electrón.</translation>
    </message>
    <message>
        <source>Per unit</source>
        <translation>Por unidad</translation>
    </message>
    <message>
        <source>Distances are in region units: the square is 202 units across, and at 100% zoom one unit is one cell of the map, one pixel on the screen. A slope or a force is given &lt;i&gt;per unit&lt;/i&gt;: |&lt;i&gt;F&lt;/i&gt;| = 0.01 per unit means that &lt;i&gt;U&lt;/i&gt; falls by 0.01 over one unit of distance along the force.</source>
        <translation>Las distancias se dan en unidades de la región: el cuadrado mide 202 unidades de lado y, con el zoom al 100%, una unidad es una celda del mapa, un píxel en la pantalla. Una pendiente o una fuerza se da &lt;i&gt;por unidad&lt;/i&gt;: |&lt;i&gt;F&lt;/i&gt;| = 0,01 por unidad significa que &lt;i&gt;U&lt;/i&gt; baja 0,01 en una unidad de distancia a lo largo de la fuerza.</translation>
    </message>
</context>
<context>
    <name>CNotebookDialog</name>
    <message>
        <source>Notebook</source>
        <translation>Cuaderno</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>COmegaCurveChart</name>
    <message>
        <source>Omega Curve</source>
        <translation>Curva omega</translation>
    </message>
    <message>
        <source>Steps to the stop rule against the over-relaxation factor</source>
        <translation>Pasos hasta el criterio de parada frente al factor de sobrerrelajación</translation>
    </message>
    <message>
        <source>over-relaxation factor ω</source>
        <translation>factor de sobrerrelajación ω</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>SOR</source>
        <translation>SOR</translation>
    </message>
    <message>
        <source>red-black SOR</source>
        <translation>SOR rojo-negro</translation>
    </message>
    <message>
        <source>Optimal ω = %L1</source>
        <translation>ω óptimo = %L1</translation>
    </message>
</context>
<context>
    <name>COmegaDialog</name>
    <message>
        <source>Over-Relaxation Factor</source>
        <translation>Factor de sobrerrelajación</translation>
    </message>
    <message>
        <source>Over-relaxation factor</source>
        <translation>Factor de sobrerrelajación</translation>
    </message>
    <message>
        <source>Optimal ω = %1</source>
        <translation>ω óptimo = %1</translation>
    </message>
</context>
<context>
    <name>CPotentialView</name>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
</context>
<context>
    <name>CRaceWindow</name>
    <message>
        <source>largest error</source>
        <translation>error máximo</translation>
    </message>
    <message>
        <source>Race Methods</source>
        <translation>Carrera de métodos</translation>
    </message>
    <message>
        <source>sweeps</source>
        <translation>barridos</translation>
    </message>
    <message>
        <source>time (ms)</source>
        <translation>tiempo (ms)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Sweeps</source>
        <translation>Barridos</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Final error</source>
        <translation>Error final</translation>
    </message>
    <message>
        <source>Stop rule</source>
        <translation>Criterio de parada</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>alcanzado</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>CRecentFileList</name>
    <message>
        <source>The settings file %1 is not read: %2. The program starts with its defaults, and the recent files are kept only until it ends.</source>
        <translation>No se puede leer el archivo de ajustes %1: %2. El programa arranca con sus valores predeterminados, y los archivos recientes solo se conservan hasta que termine.</translation>
    </message>
</context>
<context>
    <name>CSettingsDialog</name>
    <message>
        <source>mean change</source>
        <translation>cambio medio</translation>
    </message>
    <message>
        <source>largest error vs exact</source>
        <translation>error máximo vs. exacta</translation>
    </message>
    <message>
        <source>largest residual</source>
        <translation>residuo máximo</translation>
    </message>
    <message>
        <source>Over-relaxation factor</source>
        <translation>Factor de sobrerrelajación</translation>
    </message>
    <message>
        <source>Optimal ω = %1</source>
        <translation>ω óptimo = %1</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Parar cuando</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&amp;Wall Charges</source>
        <translation>Cargas de las &amp;paredes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Animate Relaxation</source>
        <translation>Animar relajación</translation>
    </message>
    <message>
        <source>Automatic Cooling</source>
        <translation>Enfriado automático</translation>
    </message>
    <message>
        <source>&amp;Annealing variables</source>
        <translation>Variables de &amp;recocido</translation>
    </message>
    <message>
        <source>Number of electrons</source>
        <translation>Número de electrones</translation>
    </message>
    <message>
        <source>Cooling factor</source>
        <translation>Factor de enfriamiento</translation>
    </message>
    <message>
        <source>Trials per temperature</source>
        <translation>Intentos por temperatura</translation>
    </message>
    <message>
        <source>Temp to step ratio</source>
        <translation>Razón temp./paso</translation>
    </message>
    <message>
        <source>&amp;Relaxation Parameters</source>
        <translation>Parámetros de re&amp;lajación</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Finishup Iterations</source>
        <translation>Iteraciones finales</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Por &amp;defecto</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>CSurveyDialog</name>
    <message>
        <source>Survey Annealing</source>
        <translation>Estudio de recocidos</translation>
    </message>
    <message>
        <source>Runs (seeds 0 and up)</source>
        <translation>Ejecuciones (semillas desde 0)</translation>
    </message>
    <message>
        <source>Against a second cooling factor</source>
        <translation>Frente a un segundo factor de enfriamiento</translation>
    </message>
    <message>
        <source>Second cooling factor</source>
        <translation>Segundo factor de enfriamiento</translation>
    </message>
</context>
<context>
    <name>CSurveyHistogram</name>
    <message>
        <source>final energy</source>
        <translation>energía final</translation>
    </message>
    <message>
        <source>lowest found</source>
        <translation>mínima hallada</translation>
    </message>
    <message>
        <source>best known</source>
        <translation>mejor conocida</translation>
    </message>
    <message>
        <source>cooling %L1</source>
        <translation>enfriamiento %L1</translation>
    </message>
</context>
<context>
    <name>CSurveyWindow</name>
    <message>
        <source>Survey Annealing</source>
        <translation>Estudio de recocidos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>%L1 of %L2 runs</source>
        <translation>%L1 de %L2 ejecuciones</translation>
    </message>
</context>
<context>
    <name>CUndoHistory</name>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>Generate New Electron Charges
New</source>
        <translation>Genera nuevas cargas de electrones
Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open previously saved electron charges and settings
Open</source>
        <translation>Abre cargas de electrones y ajustes guardados antes
Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close windows
Close</source>
        <translation>Cierra las ventanas
Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save...	Ctrl+S</source>
        <translation>&amp;Guardar...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;With Settings...</source>
        <translation>Guardar con a&amp;justes...</translation>
    </message>
    <message>
        <source>Save the electron positions with the walls, annealing and relaxation values
Save With Settings</source>
        <translation>Guarda las posiciones de los electrones con las paredes y los valores de recocido y relajación
Guardar con ajustes</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>Save the active map as a PNG or SVG picture
Export Picture</source>
        <translation>Guarda el mapa activo como imagen PNG o SVG
Exportar imagen</translation>
    </message>
    <message>
        <source>Export &amp;Data...</source>
        <translation>Exportar &amp;datos...</translation>
    </message>
    <message>
        <source>Save the active window&apos;s grid or the electron positions as CSV
Export Data</source>
        <translation>Guarda como CSV la malla de la ventana activa o las posiciones de los electrones
Exportar datos</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change of the charges or settings
Undo</source>
        <translation>Deshace el último cambio de las cargas o los ajustes
Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rehace el último cambio deshecho
Rehacer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sale de la aplicación; pide guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Muestra u oculta la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>&amp;100%	Ctrl+1</source>
        <translation>&amp;100%	Ctrl+1</translation>
    </message>
    <message>
        <source>Show the maps at their own size, a pixel a cell
100%</source>
        <translation>Muestra los mapas a su propio tamaño, un píxel por celda
100%</translation>
    </message>
    <message>
        <source>&amp;200%	Ctrl+2</source>
        <translation>&amp;200%	Ctrl+2</translation>
    </message>
    <message>
        <source>Show the maps twice their size
200%</source>
        <translation>Muestra los mapas al doble de su tamaño
200%</translation>
    </message>
    <message>
        <source>&amp;300%	Ctrl+3</source>
        <translation>&amp;300%	Ctrl+3</translation>
    </message>
    <message>
        <source>Show the maps three times their size
300%</source>
        <translation>Muestra los mapas al triple de su tamaño
300%</translation>
    </message>
    <message>
        <source>&amp;400%	Ctrl+4</source>
        <translation>&amp;400%	Ctrl+4</translation>
    </message>
    <message>
        <source>Show the maps four times their size
400%</source>
        <translation>Muestra los mapas al cuádruple de su tamaño
400%</translation>
    </message>
    <message>
        <source>&amp;Fit to Window	Ctrl+0</source>
        <translation>&amp;Ajustar a la ventana	Ctrl+0</translation>
    </message>
    <message>
        <source>Let each map fill its window
Fit to Window</source>
        <translation>Hace que cada mapa llene su ventana
Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Show the maps one size larger
Zoom In</source>
        <translation>Muestra los mapas un tamaño mayor
Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Show the maps one size smaller
Zoom Out</source>
        <translation>Muestra los mapas un tamaño menor
Alejar</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>Show a colour scale with values beside the potential and field maps
Legend</source>
        <translation>Muestra una escala de colores con valores junto a los mapas de potencial y de campo
Leyenda</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Draw lines of equal potential over the potential map
Equipotentials</source>
        <translation>Dibuja líneas de igual potencial sobre el mapa de potencial
Equipotenciales</translation>
    </message>
    <message>
        <source>0.05</source>
        <translation>0,05</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.05 of potential
Spacing 0.05</source>
        <translation>Dibuja una equipotencial cada 0,05 de potencial
Separación 0,05</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.1 of potential
Spacing 0.1</source>
        <translation>Dibuja una equipotencial cada 0,1 de potencial
Separación 0,1</translation>
    </message>
    <message>
        <source>0.2</source>
        <translation>0,2</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.2 of potential
Spacing 0.2</source>
        <translation>Dibuja una equipotencial cada 0,2 de potencial
Separación 0,2</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>Draw an equipotential every 0.25 of potential
Spacing 0.25</source>
        <translation>Dibuja una equipotencial cada 0,25 de potencial
Separación 0,25</translation>
    </message>
    <message>
        <source>Field &amp;Arrows</source>
        <translation>&amp;Flechas del campo</translation>
    </message>
    <message>
        <source>&amp;Potential</source>
        <translation>&amp;Potencial</translation>
    </message>
    <message>
        <source>Show the potential in the potential window
Potential</source>
        <translation>Muestra el potencial en la ventana de potencial
Potencial</translation>
    </message>
    <message>
        <source>&amp;Error</source>
        <translation>&amp;Error</translation>
    </message>
    <message>
        <source>Show the potential less the exact solution of the same grid, 0 in white
Error</source>
        <translation>Muestra el potencial menos la solución exacta de la misma malla, con el 0 en blanco
Error</translation>
    </message>
    <message>
        <source>&amp;Residual</source>
        <translation>&amp;Residuo</translation>
    </message>
    <message>
        <source>Show how far each free cell is from the mean of its four neighbours, on a log scale
Residual</source>
        <translation>Muestra cuánto se aparta cada celda libre de la media de sus cuatro vecinas, en escala logarítmica
Residuo</translation>
    </message>
    <message>
        <source>&amp;Convergence</source>
        <translation>&amp;Convergencia</translation>
    </message>
    <message>
        <source>Plot how far relaxation and annealing have come: mean change, true error, energy
Convergence</source>
        <translation>Representa el avance de la relajación y del recocido: cambio medio, error verdadero, energía
Convergencia</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Restore Minimum</source>
        <translation>&amp;Restaurar mínimo</translation>
    </message>
    <message>
        <source>Po&amp;lish</source>
        <translation>Pu&amp;lir</translation>
    </message>
    <message>
        <source>Slide the electrons down to the nearest minimum of the energy
Polish</source>
        <translation>Desliza los electrones hasta el mínimo de energía más cercano
Pulir</translation>
    </message>
    <message>
        <source>&amp;Generate New Charges</source>
        <translation>&amp;Generar cargas nuevas</translation>
    </message>
    <message>
        <source>Generate new charges</source>
        <translation>Genera cargas nuevas</translation>
    </message>
    <message>
        <source>&amp;Anneal</source>
        <translation>R&amp;ecocer</translation>
    </message>
    <message>
        <source>Calculate &amp;Potential</source>
        <translation>Calcular &amp;potencial</translation>
    </message>
    <message>
        <source>Calculate potential energy of electron charges</source>
        <translation>Calcula la energía potencial de las cargas de electrones</translation>
    </message>
    <message>
        <source>Calculate &amp;Field</source>
        <translation>Calcular &amp;campo</translation>
    </message>
    <message>
        <source>Calculate and graph energy field</source>
        <translation>Calcula y representa el campo de energía</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Omega Curve</source>
        <translation>Curva &amp;omega</translation>
    </message>
    <message>
        <source>Plot the steps SOR and red-black SOR need at each over-relaxation factor, on these charges
Omega Curve</source>
        <translation>Representa los pasos que necesitan SOR y SOR rojo-negro con cada factor de sobrerrelajación, con estas cargas
Curva omega</translation>
    </message>
    <message>
        <source>&amp;Show Notebook</source>
        <translation>&amp;Mostrar cuaderno</translation>
    </message>
    <message>
        <source>Clear Notebook</source>
        <translation>Vaciar cuaderno</translation>
    </message>
    <message>
        <source>Empty the list of runs
Clear Notebook</source>
        <translation>Vacía la lista de ejecuciones
Vaciar cuaderno</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard (ascii)</source>
        <translation>&amp;Copiar al portapapeles (ascii)</translation>
    </message>
    <message>
        <source>Copy the runs as tab-separated text
Copy</source>
        <translation>Copia las ejecuciones como texto separado por tabuladores
Copiar</translation>
    </message>
    <message>
        <source>A perceptually uniform palette, readable with colour-blindness
Viridis</source>
        <translation>Paleta perceptualmente uniforme, legible con daltonismo
Viridis</translation>
    </message>
    <message>
        <source>A perceptually uniform palette made for colour-vision deficiencies
Cividis</source>
        <translation>Paleta perceptualmente uniforme pensada para las deficiencias de la visión del color
Cividis</translation>
    </message>
    <message>
        <source>The &amp;Model</source>
        <translation>El &amp;modelo</translation>
    </message>
    <message>
        <source>Explain what the maps show: the potential energy, the force, the two models and their units
The Model</source>
        <translation>Explica qué muestran los mapas: la energía potencial, la fuerza, los dos modelos y sus unidades
El modelo</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>List every key the program knows
Keyboard Shortcuts</source>
        <translation>Enumera todas las teclas que conoce el programa
Atajos de teclado</translation>
    </message>
    <message>
        <source>Relax with the Jacobi method
Jacobi</source>
        <translation>Relaja con el método de Jacobi
Jacobi</translation>
    </message>
    <message>
        <source>Relax with the Gauss-Seidel method
Gauss-Seidel</source>
        <translation>Relaja con el método de Gauss-Seidel
Gauss-Seidel</translation>
    </message>
    <message>
        <source>Relax with successive over-relaxation at the factor set
SOR</source>
        <translation>Relaja por sobrerrelajación sucesiva con el factor fijado
SOR</translation>
    </message>
    <message>
        <source>Relax with red-black SOR at the factor set
Red-black SOR</source>
        <translation>Relaja por SOR rojo-negro con el factor fijado
SOR rojo-negro</translation>
    </message>
    <message>
        <source>Solve by the conjugate gradient method, one iteration a step
Conjugate gradient</source>
        <translation>Resuelve por el método del gradiente conjugado, una iteración por paso
Gradiente conjugado</translation>
    </message>
    <message>
        <source>Solve by conjugate gradient preconditioned by a multigrid cycle
Multigrid-preconditioned CG</source>
        <translation>Resuelve por gradiente conjugado precondicionado con un ciclo multimalla
CG precondicionado con multimalla</translation>
    </message>
    <message>
        <source>Solve by multigrid V(2,2) cycles, one cycle a step
Multigrid</source>
        <translation>Resuelve por ciclos multimalla V(2,2), un ciclo por paso
Multimalla</translation>
    </message>
    <message>
        <source>Over-Relaxation &amp;Factor...</source>
        <translation>&amp;Factor de sobrerrelajación...</translation>
    </message>
    <message>
        <source>Set the factor of SOR and red-black SOR
Over-Relaxation Factor</source>
        <translation>Fija el factor de SOR y de SOR rojo-negro
Factor de sobrerrelajación</translation>
    </message>
    <message>
        <source>St&amp;ep	Shift+F7</source>
        <translation>Pa&amp;so	Shift+F7</translation>
    </message>
    <message>
        <source>Run one step of the relaxation and draw it
Step</source>
        <translation>Ejecuta un paso de la relajación y lo dibuja
Paso</translation>
    </message>
    <message>
        <source>Ra&amp;ce Methods</source>
        <translation>Carrera de mé&amp;todos</translation>
    </message>
    <message>
        <source>Relax the charges with every method side by side, on equal work
Race Methods</source>
        <translation>Relaja las cargas con todos los métodos en paralelo, a igual trabajo
Carrera de métodos</translation>
    </message>
    <message>
        <source>S&amp;urvey Annealing...</source>
        <translation>Est&amp;udio de recocidos...</translation>
    </message>
    <message>
        <source>Anneal and polish many seeded arrangements and show the spread of their energies
Survey Annealing</source>
        <translation>Recuece y pule muchas disposiciones con semilla y muestra la dispersión de sus energías
Estudio de recocidos</translation>
    </message>
    <message>
        <source>One Step per &amp;Frame</source>
        <translation>Un paso por &amp;fotograma</translation>
    </message>
    <message>
        <source>Animate the relaxation one step a frame
One Step per Frame</source>
        <translation>Anima la relajación con un paso por fotograma
Un paso por fotograma</translation>
    </message>
    <message>
        <source>&amp;Paced</source>
        <translation>&amp;Gradual</translation>
    </message>
    <message>
        <source>Animate one step a frame at first, then more and more
Paced</source>
        <translation>Anima un paso por fotograma al principio y luego cada vez más
Gradual</translation>
    </message>
    <message>
        <source>As Fast as Po&amp;ssible</source>
        <translation>Lo más rápido &amp;posible</translation>
    </message>
    <message>
        <source>Animate the relaxation with as many steps a frame as there is time for
As Fast as Possible</source>
        <translation>Anima la relajación con tantos pasos por fotograma como permita el tiempo
Lo más rápido posible</translation>
    </message>
    <message>
        <source>&amp;About Ionoscape...</source>
        <translation>Acerca &amp;de Ionoscape...</translation>
    </message>
    <message>
        <source>Show the program&apos;s title, version and notice
About</source>
        <translation>Muestra el título, la versión y el aviso del programa
Acerca de</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Equipotentials</source>
        <translation>&amp;Equipotenciales</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Método</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lecciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation>&amp;Simulación</translation>
    </message>
    <message>
        <source>&amp;Notebook</source>
        <translation>&amp;Cuaderno</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>Draw arrows of the force on a test electron over the potential and field maps
Field Arrows</source>
        <translation>Dibuja sobre los mapas de potencial y de campo flechas de la fuerza que actúa sobre un electrón de prueba
Flechas del campo</translation>
    </message>
    <message>
        <source>Field L&amp;ines</source>
        <translation>Lí&amp;neas de campo</translation>
    </message>
    <message>
        <source>Draw lines of force, along F from around each electron, over the potential and field maps
Field Lines</source>
        <translation>Dibuja líneas de fuerza, a lo largo de F desde el entorno de cada electrón, sobre los mapas de potencial y de campo
Líneas de campo</translation>
    </message>
    <message>
        <source>&amp;Readout</source>
        <translation>Lec&amp;tura</translation>
    </message>
    <message>
        <source>Show the probe&apos;s reading in large text beside the pointer or the keyboard&apos;s cross over the potential and field maps
Readout</source>
        <translation>Muestra en letra grande la lectura de la sonda junto al puntero o a la cruz del teclado sobre los mapas de potencial y de campo
Lectura</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Anneal</source>
        <translation>Recocer</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pulir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Restore Minimum</source>
        <translation>Restaurar mínimo</translation>
    </message>
    <message>
        <source>Generate New Charges</source>
        <translation>Generar cargas nuevas</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>%1 is the configuration file last opened or saved; the export would replace it. Choose another name.</source>
        <translation>%1 es el archivo de configuración abierto o guardado por última vez; la exportación lo sustituiría. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not export %1 to %2: %3</source>
        <translation>No se pudo exportar %1 a %2: %3</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Imágenes (*.png *.svg)</translation>
    </message>
    <message>
        <source>%1: the name must end in .png or .svg, which says the picture&apos;s format</source>
        <translation>%1: el nombre debe terminar en .png o .svg, que indica el formato de la imagen</translation>
    </message>
    <message>
        <source>Could not export the picture to %1: it could not be encoded</source>
        <translation>No se pudo exportar la imagen a %1: no se pudo codificar</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>los datos</translation>
    </message>
    <message>
        <source>Pixels per grid cell (1 to 8):</source>
        <translation>Píxeles por celda de la malla (de 1 a 8):</translation>
    </message>
</context>
<context>
    <name>FieldExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Escriba un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Could Not Create</source>
        <translation>No se pudo crear</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Everywhere</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Ventana siguiente</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Ventana anterior</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Unknown language &quot;%1&quot; for --lang: the languages known are %2.
</source>
        <translation>Idioma desconocido «%1» para --lang: los idiomas conocidos son %2.
</translation>
    </message>
    <message>
        <source>--lang needs a language code: %1.
</source>
        <translation>--lang necesita un código de idioma: %1.
</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>%1: the lesson cannot be read</source>
        <translation>%1: no se puede leer la lección</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Where charge goes on a conductor</source>
        <translation>Adónde va la carga en un conductor</translation>
    </message>
    <message>
        <source>The square is a conductor whose walls carry no charge of their own (walls 0). Thirteen electrons have been scattered inside it. Each one pushes every other one away, and nothing holds them in the middle.</source>
        <translation>El cuadrado es un conductor cuyas paredes no tienen carga propia (paredes a 0). Dentro se han esparcido trece electrones. Cada uno repele a todos los demás, y nada los retiene en el centro.</translation>
    </message>
    <message>
        <source>Anneal and see where they go. Charge that is free to move on a conductor ends up on its surface: the electrons crowd onto the walls, and the four corners fill first, because a corner is as far as an electron can get from the others.</source>
        <translation>Ejecute el recocido y observe adónde van. La carga que puede moverse libremente en un conductor acaba en su superficie: los electrones se agolpan en las paredes, y las cuatro esquinas se llenan primero, porque una esquina es lo más lejos que un electrón puede estar de los demás.</translation>
    </message>
    <message>
        <source>Then count. With 13 electrons the lowest arrangement known has twelve on the walls and one alone in the centre: once the walls are crowded, the middle is the place farthest from everyone. With 12 no electron stays inside; with 4 the corners take them all; with 5 the fifth sits in the centre again.</source>
        <translation>Después, cuente. Con 13 electrones, la disposición más baja conocida tiene doce en las paredes y uno solo en el centro: cuando las paredes ya están llenas, el centro es el lugar más alejado de todos. Con 12, ningún electrón queda dentro; con 4, las esquinas se los quedan todos; con 5, el quinto vuelve a situarse en el centro.</translation>
    </message>
    <message>
        <source>The positions shown are of the last trial, not of the lowest seen; Restore Minimum brings back the lowest, and Polish slides it into the nearest minimum. The status bar then says how far that is from the best known.</source>
        <translation>Las posiciones mostradas son las del último intento, no las más bajas vistas; Restaurar mínimo recupera la más baja, y Pulir la lleva deslizándose hasta el mínimo más cercano. La barra de estado indica entonces a qué distancia está del mejor conocido.</translation>
    </message>
    <message>
        <source>1. Press F5 (Simulation &gt; Anneal) and wait until the status bar says &quot;Annealing settled&quot;.</source>
        <translation>1. Pulse F5 (Simulación &gt; Recocer) y espere a que la barra de estado diga «El recocido se estabilizó».</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Restore Minimum, then Simulation &gt; Polish. Count the electrons on the walls and in the middle; the status bar should end with &quot;the best known&quot;.</source>
        <translation>2. Elija Simulación &gt; Restaurar mínimo y después Simulación &gt; Pulir. Cuente los electrones de las paredes y del centro; la barra de estado debería terminar con «el mejor conocido».</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set &quot;Number of electrons&quot; to 12, press OK, and repeat steps 1 and 2. Try 4 and 5 too. If a result stays &quot;above the best known&quot;, choose Simulation &gt; Generate New Charges and try again: lesson 3 is about why.</source>
        <translation>3. En Simulación &gt; Ajustes, ponga «Número de electrones» a 12, pulse Aceptar y repita los pasos 1 y 2. Pruebe también con 4 y 5. Si un resultado queda «por encima del mejor conocido», elija Simulación &gt; Generar cargas nuevas y vuelva a intentarlo: la lección 3 explica por qué.</translation>
    </message>
    <message>
        <source>Charged walls push inward</source>
        <translation>Las paredes cargadas empujan hacia dentro</translation>
    </message>
    <message>
        <source>The nine electrons sit where they would rest between uncharged walls: four in the corners and five along the sides. But now every wall carries a charge of 10, of the same sign as the electrons, and the walls push back.</source>
        <translation>Los nueve electrones están donde reposarían entre paredes sin carga: cuatro en las esquinas y cinco a lo largo de los lados. Pero ahora cada pared tiene una carga de 10, del mismo signo que los electrones, y las paredes los repelen.</translation>
    </message>
    <message>
        <source>Polish lets each electron slide downhill in energy. Watch them leave the walls at once and gather in the middle: the walls have turned the place the electrons liked best into the place they like least.</source>
        <translation>Pulir deja que cada electrón se deslice cuesta abajo en energía. Observe cómo abandonan enseguida las paredes y se reúnen en el centro: las paredes han convertido el lugar que más les gustaba a los electrones en el que menos les gusta.</translation>
    </message>
    <message>
        <source>Annealing from new charges finds the lowest arrangement known for nine electrons between walls of 10: a square of three rows of three, about fifty units in from each wall, one electron in the centre. With the walls back at 0 they crowd onto the walls again; the lowest known has all nine there, and a run may leave one in the centre, a little above it.</source>
        <translation>Un recocido a partir de cargas nuevas encuentra la disposición más baja conocida para nueve electrones entre paredes de 10: un cuadrado de tres filas de tres, a unas cincuenta unidades de cada pared, con un electrón en el centro. Con las paredes de nuevo a 0, vuelven a agolparse en las paredes; la más baja conocida los tiene allí a los nueve, y una ejecución puede dejar uno en el centro, un poco por encima.</translation>
    </message>
    <message>
        <source>1. Choose Simulation &gt; Polish and watch the electrons move inward. The status bar says how far the result is from the best known.</source>
        <translation>1. Elija Simulación &gt; Pulir y observe cómo los electrones se desplazan hacia dentro. La barra de estado indica a qué distancia está el resultado del mejor conocido.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Generate New Charges, press F5 (Anneal) and wait until it settles, then Simulation &gt; Restore Minimum and Simulation &gt; Polish: three rows of three.</source>
        <translation>2. Elija Simulación &gt; Generar cargas nuevas, pulse F5 (Recocer) y espere a que se estabilice; después, Simulación &gt; Restaurar mínimo y Simulación &gt; Pulir: tres filas de tres.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set all four &quot;Wall Charges&quot; to 0 and press OK; anneal, restore and polish again, and compare where the electrons end.</source>
        <translation>3. En Simulación &gt; Ajustes, ponga las cuatro «Cargas de las paredes» a 0 y pulse Aceptar; vuelva a recocer, restaurar y pulir, y compare dónde acaban los electrones.</translation>
    </message>
    <message>
        <source>Annealing finds a low state, not always the lowest</source>
        <translation>El recocido encuentra un estado bajo, no siempre el más bajo</translation>
    </message>
    <message>
        <source>Simulated annealing shakes the electrons at a temperature and lowers it step by step, as a metal is cooled slowly so that its atoms find an orderly state. Cooled too fast, the electrons freeze into whatever state they happen to be in.</source>
        <translation>El recocido simulado agita los electrones a una temperatura y la va bajando paso a paso, igual que un metal se enfría despacio para que sus átomos encuentren un estado ordenado. Si se enfrían demasiado deprisa, los electrones se congelan en el estado en que se encuentren.</translation>
    </message>
    <message>
        <source>This lesson starts with a fast cooling factor of 0.5: each step the temperature falls to half. Twelve electrons between uncharged walls have their lowest known state with all twelve on the walls, three on each side between the corners. A fast anneal usually misses it.</source>
        <translation>Esta lección empieza con un factor de enfriamiento rápido de 0,5: en cada paso la temperatura baja a la mitad. Doce electrones entre paredes sin carga tienen su estado más bajo conocido con los doce en las paredes, tres en cada lado entre las esquinas. Un recocido rápido no suele encontrarlo.</translation>
    </message>
    <message>
        <source>Polish cannot repair that: it only slides downhill to the nearest minimum. From a fast anneal it often stops in a neighbouring minimum, 0.522 above the best known, with one electron stuck just off a wall. Slow cooling (0.95) gives the electrons time to find the lowest.</source>
        <translation>Pulir no puede arreglarlo: solo se desliza cuesta abajo hasta el mínimo más cercano. Tras un recocido rápido, a menudo se detiene en un mínimo vecino, 0,522 por encima del mejor conocido, con un electrón atascado justo al lado de una pared. Un enfriamiento lento (0,95) da a los electrones tiempo para encontrar el más bajo.</translation>
    </message>
    <message>
        <source>1. Press F5 (Anneal) and wait until it settles. Point at Simulation &gt; Restore Minimum: its prompt in the status bar says how far the kept minimum is from the best known. Choose it.</source>
        <translation>1. Pulse F5 (Recocer) y espere a que se estabilice. Señale Simulación &gt; Restaurar mínimo: su indicación en la barra de estado dice a qué distancia está el mínimo guardado del mejor conocido. Elíjalo.</translation>
    </message>
    <message>
        <source>2. Choose Simulation &gt; Polish. The status bar says how far the polished energy is above the best known.</source>
        <translation>2. Elija Simulación &gt; Pulir. La barra de estado indica cuánto está la energía pulida por encima del mejor conocido.</translation>
    </message>
    <message>
        <source>3. In Simulation &gt; Settings set &quot;Cooling factor&quot; to 0.95 and press OK. Anneal, restore and polish again, and compare; open Notebook &gt; Show Notebook to see both runs side by side.</source>
        <translation>3. En Simulación &gt; Ajustes, ponga «Factor de enfriamiento» a 0,95 y pulse Aceptar. Vuelva a recocer, restaurar y pulir, y compare; abra Cuaderno &gt; Mostrar cuaderno para ver las dos ejecuciones una al lado de la otra.</translation>
    </message>
    <message>
        <source>Converged is not correct</source>
        <translation>Convergido no significa correcto</translation>
    </message>
    <message>
        <source>Relaxation computes the potential by sweeping the grid again and again, each cell taking the mean of its four neighbours. It stops when a sweep changes the cells by less than the tolerance on average: &quot;converged&quot;. That only says the sweeps have slowed down, not that the answer is right.</source>
        <translation>La relajación calcula el potencial barriendo la malla una y otra vez, y cada celda toma la media de sus cuatro vecinas. Se detiene cuando un barrido cambia las celdas, en promedio, menos que la tolerancia: «convergió». Eso solo dice que los barridos se han frenado, no que la respuesta sea correcta.</translation>
    </message>
    <message>
        <source>The program can also solve the same grid exactly, and the plot shows the true error of every step beside the mean change. Here, at the default tolerance of 0.0005, the relaxation stops while the largest error is still near 0.5: a thousand times the tolerance.</source>
        <translation>El programa también puede resolver exactamente la misma malla, y la gráfica muestra el error verdadero de cada paso junto al cambio medio. Aquí, con la tolerancia predeterminada de 0,0005, la relajación se detiene cuando el error máximo aún ronda 0,5: mil veces la tolerancia.</translation>
    </message>
    <message>
        <source>The other methods are no cure: Normal and Directional take other numbers of steps, but each stops with a largest error hundreds of times the tolerance. Only a smaller tolerance brings the error down, at the price of many more steps.</source>
        <translation>Los otros métodos no lo remedian: Normal y Direccional necesitan otro número de pasos, pero todos se detienen con un error máximo cientos de veces mayor que la tolerancia. Solo una tolerancia menor reduce el error, a costa de muchos más pasos.</translation>
    </message>
    <message>
        <source>1. Watch the potential relax and the two curves fall on the plot. When it ends, read the status bar: the mean change against the tolerance, and the largest error against the exact solution.</source>
        <translation>1. Observe cómo se relaja el potencial y cómo bajan las dos curvas en la gráfica. Cuando termine, lea la barra de estado: el cambio medio frente a la tolerancia, y el error máximo respecto de la solución exacta.</translation>
    </message>
    <message>
        <source>2. In Simulation &gt; Settings choose the Method Normal, press OK (new charges are drawn), then F7 (Calculate Potential). Do the same with Directional.</source>
        <translation>2. En Simulación &gt; Ajustes, elija el método Normal, pulse Aceptar (se generan cargas nuevas) y después F7 (Calcular potencial). Haga lo mismo con Direccional.</translation>
    </message>
    <message>
        <source>3. Set the Tolerance to 0.00005, press OK and then F7: the largest error falls several times over, and the relaxation takes several times as many steps.</source>
        <translation>3. Ponga la Tolerancia a 0,00005, pulse Aceptar y después F7: el error máximo se hace varias veces menor, y la relajación necesita varias veces más pasos.</translation>
    </message>
    <message>
        <source>What the field map shows</source>
        <translation>Qué muestra el mapa de campo</translation>
    </message>
    <message>
        <source>The field map shows how steeply the potential changes from place to place: the field is minus the slope of the potential, and the map is bright where the slope is steep. It is computed from the potential, so the potential must have converged first.</source>
        <translation>El mapa de campo muestra con qué rapidez cambia el potencial de un lugar a otro: el campo es menos la pendiente del potencial, y el mapa es brillante donde la pendiente es pronunciada. Se calcula a partir del potencial, así que el potencial debe haber convergido antes.</translation>
    </message>
    <message>
        <source>The potential is pinned at the electrons and at the walls and changes fastest between them, so the field is strongest right beside the electrons, above all on the outer side of the four corner electrons, facing the corners of the square.</source>
        <translation>El potencial está fijado en los electrones y en las paredes y cambia más deprisa entre ellos, así que el campo es más intenso justo al lado de los electrones, sobre todo en el lado exterior de los cuatro electrones de las esquinas, frente a las esquinas del cuadrado.</translation>
    </message>
    <message>
        <source>The corners of the walls themselves are the calmest places of all: where two walls at the same potential meet, the potential hardly changes, and the field there is close to zero. So is the gap between neighbouring electrons.</source>
        <translation>Las propias esquinas de las paredes son los lugares más tranquilos de todos: donde se encuentran dos paredes al mismo potencial, el potencial apenas cambia, y allí el campo es casi nulo. Lo mismo ocurre en el hueco entre electrones vecinos.</translation>
    </message>
    <message>
        <source>1. Wait until the potential has converged, then press F8 (Simulation &gt; Calculate Field).</source>
        <translation>1. Espere a que el potencial haya convergido y pulse F8 (Simulación &gt; Calcular campo).</translation>
    </message>
    <message>
        <source>2. Turn on View &gt; Field Arrows and View &gt; Legend: the arrows point downhill on the map, away from the electrons: the way a test electron placed there would be pushed.</source>
        <translation>2. Active Ver &gt; Flechas del campo y Ver &gt; Leyenda: las flechas apuntan cuesta abajo en el mapa, alejándose de los electrones, hacia donde sería empujado un electrón de prueba colocado allí.</translation>
    </message>
    <message>
        <source>3. Point at the map near an electron, in the middle between two electrons and in a corner of the walls; the status bar reads the potential and the field under the pointer.</source>
        <translation>3. Señale el mapa cerca de un electrón, en el punto medio entre dos electrones y en una esquina de las paredes; la barra de estado da el potencial y el campo bajo el puntero.</translation>
    </message>
    <message>
        <source>Move one electron</source>
        <translation>Mover un electrón</translation>
    </message>
    <message>
        <source>Five electrons between uncharged walls rest at their lowest known arrangement: one in each corner and one in the centre. Any move of any electron now costs energy.</source>
        <translation>Cinco electrones entre paredes sin carga reposan en su disposición más baja conocida: uno en cada esquina y uno en el centro. Ahora, cualquier movimiento de cualquier electrón cuesta energía.</translation>
    </message>
    <message>
        <source>Drag the centre electron with the mouse. While you drag, the status bar shows the electron, its position, the energy and how much it has changed since you pressed, and the potential map is solved exactly at every move and marked &quot;exact&quot;. The bright peak of the map, where a test electron would have the most energy, follows the electron.</source>
        <translation>Arrastre con el ratón el electrón del centro. Mientras arrastra, la barra de estado muestra el electrón, su posición, la energía y cuánto ha cambiado desde que pulsó, y el mapa de potencial se resuelve exactamente en cada movimiento y se marca como «exacto». El pico brillante del mapa, donde un electrón de prueba tendría más energía, sigue al electrón.</translation>
    </message>
    <message>
        <source>Moving it toward a corner electron raises the energy all the way: the two repel more strongly the closer they come. Let go, and Polish slides it back to the centre, the nearest minimum; Undo puts it back as well.</source>
        <translation>Acercarlo a un electrón de una esquina hace subir la energía en todo el recorrido: los dos se repelen con más fuerza cuanto más se acercan. Suéltelo, y Pulir lo devuelve deslizándose al centro, el mínimo más cercano; Deshacer también lo devuelve a su sitio.</translation>
    </message>
    <message>
        <source>1. When the potential has converged, press on the centre electron of &quot;Electron Charges&quot; and drag it slowly toward a corner; watch the energy in the status bar and the potential map.</source>
        <translation>1. Cuando el potencial haya convergido, pulse sobre el electrón del centro de «Cargas de electrones» y arrástrelo despacio hacia una esquina; observe la energía en la barra de estado y el mapa de potencial.</translation>
    </message>
    <message>
        <source>2. Let go, then choose Simulation &gt; Polish: the electron returns to the centre, and the status bar says &quot;the best known&quot;.</source>
        <translation>2. Suéltelo y elija Simulación &gt; Pulir: el electrón vuelve al centro, y la barra de estado dice «el mejor conocido».</translation>
    </message>
    <message>
        <source>3. Drag it again, then press Ctrl+Z (Edit &gt; Undo) to put it back where it was.</source>
        <translation>3. Vuelva a arrastrarlo y pulse Ctrl+Z (Edición &gt; Deshacer) para devolverlo a donde estaba.</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>1 electron</source>
        <translation>1 electrón</translation>
    </message>
    <message>
        <source>The electrons as white dots in the square, 202 units across; %1.</source>
        <translation>Los electrones como puntos blancos en el cuadrado, de 202 unidades de lado; %1.</translation>
    </message>
    <message>
        <source>Potential energy U of a test electron, from %1 to %2; %3</source>
        <translation>Energía potencial U de un electrón de prueba, de %1 a %2; %3</translation>
    </message>
    <message>
        <source>Force on a test electron, |F|: not computed yet; %1</source>
        <translation>Fuerza sobre un electrón de prueba, |F|: aún sin calcular; %1</translation>
    </message>
    <message>
        <source>Force on a test electron, |F|, from 0 to %1 per unit; %2</source>
        <translation>Fuerza sobre un electrón de prueba, |F|, de 0 a %1 por unidad; %2</translation>
    </message>
    <message>
        <source>computed for an earlier arrangement of the charges</source>
        <translation>calculado para una disposición anterior de las cargas</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>actualizado</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%L1 electrons</source>
        <translation>%L1 electrones</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>|F| per unit</source>
        <translation>|F| por unidad</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>unpainted</source>
        <translation>sin pintar</translation>
    </message>
    <message>
        <source>clipped</source>
        <translation>recortado</translation>
    </message>
    <message>
        <source>wraps</source>
        <translation>cíclico</translation>
    </message>
    <message>
        <source>%L1 per unit</source>
        <translation>%L1 por unidad</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>más intenso</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>U − exact</source>
        <translation>U − exacta</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>No exact solution to compare with: the charges moved while or since this potential was computed. Calculate Potential with the charges at rest.</source>
        <translation>No hay solución exacta con la que comparar: las cargas se movieron durante o después del cálculo de este potencial. Ejecute Calcular potencial con las cargas en reposo.</translation>
    </message>
    <message>
        <source>F = −∇U points away from the electrons</source>
        <translation>F = −∇U apunta alejándose de los electrones</translation>
    </message>
    <message>
        <source>Electron Charges</source>
        <translation>Cargas de electrones</translation>
    </message>
    <message>
        <source>Potential Energy</source>
        <translation>Energía potencial</translation>
    </message>
    <message>
        <source>Potential Energy: Error</source>
        <translation>Energía potencial: error</translation>
    </message>
    <message>
        <source>Potential Energy: Residual</source>
        <translation>Energía potencial: residuo</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo de energía</translation>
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
        <translation>hora</translation>
    </message>
    <message>
        <source>electrons</source>
        <translation>electrones</translation>
    </message>
    <message>
        <source>walls (top bottom left right)</source>
        <translation>paredes (superior inferior izquierda derecha)</translation>
    </message>
    <message>
        <source>run</source>
        <translation>ejecución</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>final energy</source>
        <translation>energía final</translation>
    </message>
    <message>
        <source>best energy</source>
        <translation>mejor energía</translation>
    </message>
    <message>
        <source>mean change</source>
        <translation>cambio medio</translation>
    </message>
    <message>
        <source>largest error</source>
        <translation>error máximo</translation>
    </message>
    <message>
        <source>best known</source>
        <translation>mejor conocida</translation>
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
        <translation>SOR rojo-negro</translation>
    </message>
    <message>
        <source>Omega curve done: %1</source>
        <translation>Curva omega terminada: %1</translation>
    </message>
    <message>
        <source>Omega curve: %L1 ω = %L2, step %L3</source>
        <translation>Curva omega: %L1 ω = %L2, paso %L3</translation>
    </message>
    <message>
        <source>Omega curve stopped after %L1 of %L2 factors</source>
        <translation>Curva omega detenida tras %L1 de %L2 factores</translation>
    </message>
</context>
<context>
    <name>Polish</name>
    <message>
        <source>Polish refused: %1</source>
        <translation>Pulido rechazado: %1</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>: no exact solution to compare with</source>
        <translation>: no hay solución exacta con la que comparar</translation>
    </message>
    <message>
        <source>: error %1</source>
        <translation>: error %1</translation>
    </message>
    <message>
        <source>: residual %1</source>
        <translation>: residuo %1</translation>
    </message>
    <message>
        <source>x %L1, y %L2</source>
        <translation>x %L1; y %L2</translation>
    </message>
    <message>
        <source>U %L1</source>
        <translation>U %L1</translation>
    </message>
    <message>
        <source>|F| %L1 per unit at %L2°</source>
        <translation>|F| %L1 por unidad a %L2°</translation>
    </message>
    <message>
        <source>pin %1: U %L2</source>
        <translation>marca %1: U %L2</translation>
    </message>
    <message>
        <source>pin %1: U %L2, ΔU %L3 over %L4 from pin 1</source>
        <translation>marca %1: U %L2; ΔU %L3 en %L4 desde la marca 1</translation>
    </message>
    <message>
        <source>pin 1 to 2: ΔU %L1 over %L2</source>
        <translation>marca 1 a 2: ΔU %L1 en %L2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>: electron %1 at (%L2, %L3)</source>
        <translation>: electrón %1 en (%L2; %L3)</translation>
    </message>
    <message>
        <source>, nearest neighbour %L1 away</source>
        <translation>, vecino más próximo a %L1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>Annealing: step %L1, energy %L2, temperature %L3</source>
        <translation>Recocido: paso %L1, energía %L2, temperatura %L3</translation>
    </message>
    <message>
        <source>Relaxing: step %L1, mean change %L2 (tolerance %L3)</source>
        <translation>Relajando: paso %L1, cambio medio %L2 (tolerancia %L3)</translation>
    </message>
    <message>
        <source>Polishing: iteration %L1 of %L2, energy %L3</source>
        <translation>Puliendo: iteración %L1 de %L2, energía %L3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Survey: %L1 of %L2 runs</source>
        <translation>Estudio: %L1 de %L2 ejecuciones</translation>
    </message>
    <message>
        <source>%L1 runs: lowest %L2 (run %L3), quartiles %L4, %L5, %L6, highest %L7; %L8% within a relative 1e-5 of the lowest</source>
        <translation>%L1 ejecuciones: mínima %L2 (ejecución %L3); cuartiles %L4; %L5; %L6; máxima %L7; el %L8% con diferencia relativa de hasta 1e-5 respecto de la mínima</translation>
    </message>
    <message>
        <source>Cooling %L1: %L2
Cooling %L3: %L4</source>
        <translation>Enfriamiento %L1: %L2
Enfriamiento %L3: %L4</translation>
    </message>
    <message>
        <source>; best known %L1</source>
        <translation>; mejor conocida %L1</translation>
    </message>
    <message>
        <source>Survey of %L1 runs: lowest %L2, %L3% of runs within a relative 1e-5 of it</source>
        <translation>Estudio de %L1 ejecuciones: mínima %L2; el %L3% de las ejecuciones con diferencia relativa de hasta 1e-5 respecto de ella</translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>%1 ≤ %L2, at most %L3 sweeps</source>
        <translation>%1 ≤ %L2, como máximo %L3 barridos</translation>
    </message>
    <message>
        <source>Race: %L1 sweeps, %L2 methods running</source>
        <translation>Carrera: %L1 barridos, %L2 métodos en marcha</translation>
    </message>
    <message>
        <source>Race ended: %L1 of %L2 methods met the stop rule</source>
        <translation>Carrera terminada: %L1 de %L2 métodos cumplieron el criterio de parada</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>the best known</source>
        <translation>el mejor conocido</translation>
    </message>
    <message>
        <source>%1 above the best known</source>
        <translation>%1 por encima del mejor conocido</translation>
    </message>
    <message>
        <source>%1 below the best known</source>
        <translation>%1 por debajo del mejor conocido</translation>
    </message>
    <message>
        <source>Converged after %L1 steps: largest error %2 ≤ %3</source>
        <translation>Convergió tras %L1 pasos: error máximo %2 ≤ %3</translation>
    </message>
    <message>
        <source>Converged after %L1 steps: largest residual %2 ≤ %3</source>
        <translation>Convergió tras %L1 pasos: residuo máximo %2 ≤ %3</translation>
    </message>
    <message>
        <source>%L1 steps + %L2 finish-up sweeps</source>
        <translation>%L1 pasos + %L2 barridos finales</translation>
    </message>
    <message>
        <source>%L1 steps</source>
        <translation>%L1 pasos</translation>
    </message>
    <message>
        <source>Converged after %L1: mean change %L2 ≤ %L3</source>
        <translation>Convergió tras %L1: cambio medio %L2 ≤ %L3</translation>
    </message>
    <message>
        <source>; largest error %L1 against the exact solution</source>
        <translation>; error máximo %L1 respecto de la solución exacta</translation>
    </message>
    <message>
        <source>Annealing settled after %L1 steps: energy %L2, best %L3</source>
        <translation>El recocido se estabilizó tras %L1 pasos: energía %L2; mejor %L3</translation>
    </message>
    <message>
        <source>Polished in %L1 iterations: energy %L2 → %L3</source>
        <translation>Pulido en %L1 iteraciones: energía %L2 → %L3</translation>
    </message>
    <message>
        <source>Polish stopped after %L1 of %L2 iterations: energy %L3 → %L4</source>
        <translation>Pulido detenido tras %L1 de %L2 iteraciones: energía %L3 → %L4</translation>
    </message>
    <message>
        <source>Make the kept minimum current: it is %L1</source>
        <translation>Convierte en actual el mínimo guardado: es %L1</translation>
    </message>
</context>
<context>
    <name>RunRecords</name>
    <message>
        <source>anneal, cooling %1%2, %3 trials</source>
        <translation>recocido, enfriamiento %1%2, %3 intentos</translation>
    </message>
    <message>
        <source> (not automatic)</source>
        <translation> (no automático)</translation>
    </message>
    <message>
        <source>omega curve, SOR and red-black SOR, tolerance %1</source>
        <translation>curva omega, SOR y SOR rojo-negro, tolerancia %1</translation>
    </message>
    <message>
        <source>polish</source>
        <translation>pulido</translation>
    </message>
    <message>
        <source>race, %1, %2 sweeps, tolerance %3</source>
        <translation>carrera, %1, %2 barridos, tolerancia %3</translation>
    </message>
    <message>
        <source>relax, %1, tolerance %2</source>
        <translation>relajación, %1, tolerancia %2</translation>
    </message>
    <message>
        <source>, stop %1</source>
        <translation>, parada %1</translation>
    </message>
    <message>
        <source>survey, %1 runs, cooling %2</source>
        <translation>estudio, %1 ejecuciones, enfriamiento %2</translation>
    </message>
    <message>
        <source> against %1 runs at %2</source>
        <translation> frente a %1 ejecuciones con %2</translation>
    </message>
</context>
<context>
    <name>StartupOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: en, de, fr or es (by default the system&apos;s language).</source>
        <translation>Usa el idioma IDIOMA: en, de, fr o es (por defecto, el del sistema).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Electrons in a conducting square: simulated annealing, then the potential and the field as colour maps.</source>
        <translation>Electrones en un cuadrado conductor: recocido simulado y, después, el potencial y el campo como mapas de colores.</translation>
    </message>
    <message>
        <source>A saved configuration (.isc) to open.</source>
        <translation>Un archivo de configuración guardado (.isc) para abrir.</translation>
    </message>
    <message>
        <source>
Qt&apos;s options such as -platform, -style and -reverse are also understood.
See ionoscape(1) for the settings file and the keys.
</source>
        <translation>
También se admiten las opciones de Qt, como -platform, -style y -reverse.
Consulte ionoscape(1) sobre el archivo de ajustes y las teclas.
</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>[FILE.isc]</source>
        <translation>[ARCHIVO.isc]</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
</context>
<context>
    <name>ViewKeys</name>
    <message>
        <source>Remove every pin</source>
        <translation>Quita todas las marcas</translation>
    </message>
    <message>
        <source>Cancel the drag; when none, remove every pin</source>
        <translation>Cancela el arrastre; si no lo hay, quita todas las marcas</translation>
    </message>
    <message>
        <source>Select the next electron</source>
        <translation>Selecciona el electrón siguiente</translation>
    </message>
    <message>
        <source>Select the previous electron</source>
        <translation>Selecciona el electrón anterior</translation>
    </message>
    <message>
        <source>Move the selected electron left by one unit</source>
        <translation>Mueve el electrón seleccionado una unidad a la izquierda</translation>
    </message>
    <message>
        <source>Move the selected electron right by one unit</source>
        <translation>Mueve el electrón seleccionado una unidad a la derecha</translation>
    </message>
    <message>
        <source>Move the selected electron up by one unit</source>
        <translation>Mueve el electrón seleccionado una unidad hacia arriba</translation>
    </message>
    <message>
        <source>Move the selected electron down by one unit</source>
        <translation>Mueve el electrón seleccionado una unidad hacia abajo</translation>
    </message>
    <message>
        <source>Move the selected electron left by ten units</source>
        <translation>Mueve el electrón seleccionado diez unidades a la izquierda</translation>
    </message>
    <message>
        <source>Move the selected electron right by ten units</source>
        <translation>Mueve el electrón seleccionado diez unidades a la derecha</translation>
    </message>
    <message>
        <source>Move the selected electron up by ten units</source>
        <translation>Mueve el electrón seleccionado diez unidades hacia arriba</translation>
    </message>
    <message>
        <source>Move the selected electron down by ten units</source>
        <translation>Mueve el electrón seleccionado diez unidades hacia abajo</translation>
    </message>
    <message>
        <source>Move the selected electron to the centre</source>
        <translation>Mueve el electrón seleccionado al centro</translation>
    </message>
    <message>
        <source>Add an electron at the centre</source>
        <translation>Añade un electrón en el centro</translation>
    </message>
    <message>
        <source>Remove the selected electron</source>
        <translation>Quita el electrón seleccionado</translation>
    </message>
    <message>
        <source>Move the probe cross left by one cell</source>
        <translation>Mueve la cruz de la sonda una celda a la izquierda</translation>
    </message>
    <message>
        <source>Move the probe cross right by one cell</source>
        <translation>Mueve la cruz de la sonda una celda a la derecha</translation>
    </message>
    <message>
        <source>Move the probe cross up by one cell</source>
        <translation>Mueve la cruz de la sonda una celda hacia arriba</translation>
    </message>
    <message>
        <source>Move the probe cross down by one cell</source>
        <translation>Mueve la cruz de la sonda una celda hacia abajo</translation>
    </message>
    <message>
        <source>Move the probe cross left by ten cells</source>
        <translation>Mueve la cruz de la sonda diez celdas a la izquierda</translation>
    </message>
    <message>
        <source>Move the probe cross right by ten cells</source>
        <translation>Mueve la cruz de la sonda diez celdas a la derecha</translation>
    </message>
    <message>
        <source>Move the probe cross up by ten cells</source>
        <translation>Mueve la cruz de la sonda diez celdas hacia arriba</translation>
    </message>
    <message>
        <source>Move the probe cross down by ten cells</source>
        <translation>Mueve la cruz de la sonda diez celdas hacia abajo</translation>
    </message>
    <message>
        <source>Move the probe cross to the centre</source>
        <translation>Mueve la cruz de la sonda al centro</translation>
    </message>
    <message>
        <source>Drop a pin at the probe cross</source>
        <translation>Pone una marca en la cruz de la sonda</translation>
    </message>
    <message>
        <source>Remove the pin nearest the probe cross</source>
        <translation>Quita la marca más cercana a la cruz de la sonda</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>&amp;Gray Scale</source>
        <translation>Escala de &amp;grises</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Gray Scale &amp;Inverse</source>
        <translation>Escala de grises &amp;inversa</translation>
    </message>
    <message>
        <source>Gray Scale Inverse</source>
        <translation>Escala de grises inversa</translation>
    </message>
    <message>
        <source>&amp;Radioactive</source>
        <translation>&amp;Radiactiva</translation>
    </message>
    <message>
        <source>Radioactive</source>
        <translation>Radiactiva</translation>
    </message>
    <message>
        <source>&amp;Spectrum</source>
        <translation>&amp;Espectro</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Tierra</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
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
        <translation>Directo+SOR</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Directional</source>
        <translation>Direccional</translation>
    </message>
    <message>
        <source>Red-black SOR</source>
        <translation>SOR rojo-negro</translation>
    </message>
    <message>
        <source>Conjugate gradient</source>
        <translation>Gradiente conjugado</translation>
    </message>
    <message>
        <source>Multigrid-preconditioned CG</source>
        <translation>CG precondicionado con multimalla</translation>
    </message>
    <message>
        <source>Multigrid V(2,2)</source>
        <translation>Multimalla V(2,2)</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>estabilizado</translation>
    </message>
    <message>
        <source>converged</source>
        <translation>convergido</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>residual</source>
        <translation>residuo</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Electron Charges</source>
        <translation>Cargas de electrones</translation>
    </message>
    <message>
        <source>Potential Energy</source>
        <translation>Energía potencial</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo de energía</translation>
    </message>
</context>
</TS>
