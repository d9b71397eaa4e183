/*
 * Registers every module's windows, then hands the arguments to Main.
 */
#include "app/fenetres/Fenetres.h"
#include "core/Main1.h"

int main(int argc, char* argv[])
{
    brancherFenetres();
    return Main(argc, argv);
}
