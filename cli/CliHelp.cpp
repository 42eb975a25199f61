// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "core/settings/Palettes.h"
#include "core/settings/RelaxMethod.h"

namespace {

// Supplies the help and version texts of ionoscape-cli as strings and leaves the printing to the
// caller. HelpText picks one fixed text by command and falls back to the general one. The relax
// and exact texts hold markers, which WithLists replaces on each call with lists built from
// kRelaxMethods and kPalettes, wrapped by OptionLines to line up with the hand-typed lines around
// them. No state is kept between calls. The ranges and defaults typed in the texts are plain
// characters, so a change to a limit or default has to be repeated here by hand.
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
  race       relax one configuration by every method and compare their work
  sweep-omega  the steps SOR needs at each over-relaxation factor
  survey     many seeded anneal-and-polish runs: how often is the lowest found?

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

// Like the other texts, a raw string: quotes and line breaks stand as typed, and the literal ends
// at the first closing parenthesis followed directly by a double quote, so that pair must not
// occur inside the text. Starting right after the opening parenthesis avoids a blank first line.
constexpr const char* kGenerate = R"(Usage: ionoscape-cli generate --electrons N [--seed S] -o OUT.isc

Places N electrons at random inside the square and saves their positions.

  --electrons N   number of electrons, 1 to 128 (required)
  --seed S        seed of the random generator, 0 to 4294967295; the same
                  seed gives the same positions (default: the clock)
  -o OUT.isc      the file to write (required)
  --with-settings write the settings (File New's) after the positions
)";

// By this text the second line depends on both count and walls: 12 electrons between the default
// walls get a best-known value, while 40 electrons, or walls of 10,10,10,0, get the energy alone.
constexpr const char* kEnergy = R"(Usage: ionoscape-cli energy FILE [--walls T,B,L,R]

Prints "energy <value>" for the electrons saved in FILE, and after it
"best-known <value>", the lowest energy known for as many electrons between
these walls, where there is one (2 to 30 electrons, all walls 0 or all 10).

  --walls T,B,L,R   charges of the top, bottom, left and right walls,
                    each 0 to 10000 (default: 10,10,10,10)
)";

// The seed has three sources, in this order: --seed, then a seed carried by FILE, then the clock.
// The closing sentence is there because the option's own default names only the clock.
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

// The only text with both markers. Each marker must stand alone on its line, since WithLists
// replaces the line break after it too. Descriptions are typed from column 25, the column
// OptionLines uses, so typed and generated options line up; moving one means moving the other.
constexpr const char* kRelax = R"(Usage: ionoscape-cli relax FILE [OPTIONS]

Computes the potential of the electrons in FILE by relaxation, from freshly
built grids, until it converges or --max-steps steps have run, then the field
magnitude. Prints "steps <n>", "mean <last mean change>" and
"converged yes|no"; with --exact also "max-error <e>" and "mean-error <e>".

  --walls T,B,L,R        wall charges, each 0 to 10000 (default: 10,10,10,10)
@methods@
  --omega W              over-relaxation factor of sor and red-black only,
                         1 to 1.99, or "optimal" for 2/(1+sin(pi/100)),
                         about 1.939 (default: 1.3)
  --stop RULE            change: the mean change of a step <= tolerance;
                         error: the largest error against the exact solution
                         <= tolerance; residual: the largest residual
                         |4 U - sum of the four neighbours| at a free cell
                         <= tolerance, also printed as "max-residual <r>"
                         (default: change); a relaxation whose step leaves
                         the potential as it was ends there
  --tolerance X          where the stop rule holds, 1e-9 to 1
                         (default: 0.0005)
  --finishup N           finish-up iterations of methods 0 to 2, 0 to 100
                         (default: 50)
  --max-steps K          at most K relaxation steps, K >= 1 (default: 1000000);
                         a step of cg and mg-cg is one iteration, of
                         multigrid one V-cycle
  --potential-csv OUT    the 202 x 202 potential: 202 lines, line y holds the
                         values for x = 0 to 201, comma-separated
  --field-csv OUT        the normalised field magnitude, laid out the same way
  --potential-png OUT    the potential map as the program shows it
