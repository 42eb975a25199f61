// SPDX-License-Identifier: GPL-3.0-or-later
// The soak run: the desktop program, offscreen, driven through its commands
// cycle after cycle (see CSoakCycle) for a number of cycles or minutes. It
// fails when a step goes wrong, an invariant breaks, or the resident memory
// grows by more than a small bound between the end of the first cycle (when
// Qt's caches, the fonts and the windows' backing stores are in place) and the
// end of the run.
//
//   ionoscape-soak --cycles N | --minutes M [--seed S]
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "desktop/app/ChargeApp.h"
#include "tests/soak/ResidentMemory.h"
#include "tests/soak/SoakCycle.h"
#include "tests/desktop/common/OffscreenNotices.h"
#include "tests/desktop/common/ScriptedPrompts.h"

namespace {

// A cycle takes under half a second and allocates and frees the maps (160 KiB
// each), the Settings dialog and the file. Ten minutes are well over a
// thousand cycles, so 8 MiB catches a leak of a few KiB a cycle, and a leaked
// map within fifty cycles; the allocator's and Qt's own settling after the
// first cycle stays within a few hundred KiB.
constexpr long kGrowthBoundKiB = 8 * 1024;

struct Options {
    long cycles = 0;       // 0: no limit by cycles
    double minutes = 0.0;  // 0: no limit by time
    std::uint32_t seed = 20261218u;
};

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: ionoscape-soak --cycles N | --minutes M [--seed S]\n"
                 "  --cycles N   run N cycles (N >= 1)\n"
                 "  --minutes M  run cycles until M minutes have passed (M > 0)\n"
                 "  --seed S     seed of the charges (default 20261218)\n");
}

bool ParseOptions(int argc, char** argv, Options& options) {
    // Every option takes a value.
    for (int i = 1; i < argc; i += 2) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        char* end = nullptr;
        if (std::strcmp(argv[i], "--cycles") == 0 && value) {
            options.cycles = std::strtol(value, &end, 10);
            if (*end || options.cycles < 1) return false;
        } else if (std::strcmp(argv[i], "--minutes") == 0 && value) {
            options.minutes = std::strtod(value, &end);
            if (*end || !(options.minutes > 0.0)) return false;
        } else if (std::strcmp(argv[i], "--seed") == 0 && value) {
            const unsigned long seed = std::strtoul(value, &end, 10);
            if (*end || *value == '-' || seed > 0xFFFFFFFFul) return false;
            options.seed = static_cast<std::uint32_t>(seed);
        } else {
            return false;
        }
    }
    return options.cycles > 0 || options.minutes > 0.0;
}

double MiB(long kib) { return static_cast<double>(kib) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    // No window may reach a real screen, and nothing of the soak may reach the
    // user's own profile (the recent-file list).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    OffscreenNotices::DropSizeHintNotice();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("IonoscapeSoak"));
    QCoreApplication::setApplicationName(QStringLiteral("ionoscape-soak"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "ionoscape-soak: FAILED: no temporary folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    ScriptedPrompts prompts;
    auto app = std::make_unique<CChargeApp>(options.seed);
    if (!app->InitInstance({QStringLiteral("ionoscape")})) {
        std::fprintf(stderr, "ionoscape-soak: FAILED: the program did not start\n");
        return 1;
    }
    CSoakCycle cycle(*app, prompts, folder.path());

    const long coldKiB = ResidentKiB();
    long warmKiB = -1;
    long peakKiB = coldKiB;
    long cycles = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastReportMs = 0;
    std::printf("ionoscape-soak: seed %u, %s, RSS at start-up %.1f MiB\n", options.seed,
                options.cycles > 0 ? qPrintable(QStringLiteral("%1 cycles").arg(options.cycles))
                                   : qPrintable(QStringLiteral("%1 minutes").arg(options.minutes)),
                MiB(coldKiB));
    std::fflush(stdout);

    const auto timeIsUp = [&] { return options.minutes > 0.0 && clock.elapsed() >= options.minutes * 60000.0; };
    try {
        do {
            cycle.Run();
            ++cycles;
            const long nowKiB = ResidentKiB();
            if (cycles == 1) warmKiB = nowKiB;
            if (nowKiB > peakKiB) peakKiB = nowKiB;
            if (cycles == 1 || clock.elapsed() - lastReportMs >= 60000) {
                lastReportMs = clock.elapsed();
                std::printf("  %6.1f s: cycle %ld, RSS %.1f MiB\n", clock.elapsed() / 1000.0, cycles, MiB(nowKiB));
                std::fflush(stdout);
            }
        } while (!(options.cycles > 0 && cycles >= options.cycles) && !timeIsUp());
    } catch (const SoakFailure& failure) {
        std::fprintf(stderr, "ionoscape-soak: FAILED in cycle %ld, %s\n", cycles + 1, failure.what());
        return 1;
    }

    const long endKiB = ResidentKiB();
    if (endKiB > peakKiB) peakKiB = endKiB;
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("ionoscape-soak: %ld cycles in %.1f s (%.2f s a cycle); %ld annealing and %ld relaxation ticks\n",
                cycles, seconds, seconds / cycles, cycle.AnnealTicks(), cycle.RelaxTicks());
    std::printf(
        "ionoscape-soak: RSS warm (after cycle 1) %.1f MiB, end %.1f MiB, peak %.1f MiB, growth %+.2f MiB "
        "(bound %.1f MiB)\n",
        MiB(warmKiB), MiB(endKiB), MiB(peakKiB), MiB(endKiB - warmKiB), MiB(kGrowthBoundKiB));
    if (warmKiB < 0 || endKiB < 0) {
        std::fprintf(stderr, "ionoscape-soak: FAILED: no VmRSS in /proc/self/status\n");
        return 1;
    }
    if (endKiB - warmKiB > kGrowthBoundKiB) {
        std::fprintf(stderr, "ionoscape-soak: FAILED: resident memory grew by %.2f MiB, more than %.1f MiB\n",
                     MiB(endKiB - warmKiB), MiB(kGrowthBoundKiB));
        return 1;
    }
    std::printf("ionoscape-soak: passed\n");
    return 0;
}
