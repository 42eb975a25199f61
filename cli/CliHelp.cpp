// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

namespace {

constexpr const char* kOverview = R"(Usage: ionoscape-cli COMMAND [OPTIONS]

Electrons in a conducting square: arrangements, energies, potential and field
maps, from the command line. Results are printed one "key value" pair a line.

Commands:
  generate   place N electrons at random and save them to a .isc file
  energy     print the energy of the electrons in a .isc file
  anneal     move electrons toward their lowest energy by simulated annealing
  relax      compute the potential of a configuration, and from it the field
  exact      write the exact potential of a configuration, solved directly
  polish     slide electrons down to the nearest minimum of their energy

  ionoscape-cli COMMAND --help   the options of a command, with their defaults
  ionoscape-cli --version        the version

A FILE may carry settings after its positions: the line "# settings", then
one "key value" pair a line (walls T B L R, cooling, trials, ratio,
auto-cooling 0|1, animate 0|1, method, tolerance, finishup, omega, stop,
title, text, seed, open; see the manual page). A command that reads FILE puts
them in force, the File New values otherwise; an option given wins over the
file. With --with-settings, -o writes the settings of the run after the
positions; without it, the positions alone.

A FILE of - is read from standard input; an output named - goes to standard
output, before the results. Output files replace their targets only once all
of them have been written; if one fails, none changes.

Exit status: 0 on success, 1 when a file cannot be read or written, 2 for a
mistake on the command line (two outputs naming one file among them).
)";

constexpr const char* kGenerate = R"(Usage: ionoscape-cli generate --electrons N [--seed S] -o OUT.isc

Places N electrons at random inside the square and saves their positions.

  --electrons N   number of electrons, 1 to 128 (required)
  --seed S        seed of the random generator, 0 to 4294967295; the same
                  seed gives the same positions (default: the clock)
  -o OUT.isc      the file to write (required)
  --with-settings write the settings (File New's) after the positions
)";

constexpr const char* kEnergy = R"(Usage: ionoscape-cli energy FILE [--walls T,B,L,R]

Prints "energy <value>" for the electrons saved in FILE, and after it
"best-known <value>", the lowest energy known for as many electrons between
these walls, where there is one (2 to 30 electrons, all walls 0 or all 10).

  --walls T,B,L,R   charges of the top, bottom, left and right walls,
                    each 0 to 10000 (default: 10,10,10,10)
)";

constexpr const char* kAnneal = R"(Usage: ionoscape-cli anneal (FILE | --electrons N) [OPTIONS]

Runs annealing steps from the electrons in FILE, or from N electrons placed
at random, until they settle or --max-steps steps have run. Prints
"steps <n>", "energy <current>", "best <lowest seen>" and "settled yes|no".

  --electrons N       start from N random electrons, 1 to 128, instead of FILE
  --seed S            seed of the random generator, 0 to 4294967295
                      (default: the clock)
  --walls T,B,L,R     wall charges, each 0 to 10000 (default: 10,10,10,10)
  --cooling F         cooling factor, 0 to 1 (default: 0.85)
  --trials N          trials per temperature, 0 to 1000 (default: 50)
  --ratio N           temperature to step ratio, 0 to 1000 (default: 10)
  --no-auto-cooling   keep the temperature and step length fixed
                      (default: automatic cooling on)
  --max-steps K       at most K annealing steps, K >= 1 (default: 10000)
  -o OUT.isc          save the final positions
  --best              with -o: save the lowest-energy arrangement seen instead
  --with-settings     with -o: write the settings of the run after the
                      positions
A seed that FILE carries seeds the run unless --seed is given.
)";

constexpr const char* kRelax = R"(Usage: ionoscape-cli relax FILE [OPTIONS]

