#include <csignal>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "model/translate.h"

int main(int argc, char** argv) {
    // A closed pipe on standard output is then a write error we report, not
    // a silent death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = kolom::runCommandLine(args, std::cout, std::cerr);
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        const int error = errno;
        std::cerr << "kolom: "
                  << kolom::tr("tidak dapat menulis ke keluaran standar: %1",
                               {error != 0 ? std::strerror(error) : "I/O error"})
                  << "\n";
        if (status == kolom::kExitDone || status == kolom::kExitOverloaded)
            status = kolom::kExitFileError;
    }
    return status;
}