@palettes@
  --contours SPACING     equipotential lines on that map every SPACING, one
                         of 0.05, 0.1, 0.2, 0.25, labelled with their values
  --field-png OUT        the field map, in gray
  --scale K              K x K pixels a grid cell on both maps, 1 to 8
                         (default: 1)
  --legend               a colour bar with values beside both maps
  --arrows               arrows of the force F = -grad U on a test electron
                         on both maps, away from the electrons; length
                         proportional to |F| up to a cap (a round number at
                         the 90th percentile), stronger ones drawn at the cap
                         with an open head; the legend's key gives the cap
  --field-lines          lines of force on both maps: from around each
                         electron along F (at most 8 an electron, 256 in
                         all) to a wall, an electron or a step limit
  --caption              a line under both maps: electrons, walls, method,
                         steps and mean change
  --exact                measure the published potential against the exact
                         solution of the same grid: the largest and the mean
                         absolute difference over the 99 x 99 interior cells
  --convergence-csv OUT  one line per step, no header: the step (from 1), the
                         mean change the stopping test compares with the
                         tolerance, and with --exact the largest and the mean
                         error of that step's potential
  --error-csv OUT        the 101 x 101 error, the published potential less
                         the exact one: 101 lines, line j holds the values
                         for i = 0 to 100, comma-separated
  --residual-csv OUT     the 101 x 101 residual |4 U - sum of the four
                         neighbours| at the free cells (0 elsewhere), laid
                         out the same way
  --error-png OUT        the error map: white at 0, blue below, red above,
                         the largest |error| at either end
  --residual-png OUT     the residual map: Viridis on a log scale from the
                         largest residual down six decades
)";

// Here --max-steps limits work, not steps as in relax. With the default of 20000 sweeps, a method
// costing 2 a step gets 10000 steps, multigrid at 6 about 3333 V-cycles, and mg-cg at 8 gets 2500
// iterations.
constexpr const char* kRace = R"(Usage: ionoscape-cli race FILE [OPTIONS]

Relaxes the electrons in FILE by each of the seven methods, from the same
grid, until the stop rule holds or the work limit is spent, and prints one
line per method after a header: method, omega (- where none applies), steps,
sweeps (the work: a double sweep costs 2, a cg iteration 2, a V-cycle 6, an
mg-cg iteration 8), time-ms, max-error (against the exact solution) and
reached (yes|no).

  --walls T,B,L,R   wall charges, each 0 to 10000 (default: 10,10,10,10)
  --omega W         factor of sor and red-black, 1 to 1.99 or "optimal"
                    (default: 1.3)
  --stop RULE       change, error or residual, as for relax (default: change)
  --tolerance X     where the stop rule holds, 1e-9 to 1 (default: 0.0005)
  --max-steps K     at most K sweeps of work for each method, K >= 1
                    (default: 20000)
  --csv             separate the columns by commas instead of spaces
)";

constexpr const char* kSweepOmega = R"(Usage: ionoscape-cli sweep-omega FILE [OPTIONS]

Relaxes the electrons in FILE by SOR at each factor from --from to --to in
steps of --step and prints one line per factor, "omega steps": the factor,
then the steps to the stop rule, or - when it did not hold within
--max-steps. The factors run on --threads threads; the output is the same.

  --walls T,B,L,R   wall charges, each 0 to 10000 (default: 10,10,10,10)
  --method M        sor (or 2) or red-black (default: sor)
  --from W          the first factor, 1 to 1.99 (default: 1.0)
  --to W            the last factor, 1 to 1.99 (default: 1.99)
  --step S          between factors, 0.0001 to 1, at most 1001 factors
                    (default: 0.01)
  --stop RULE       change, error or residual, as for relax (default: change)
  --tolerance X     where the stop rule holds, 1e-9 to 1 (default: 0.0005)
  --max-steps K     at most K steps at each factor, K >= 1 (default: 20000)
  --threads T       1 to 1024 (default: every core)
)";

