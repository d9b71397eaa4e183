#include "core/BranchementCore.h"

#include "core/MDI_princ.h"

void brancherCore()
{
}