Computes the potential of the electrons in FILE by relaxation, from freshly
built grids, until it converges or --max-steps steps have run, then the field
magnitude. Prints "steps <n>", "mean <last mean change>" and
"converged yes|no"; with --exact also "max-error <e>" and "mean-error <e>".

  --walls T,B,L,R        wall charges, each 0 to 10000 (default: 10,10,10,10)
  --method M             0 Direct+SOR, 1 Normal, 2 Directional (default: 0)
  --tolerance X          mean change at which the potential has converged,
                         1e-9 to 1 (default: 0.0005)
  --finishup N           finish-up iterations, 0 to 100 (default: 50)
  --max-steps K          at most K relaxation steps, K >= 1 (default: 1000000)
  --potential-csv OUT    the 202 x 202 potential: 202 lines, line y holds the
                         values for x = 0 to 201, comma-separated
  --field-csv OUT        the normalised field magnitude, laid out the same way
  --potential-png OUT    the potential map as the program shows it
  --palette P            palette of that map: 0 Gray Scale, 1 Gray Scale
                         Inverse, 2 Radioactive, 3 Spectrum, 4 Earth,
                         5 Viridis, 6 Cividis (default: 0)
  --contours SPACING     equipotential lines on that map every SPACING, one
                         of 0.05, 0.1, 0.2, 0.25, labelled with their values
  --field-png OUT        the field map, in gray
  --arrows               arrows of the field E = -grad V on that map; E
                         points downhill, away from the electrons
  --scale K              K x K pixels a grid cell on both maps, 1 to 8
                         (default: 1)
  --legend               a colour bar with values beside both maps
  --caption              a line under both maps: electrons, walls, method,
                         steps and mean change
  --exact                measure the published potential against the exact
                         solution of the same grid: the largest and the mean
                         absolute difference over the 99 x 99 interior cells
  --convergence-csv OUT  one line per step, no header: the step (from 1), the
                         mean change the stopping test compares with the
                         tolerance, and with --exact the largest and the mean
                         error of that step's potential
)";

constexpr const char* kExact = R"(Usage: ionoscape-cli exact FILE [OPTIONS]

Solves the grid problem that relaxation approaches, directly and without
relaxing: the potential of the electrons in FILE on the 101 x 101 grid, every
free cell the mean of its four neighbours, the electron blocks held at 1.0
and the walls at their charges. Writes it as the 202 x 202 fine grid that a
relaxation publishes. At least one of the two outputs is required.

  --walls T,B,L,R        wall charges, each 0 to 10000 (default: 10,10,10,10)
  --potential-csv OUT    the 202 x 202 potential: 202 lines, line y holds the
                         values for x = 0 to 201, comma-separated
  --potential-png OUT    the potential map as the program shows it
  --palette P            palette of that map: 0 Gray Scale, 1 Gray Scale
                         Inverse, 2 Radioactive, 3 Spectrum, 4 Earth,
                         5 Viridis, 6 Cividis (default: 0)
)";

constexpr const char* kPolish = R"(Usage: ionoscape-cli polish FILE [--walls T,B,L,R] [-o OUT.isc]

Slides the electrons in FILE from where they are down to the nearest minimum
of their energy (L-BFGS, every coordinate kept within 1 to 201). The energy
never rises. Prints "energy-before <e>", "energy-after <e>" and
"iterations <n>", the optimiser's steps that lowered the energy.

  --walls T,B,L,R   wall charges, each 0 to 10000 (default: 10,10,10,10)
  -o OUT.isc        save the polished positions (may be FILE itself)
  --with-settings   with -o: write the settings of the run after the positions
)";

}  // namespace

std::string HelpText(CliCommand topic) {
    switch (topic) {
    case CliCommand::Generate: return kGenerate;
    case CliCommand::Energy: return kEnergy;
    case CliCommand::Anneal: return kAnneal;
    case CliCommand::Relax: return kRelax;
    case CliCommand::Exact: return kExact;
    case CliCommand::Polish: return kPolish;
    default: return kOverview;
    }
}

std::string VersionText() { return std::string("ionoscape-cli ") + IONOSCAPE_VERSION + "\n"; }