// Seeds run upward from --seed, one a run: --seed 10 --runs 5 uses five consecutive seeds. The
// default seed is 0 and not the clock, unlike anneal, so a survey repeated with the same options
// starts from the same seeds.
constexpr const char* kSurvey = R"(Usage: ionoscape-cli survey (FILE | --electrons N) [OPTIONS]

Runs M annealings of the electron count of FILE (or N), each from its own
random start and followed by a polish, run i seeded with S + i, on T threads,
and prints the spread of their final energies, in double: "runs", "lowest",
"lower-quartile", "median", "upper-quartile", "highest", "at-lowest" (the
fraction of runs within a relative 1e-5 of the lowest) and "lowest-seed".
The output is the same at any thread count and holds no timings.

  --electrons N       electrons, 1 to 128, instead of FILE's count
  --runs M            1 to 1000000 (default: 100)
  --seed S            the first run's seed, 0 to 4294967295 (default: 0)
  --threads T         1 to 1024 (default: every core)
  --walls T,B,L,R     wall charges, each 0 to 10000 (default: 10,10,10,10)
  --cooling F         cooling factor, 0 to 1 (default: 0.85)
  --trials N          trials per temperature, 0 to 1000 (default: 50)
  --ratio N           temperature to step ratio, 0 to 1000 (default: 10)
  --no-auto-cooling   keep the temperature and step length fixed
  --max-steps K       at most K annealing steps a run (default: 10000)
  -o OUT.isc          save the lowest arrangement found
)";

// Shares the palette marker with relax but has no method list, as nothing is relaxed. Its options
// are typed to the same column 25, so the inserted palette lines fit in.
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

// Unlike generate, -o is optional here: without it the energies and the iteration count are still
// printed and no file is written.
constexpr const char* kPolish = R"(Usage: ionoscape-cli polish FILE [--walls T,B,L,R] [-o OUT.isc]

Slides the electrons in FILE from where they are down to the nearest minimum
of their energy (L-BFGS, every coordinate kept within 1 to 201). The energy
never rises. Prints "energy-before <e>", "energy-after <e>" and
"iterations <n>", the optimiser's steps that lowered the energy.

  --walls T,B,L,R   wall charges, each 0 to 10000 (default: 10,10,10,10)
  -o OUT.isc        save the polished positions (may be FILE itself)
  --with-settings   with -o: write the settings of the run after the positions
)";

// The options' descriptions start in this column and no line goes past the last.
constexpr std::size_t kDescriptionColumn = 25;
// Counted in characters from the start of the line, so a line of exactly 79 still fits. That
// leaves 79 - 25 = 54 characters for the description on each line.
constexpr std::size_t kLastColumn = 79;

