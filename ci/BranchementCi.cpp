#include "ci/BranchementCi.h"

#include "core/MDI_princ.h"

void brancherCi()
{
}
