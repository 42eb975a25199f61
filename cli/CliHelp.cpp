// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "core/settings/Palettes.h"
#include "core/settings/RelaxMethod.h"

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
)";

constexpr const char* kEnergy = R"(Usage: ionoscape-cli energy FILE [--walls T,B,L,R]

Prints "energy <value>" for the electrons saved in FILE.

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
)";

constexpr const char* kRelax = R"(Usage: ionoscape-cli relax FILE [OPTIONS]

Computes the potential of the electrons in FILE by relaxation, from freshly
built grids, until it converges or --max-steps steps have run, then the field
magnitude. Prints "steps <n>", "mean <last mean change>" and
"converged yes|no"; with --exact also "max-error <e>" and "mean-error <e>".

  --walls T,B,L,R        wall charges, each 0 to 10000 (default: 10,10,10,10)
@methods@
  --tolerance X          mean change at which the potential has converged,
                         1e-9 to 1 (default: 0.0005)
  --finishup N           finish-up iterations, 0 to 100 (default: 50)
  --max-steps K          at most K relaxation steps, K >= 1 (default: 1000000)
  --potential-csv OUT    the 202 x 202 potential: 202 lines, line y holds the
                         values for x = 0 to 201, comma-separated
  --field-csv OUT        the normalised field magnitude, laid out the same way
  --potential-png OUT    the potential map as the program shows it
@palettes@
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
@palettes@
)";

constexpr const char* kPolish = R"(Usage: ionoscape-cli polish FILE [--walls T,B,L,R] [-o OUT.isc]

Slides the electrons in FILE from where they are down to the nearest minimum
of their energy (L-BFGS, every coordinate kept within 1 to 201). The energy
never rises. Prints "energy-before <e>", "energy-after <e>" and
"iterations <n>", the optimiser's steps that lowered the energy.

  --walls T,B,L,R   wall charges, each 0 to 10000 (default: 10,10,10,10)
  -o OUT.isc        save the polished positions (may be FILE itself)
)";

// The options' descriptions start in this column and no line goes past the last.
constexpr std::size_t kDescriptionColumn = 25;
constexpr std::size_t kLastColumn = 79;

// An option's lines: its name, then the description wrapped at the last
// column and continued under the description's column. A number stays with
// the word after it ("5 Viridis"), so a list entry is never parted from its number.
std::string OptionLines(const std::string& option, const std::string& description) {
    std::vector<std::string> words;
    std::istringstream in(description);
    for (std::string word; in >> word;) {
        const bool number = !words.empty() && std::isdigit(static_cast<unsigned char>(words.back().front())) &&
                            words.back().find_first_not_of("0123456789") == std::string::npos;
        if (number)
            words.back() += ' ' + word;
        else
            words.push_back(word);
    }
    std::string text = "  " + option;
    std::size_t column = text.size();
    bool lineStart = true;
    for (const std::string& word : words) {
        if (!lineStart && column + 1 + word.size() > kLastColumn) {
            text += '\n';
            column = 0;
            lineStart = true;
        }
        if (lineStart) {
            text += std::string(kDescriptionColumn - column, ' ');
            column = kDescriptionColumn;
        } else {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        lineStart = false;
    }
    return text + '\n';
}

// "0 Direct+SOR, 1 Normal, 2 Directional"
std::string MethodList() {
    std::string list;
    for (const RelaxMethodTerms& method : kRelaxMethods)
        list += (list.empty() ? "" : ", ") + std::to_string(ListIndexOf(method.method)) + ' ' + method.listText;
    return list;
}

// "0 Gray Scale, 1 Gray Scale Inverse, ..."
std::string PaletteList() {
    std::string list;
    for (const PaletteTerms& palette : kPalettes)
        list += (list.empty() ? "" : ", ") + std::to_string(int(palette.index)) + ' ' + palette.name;
    return list;
}

// The help with its lists of methods and palettes written in.
std::string WithLists(std::string text) {
    const auto put = [&text](const std::string& marker, const std::string& lines) {
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + lines.size()))
            text.replace(at, marker.size() + 1, lines);
    };
    put("@methods@", OptionLines("--method M", MethodList() + " (default: 0)"));
    put("@palettes@", OptionLines("--palette P", "palette of that map: " + PaletteList() + " (default: 0)"));
    return text;
}

}  // namespace

std::string HelpText(CliCommand topic) {
    switch (topic) {
    case CliCommand::Generate: return kGenerate;
    case CliCommand::Energy: return kEnergy;
    case CliCommand::Anneal: return kAnneal;
    case CliCommand::Relax: return WithLists(kRelax);
    case CliCommand::Exact: return WithLists(kExact);
    case CliCommand::Polish: return kPolish;
    default: return kOverview;
    }
}

std::string VersionText() { return std::string("ionoscape-cli ") + IONOSCAPE_VERSION + "\n"; }