// An option's lines: its name, then the description wrapped at the last
// column and continued under the description's column. A number stays with
// the word after it ("5 Viridis"), so a list entry is never parted from its number.
std::string OptionLines(const std::string& option, const std::string& description) {
    // The entries are the units that wrapping may not split: mostly single words, but a number and
    // its following word form one entry with a space inside.
    std::vector<std::string> words;
    std::istringstream in(description);
    // Extraction skips any run of white space, so spacing and line breaks in the description are
    // lost and each word has at least one character, which makes the front() below valid.
    for (std::string word; in >> word;) {
        // Tests the entry before this word, and only one made wholly of digits counts: "5" takes
        // "Viridis" with it, but "0)," in "(default: 0)," does not. Once joined, "5 Viridis" holds
        // a space and letters, so the word after it starts a new entry.
        const bool number = !words.empty() && std::isdigit(static_cast<unsigned char>(words.back().front())) &&
                            words.back().find_first_not_of("0123456789") == std::string::npos;
        if (number)
            words.back() += ' ' + word;
        else
            words.push_back(word);
    }
    // With the two leading spaces, an option may have at most 22 characters to leave a gap before
    // column 25. At 24 or more, the unsigned subtraction in the padding below would wrap around to
    // a huge count.
    std::string text = "  " + option;
    std::size_t column = text.size();
    bool lineStart = true;
    for (const std::string& word : words) {
        // The 1 is the space that would go before the word. At column 70 a word of 8 ends at 79
        // and stays; one of 9 moves down. The first word of a line skips the test, so a word
        // longer than 54 runs past the edge instead of leaving empty lines.
        if (!lineStart && column + 1 + word.size() > kLastColumn) {
            text += '\n';
            // Back to 0 so that the padding below fills the whole 25 columns; on the first line it
            // fills only what the option left, 13 spaces after "--method M".
            column = 0;
            lineStart = true;
        }
        if (lineStart) {
            text += std::string(kDescriptionColumn - column, ' ');
            column = kDescriptionColumn;
        } else {
            // The space is written only once the next word is known to stay on this line, so no
            // line ends in a blank.
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        lineStart = false;
    }
    // Ends in exactly one line break, which WithLists counts on when it swaps a whole marker line
    // for this text. An empty description gives the option alone.
    return text + '\n';
}

// "0 Direct+SOR, 1 Normal, 2 Directional"
std::string MethodList() {
    std::string list;
    // Covers only the first kSweptMethodCount entries of the table. The methods chosen by name
    // alone are typed out in WithLists, so adding one means editing that sentence as well.
    for (int index = 0; index < kSweptMethodCount; ++index) {
        const RelaxMethodTerms& method = kRelaxMethods[index];
        // The number shown comes from ListIndexOf, not from the position in the table, so the two
        // may differ. The separator goes before each entry but the first.
        list += (list.empty() ? "" : ", ") + std::to_string(ListIndexOf(method.method)) + ' ' + method.listText;
    }
    return list;
}

// "0 Gray Scale, 1 Gray Scale Inverse, ..."
std::string PaletteList() {
    std::string list;
    // Goes through the whole table and shows the index each palette carries, so reordering the
    // table changes the order of the list but not the numbers beside the names.
    for (const PaletteTerms& palette : kPalettes)
        list += (list.empty() ? "" : ", ") + std::to_string(int(palette.index)) + ' ' + palette.name;
    return list;
}

// The help with its lists of methods and palettes written in.
std::string WithLists(std::string text) {
    // Takes the text by value, so the edits below work on a copy and the constants stay as they
    // are. A text without the marker passes through unchanged, as the exact text does for the
    // methods.
    const auto put = [&text](const std::string& marker, const std::string& lines) {
        // The search resumes after the inserted lines, so they are not scanned again, and inserted
        // text that held the marker could not cause an endless loop.
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + lines.size()))
            text.replace(at, marker.size() + 1, lines);
    };
    // Only the numbered list comes from the table; the names and their numbers in parentheses are
    // typed here and must agree with it.
    put("@methods@",
        OptionLines("--method M", MethodList() + " (default: 0), or by name: jacobi (0), gauss-seidel (1), "
                                                 "sor (2), then red-black (red-black SOR), cg (conjugate "
                                                 "gradient), mg-cg (conjugate gradient preconditioned by "
                                                 "multigrid) and multigrid (V(2,2) cycles); the last four "
                                                 "work in double and print \"sweeps <n>\", the work done"));
    // "That map" refers to the potential map, so the marker has to stay right after
    // --potential-png in both texts.
    put("@palettes@", OptionLines("--palette P", "palette of that map: " + PaletteList() + " (default: 0)"));
    return text;
}

}  // namespace

// Only the relax and exact texts go through WithLists. A marker added to another text would be
// shown as typed until its case calls WithLists too. A value with no case of its own gets the
// general overview, so there is always some text to show.
std::string HelpText(CliCommand topic) {
    switch (topic) {
    case CliCommand::Generate: return kGenerate;
    case CliCommand::Energy: return kEnergy;
    case CliCommand::Anneal: return kAnneal;
    case CliCommand::Relax: return WithLists(kRelax);
    case CliCommand::Exact: return WithLists(kExact);
    case CliCommand::Polish: return kPolish;
    case CliCommand::Race: return kRace;
    case CliCommand::SweepOmega: return kSweepOmega;
    case CliCommand::Survey: return kSurvey;
    default: return kOverview;
    }
}

// Starting from a std::string makes each + a string concatenation. The line break is included, as
// in the help texts, so the result can be printed as it is.
std::string VersionText() { return std::string("ionoscape-cli ") + IONOSCAPE_VERSION + "\n"; }
