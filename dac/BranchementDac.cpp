#include "dac/BranchementDac.h"

#include "core/MDI_princ.h"

void brancherDac()
{
}
