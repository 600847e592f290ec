/*
 * Passes the command line to RunConfigurator and returns its exit code.
 */
#include "configurator/Entry.h"

int main(int argc, char *argv[])
{
    return zmv::configurator::RunConfigurator(argc, argv);
}
