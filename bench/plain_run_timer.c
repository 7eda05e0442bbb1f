/* Times programs started the way a shell starts them, interleaved so that
 * the machine's drift of the moment falls on all of them alike:
 *   plain_run_timer RUNS FOLDER NAME=COMMAND [NAME=COMMAND ...]
 * Each COMMAND is split at blanks and run in FOLDER with standard output and
 * error to /dev/null, RUNS times, the order of the programs turned each
 * round. For each it prints the wall time (median, mean, 10th and 90th
 * percentile, ms), the processor time (user + system, median, ms) and the
 * peak resident memory (the largest of the runs, MB, from wait4). The first
 * program is the reference: the last column is each median over its median.
 * A program that exits other than 0 stops the measurement (exit 1). */

#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kMaxPrograms = 16, kMaxWords = 32 };

struct Program {
    const char* name;
    char* argv[kMaxWords];
    double* wall;
    double* cpu;
    long maxRssKb;
};

static double seconds(const struct timespec* t) {
    return (double)t->tv_sec + (double)t->tv_nsec * 1e-9;
}

static int compare(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double quantile(double* sorted, int n, double q) { return sorted[(int)(q * (n - 1) + 0.5)]; }

static int runOnce(struct Program* p, int round, posix_spawn_file_actions_t* quiet) {
    struct timespec t0, t1;
    pid_t pid;
    int status;
    struct rusage usage;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    if (posix_spawn(&pid, p->argv[0], quiet, NULL, p->argv, environ) != 0) {
        fprintf(stderr, "cannot start %s\n", p->argv[0]);
        return 0;
    }
    if (wait4(pid, &status, 0, &usage) != pid) return 0;
    clock_gettime(CLOCK_MONOTONIC, &t1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "%s: exit status %d\n", p->name,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return 0;
    }
    p->wall[round] = (seconds(&t1) - seconds(&t0)) * 1e3;
    p->cpu[round] = (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    if (usage.ru_maxrss > p->maxRssKb) p->maxRssKb = usage.ru_maxrss;
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s RUNS FOLDER NAME=COMMAND...\n", argv[0]);
        return 2;
    }
    const int runs = atoi(argv[1]);
    const int n = argc - 3;
    if (runs < 1 || n > kMaxPrograms || chdir(argv[2]) != 0) {
        fprintf(stderr, "bad runs or folder\n");
        return 2;
    }
    struct Program programs[kMaxPrograms];
    memset(programs, 0, sizeof programs);
    for (int i = 0; i < n; ++i) {
        char* given = argv[3 + i];
        char* eq = strchr(given, '=');
        if (eq == NULL) return 2;
        *eq = '\0';
        programs[i].name = given;
        int w = 0;
        for (char* word = strtok(eq + 1, " "); word != NULL && w < kMaxWords - 1;
             word = strtok(NULL, " "))
            programs[i].argv[w++] = word;
        programs[i].wall = calloc((size_t)runs, sizeof(double));
        programs[i].cpu = calloc((size_t)runs, sizeof(double));
    }
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (int i = 0; i < n; ++i) /* one unmeasured run each: the page cache warm */
        if (!runOnce(&programs[i], 0, &quiet)) return 1;
    for (int i = 0; i < n; ++i) programs[i].maxRssKb = 0;
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < n; ++k)
            if (!runOnce(&programs[(k + r) % n], r, &quiet)) return 1;

    double reference = 0;
    printf("%-16s %9s %9s %9s %9s %9s %9s %8s\n", "program", "median", "mean", "p10", "p90", "cpu",
           "peak MB", "ratio");
    for (int i = 0; i < n; ++i) {
        struct Program* p = &programs[i];
        double sum = 0;
        for (int r = 0; r < runs; ++r) sum += p->wall[r];
        qsort(p->wall, (size_t)runs, sizeof(double), compare);
        qsort(p->cpu, (size_t)runs, sizeof(double), compare);
        const double median = quantile(p->wall, runs, 0.5);
        if (i == 0) reference = median;
        printf("%-16s %9.3f %9.3f %9.3f %9.3f %9.3f %9.2f %8.2f\n", p->name, median, sum / runs,
               quantile(p->wall, runs, 0.1), quantile(p->wall, runs, 0.9),
               quantile(p->cpu, runs, 0.5), (double)p->maxRssKb / 1024.0, median / reference);
    }
    return 0;
}
