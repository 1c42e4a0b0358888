// ballnet-content OUTDIR: draws, synthesises and writes the demo pack into OUTDIR.
#include "tools/content/ContentPack.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ballnet-content OUTDIR\n");
        return 2;
    }
    return content::writePack(content::contentPlan(), argv[1]) ? 0 : 1;
}
