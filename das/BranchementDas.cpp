#include "das/BranchementDas.h"

#include "core/MDI_princ.h"

void brancherDas()
{
}
