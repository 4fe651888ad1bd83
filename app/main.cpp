/*
 * Passes the command line on and returns the result as exit status.
 */
#include "TaProgramMain.h"

int main(int argc, char** argv)
{
    return orvantaMain(argc, argv);
}
